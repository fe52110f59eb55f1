#include "core/ui/pages/printer_specifications.h"

#include "core/library/checksum.h"
#include "core/model/printer_model.h"
#include "core/printer/settings_file.h"
#include "core/settings/printer_settings.h"
#include "core/settings/setting_keys.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/printer_specifications_ids.h"
#include "resources/report_words_ids.h"

namespace {

constexpr char kSpecificationsNode[] = "Settings:Specifications";

constexpr ListChoice kTrackings[] = {
    {IDS_TRACKING_LEFT, StockTracking::kLeft},
    {IDS_TRACKING_CENTER, StockTracking::kCenter},
    {IDS_TRACKING_RIGHT, StockTracking::kRight},
};

// Resolutions are dots per inch, lengths micrometres.
struct Specifications {
    static Specifications FromModel(const PrinterModel& model);
    static Specifications FromSettings(const PrinterSettings& stored);
    void Store(PrinterSettings& stored) const;

    // Within the limits, and with nothing above its maximum.
    Specifications Normalized() const;
    // Centred media has no edge to measure from.
    bool HasUnprintableWidth() const { return tracking != static_cast<u32>(StockTracking::kCenter); }
    i32 LimitUnprintableWidth(i32 width) const {
        return HasUnprintableWidth() ? Clamp(width, 0, std::max(maximumWidth - printableWidth, 0)) : 0;
    }

    i32 xResolution = 0;
    i32 yResolution = 0;
    i32 printableWidth = 0;
    u32 tracking = 0;
    i32 minimumWidth = 0;
    i32 maximumWidth = 0;
    i32 minimumLength = 0;
    i32 maximumLength = 0;
};

struct Quantity {
    i32 Limit(i32 value) const { return Clamp(value, lowest, highest); }

    bool isLength;
    i32 lowest;
    i32 highest;
};
constexpr Quantity kResolution{.isLength = false, .lowest = 24, .highest = 9600};
constexpr Quantity kLength{.isLength = true, .lowest = 1000, .highest = 3048000};

struct Field {
    int id;
    Quantity quantity;
    i32 Specifications::*value;
};
constexpr Field kFields[] = {
    {IDC_SPECS_X_RESOLUTION, kResolution, &Specifications::xResolution},
    {IDC_SPECS_Y_RESOLUTION, kResolution, &Specifications::yResolution},
    {IDC_SPECS_PRINTABLE_WIDTH, kLength, &Specifications::printableWidth},
    {IDC_SPECS_MINIMUM_WIDTH, kLength, &Specifications::minimumWidth},
    {IDC_SPECS_MAXIMUM_WIDTH, kLength, &Specifications::maximumWidth},
    {IDC_SPECS_MINIMUM_LENGTH, kLength, &Specifications::minimumLength},
    {IDC_SPECS_MAXIMUM_LENGTH, kLength, &Specifications::maximumLength},
};

Specifications Specifications::FromModel(const PrinterModel& model) {
    return {.xResolution = model.GetXResolution(),
            .yResolution = model.GetYResolution(),
            .printableWidth = model.GetPrintableWidth().GetMicrometres(),
            .tracking = static_cast<u32>(model.GetStockTracking()),
            .minimumWidth = model.GetMinimumStockWidth().GetMicrometres(),
            .maximumWidth = model.GetMaximumStockWidth().GetMicrometres(),
            .minimumLength = model.GetMinimumStockLength().GetMicrometres(),
            .maximumLength = model.GetMaximumStockLength().GetMicrometres()};
}

Specifications Specifications::FromSettings(const PrinterSettings& stored) {
    return {.xResolution = SaturateToInt(stored.GetXResolution()),
            .yResolution = SaturateToInt(stored.GetYResolution()),
            .printableWidth = SaturateToInt(stored.GetPrintableWidth()),
            .tracking = stored.GetTracking(),
            .minimumWidth = SaturateToInt(stored.GetMinimumPageWidth()),
            .maximumWidth = SaturateToInt(stored.GetMaximumPageWidth()),
            .minimumLength = SaturateToInt(stored.GetMinimumPageLength()),
            .maximumLength = SaturateToInt(stored.GetMaximumPageLength())};
}

void Specifications::Store(PrinterSettings& stored) const {
    stored.SetXResolution(xResolution);
    stored.SetYResolution(yResolution);
    stored.SetPrintableWidth(printableWidth);
    stored.SetTracking(tracking);
    stored.SetMinimumPageWidth(minimumWidth);
    stored.SetMaximumPageWidth(maximumWidth);
    stored.SetMinimumPageLength(minimumLength);
    stored.SetMaximumPageLength(maximumLength);
}

Specifications Specifications::Normalized() const {
    Specifications result = *this;
    for (const Field& field : kFields) result.*field.value = field.quantity.Limit(this->*field.value);
    result.minimumWidth = std::min(result.minimumWidth, result.maximumWidth);
    result.minimumLength = std::min(result.minimumLength, result.maximumLength);
    result.printableWidth = std::min(result.printableWidth, result.maximumWidth);
    return result;
}

class PrinterSpecificationsPage : public UPage {
    void OnInitDialog() override {
        trackingList.Attach(this, IDC_SPECS_TRACKING);
        trackingList.Fill(kTrackings);
        Load();
        DisableIfRestricted();
    }

