#include "core/fontui/mappings/mapping_metrics.h"

#include "core/fontui/font_dialogs.h"
#include "core/fontui/mappings/font_matching.h"
#include "core/model/fonts/font_mapping.h"
#include "core/ui/framework/page.h"
#include "resources/mapping_metrics_ids.h"

namespace {

constexpr i16 kEnumerateAsScalable = 1;

struct PercentField {
    int id;
    float FontMapping::*factor;
};
// A substitution's dialog lacks the last.
constexpr PercentField kPercentFields[] = {
    {IDC_METRICS_HORIZONTAL, &FontMapping::horizontalRatio},
    {IDC_METRICS_VERTICAL, &FontMapping::verticalRatio},
    {IDC_METRICS_NOMINAL_WIDTH, &FontMapping::nominalWidth},
};

// Edits the lent copy as the user goes.
class MetricsPage : public UPage {
protected:
    void OnInitDialog() override {
        mapping = Borrow(kSharedMappingMetrics);
        ShowFactors();
        DisableIfRestricted();
    }

    bool OnCommand(const Command& command) override {
        const auto* field = std::ranges::find(kPercentFields, command.id, &PercentField::id);
        if (field == std::end(kPercentFields)) return kNotHandled;
        if (command.IsUserUpdate()) mapping->*field->factor = ParsePercent(GetControlText(command.id));
        if (!command.IsKillFocus()) return kNotHandled;
        ShowFactors();
        return kHandled;
    }

    void ShowFactors() {
        for (const PercentField& field : kPercentFields)
            SetControlText(field.id, FormatPercent(mapping->*field.factor));
    }

    FontMapping* mapping = nullptr;
};

class AliasMetricsPage : public MetricsPage {
    void OnInitDialog() override {
        MetricsPage::OnInitDialog();
        FontEnumerator printerFonts;
        printerFonts.SelectDeviceFonts(driver->GetPrinterName());
        const FontFace* target = printerFonts.GetFirstFace(mapping->targetName);
        rasterTarget = target && (target->kinds & FontFace::kRaster);
    }

    void UpdateControls(bool /*initial*/) override {
        const bool scalable = mapping->enumerationMethod == kEnumerateAsScalable;
        SetControlCheck(IDC_METRICS_SCALABLE, scalable);
        EnableControls({IDC_METRICS_SCALABLE, IDC_METRICS_HORIZONTAL, IDC_METRICS_VERTICAL}, rasterTarget);
        EnableControl(IDC_METRICS_NOMINAL_WIDTH, scalable || !rasterTarget);
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_METRICS_SCALABLE || !command.IsClick()) return MetricsPage::OnCommand(command);
        mapping->enumerationMethod = IsControlChecked(IDC_METRICS_SCALABLE) ? kEnumerateAsScalable : 0;
        return kHandled;
    }

    const char* GetHelpTopic() const override { return kAliasHelpTopic; }

    bool rasterTarget = false;
};

class SubstitutionMetricsPage : public MetricsPage {
    bool OnCommand(const Command& command) override {
        if (command.id != IDC_METRICS_COMPUTE || !command.IsClick()) return MetricsPage::OnCommand(command);
        ComputeSubstitutionScale(driver->GetPrinterName(), *mapping);
        ShowFactors();
        return kHandled;
    }

    const char* GetHelpTopic() const override { return kSubstitutionHelpTopic; }
};

void RunMetricsDialog(const UPage& parent, const char* templateName, DLGPROC procedure, FontMapping& mapping) {
    FontMapping copy = mapping;
    if (parent.DoModal(templateName, procedure, kSharedMappingMetrics, copy) == IDOK) mapping = copy;
}

}  // namespace

void RunAliasMetricsDialog(const UPage& parent, FontMapping& mapping) {
    RunMetricsDialog(parent, "*:FONTS/^ALIAS/METRICS", DialogProc<AliasMetricsPage>, mapping);
}

void RunSubstitutionMetricsDialog(const UPage& parent, FontMapping& mapping) {
    RunMetricsDialog(parent, "*:FONTS/^SUBSTITUTION/METRICS", DialogProc<SubstitutionMetricsPage>, mapping);
}