    void OnSiblingNotify(u32 sections) override {
        if (!(sections & kSectionOptions)) return;
        Load();
        RefreshControls(true);
    }

    void UpdateControls(bool initial) override {
        if (!std::exchange(needsShowing, false) && !initial) return;
        Normalize();
        ShowSpecifications();
        ShowUnprintableWidth();
    }

    bool OnCommand(const Command& command) override {
        const Field* field = std::ranges::find(kFields, command.id, &Field::id);
        const bool isField = field != std::end(kFields);
        const bool isUnprintableWidth = command.id == IDC_SPECS_UNPRINTABLE_WIDTH;

        // What is being typed is not shown again before the user leaves the field.
        if (command.IsUserUpdate() && isField) {
            const i32 typed = field->quantity.isLength ? GetControlLength(field->id) : GetControlInt(field->id);
            values.*field->value = field->quantity.Limit(typed);
            return kHandled;
        }
        if (command.IsUserUpdate() && isUnprintableWidth) {
            unprintableWidth = values.LimitUnprintableWidth(GetControlLength(command.id));
            return kHandled;
        }

        if (command.id == IDC_SPECS_TRACKING && command.IsSelChange()) {
            values.tracking = trackingList.GetSelectedItemData();
        } else if (command.id == IDC_SPECS_OVERRIDE && command.IsClick()) {
            overridden = IsControlChecked(command.id) && ConfirmOverride();
            values = Specifications::FromModel(GetPrinterModel());
        } else if (command.id == IDC_SPECS_UNPRINTABLE_DEFAULT && command.IsClick()) {
            unprintableWidth = GetPrinterModel().GetModelUnprintableWidth().GetMicrometres();
        } else if (!(command.IsKillFocus() && (isField || isUnprintableWidth))) {
            return kNotHandled;
        }
        needsShowing = true;
        return kHandled;
    }

    u32 GetChecksum() override {
        Crc32Accumulator crc;
        crc.AddByte(overridden);
        if (overridden) crc.AddBytes(AsBytes(values));
        return crc.AddDword(unprintableWidth);
    }

    void OnApply() override {
        if (!IsRestricted()) Store();
        needsShowing = true;
        UPage::OnApply();
    }

    const char* GetHelpTopic() const override { return "/base/Advanced_PrinterSpecifications.html"; }

    void Load() {
        const PrinterSettings stored(settings);
        overridden = stored.GetSpecificationsOverride();
        values = overridden ? Specifications::FromSettings(stored) : Specifications::FromModel(GetPrinterModel());
        unprintableWidth = GetPrinterModel().GetUnprintableWidth().GetMicrometres();
        Normalize();
    }

    void Store() {
        if (!overridden) EndOverride();
        Normalize();  // Enter applies without leaving the field.
        settings.SetInt(kUnprintableWidthKey, unprintableWidth);
        if (overridden) {
            PrinterSettings stored(settings);
            values.Store(stored);
            stored.SetSpecificationsOverride(true);
            stored.Save();
        }
        GetPrinterModel().InvalidateCache();
    }

    // Until now the model has answered with the override that was stored.
    void EndOverride() {
        settings.Delete(kSpecificationsNode, true);
        GetPrinterModel().InvalidateCache();
        values = Specifications::FromModel(GetPrinterModel());
    }

    void Normalize() {
        if (overridden) values = values.Normalized();
        unprintableWidth = values.LimitUnprintableWidth(unprintableWidth);
    }

    bool ConfirmOverride() const {
        const OString text = LoadString(IDS_OVERRIDE_WARNING) + "\n\n" + LoadString(IDS_OVERRIDE_QUESTION);
        return MessageBox(text, IDS_OVERRIDE_CAPTION, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
    }

    void ShowSpecifications() {
        SetControlCheck(IDC_SPECS_OVERRIDE, overridden);
        trackingList.Enable(overridden);
        trackingList.SelectItemData(values.tracking);
        for (const Field& field : kFields) {
            const i32 value = values.*field.value;
            SetControlReadOnly(field.id, !overridden);
            if (field.quantity.isLength) {
                SetControlLength(field.id, value);
            } else {
                SetControlInt(field.id, value);
            }
        }
    }

    void ShowUnprintableWidth() {
        const bool applies = values.HasUnprintableWidth();
        EnableControls({IDC_SPECS_UNPRINTABLE_GROUP, IDC_SPECS_UNPRINTABLE_HINT, IDC_SPECS_UNPRINTABLE_LABEL,
                        IDC_SPECS_UNPRINTABLE_WIDTH, IDC_SPECS_UNPRINTABLE_DEFAULT},
                       applies);
        SetControlText(IDC_SPECS_UNPRINTABLE_WIDTH, applies ? FormatLength(unprintableWidth) : OString());
    }

    UComboBox trackingList;
    bool overridden = false;
    Specifications values;  // The model's, unless they are overridden.
    i32 unprintableWidth = 0;
    bool needsShowing = false;
};

}  // namespace

PageDefinition GetPrinterSpecificationsPage() {
    return {"*:DRIVER/SPECIFICATIONS", DialogProc<PrinterSpecificationsPage>};
}
