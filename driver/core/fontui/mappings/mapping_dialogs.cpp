// The alias and substitution dialogs. They edit the lent mapping as the user goes, and its owner drops it on Cancel.
#include "core/fontui/font_dialogs.h"
#include "core/fontui/font_replacement.h"
#include "core/fontui/font_sample.h"
#include "core/fontui/mappings/font_matching.h"
#include "core/fontui/mappings/mapping_metrics.h"
#include "core/model/fonts/font_mapping.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/font_style_ids.h"
#include "resources/mapping_dialogs_ids.h"

namespace {

// Null inside for a new mapping.
constexpr SharedName<const FontMapping* const> kListedMapping{"AliasFont:Listed"};

class FontMappingPage : public UPage {
protected:
    void OnInitDialog() override {
        mapping = Borrow(kSharedFontMapping);
        printerFontList.Attach(this, IDC_MAPPING_PRINTER_FONT);
        printerFonts.SelectDeviceFonts(driver->GetPrinterName());
        DisableIfRestricted();
    }

    void UpdateControls(bool /*initial*/) override {
        if (printerFontList.NeedsSelection()) printerFontList.SelectString(mapping->targetName);
    }

    bool Validate() override {
        if (IsRestricted()) return true;
        // Such a mapping would be dropped at the next loading.
        if (mapping->sourceName.IsEmpty() || mapping->targetName.IsEmpty()) {
            ShowError(IDS_MAPPING_INCOMPLETE);
            return false;
        }
        const FontMapping* listed = *Borrow(kListedMapping);
        return MakeRoomForName(*this, driver->GetFontMappings(), mapping->GetName(), [&](const FontMapping& other) {
            return &other != listed && other.kind == mapping->kind;
        });
    }

    FontMapping* mapping = nullptr;
    FontEnumerator printerFonts;
    UComboBox printerFontList;
};

class AliasFontPage : public FontMappingPage {
    void OnInitDialog() override {
        FontMappingPage::OnInitDialog();
        const StringArray families = FilterPrinterFonts(printerFonts);
        if (mapping->sourceName.IsEmpty()) {
            mapping->kind = FontMapping::Kind::kAlias;
            mapping->sourceName = LoadString(IDS_NEW_ALIAS);
            mapping->targetName = families.GetAt(0);
        }
        printerFontList.AddStrings(families);
        SetControlText(IDC_MAPPING_ALIAS, mapping->sourceName);
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_MAPPING_ALIAS && command.IsUserUpdate()) {
            mapping->sourceName = GetControlText(IDC_MAPPING_ALIAS);
        } else if (command.id == IDC_MAPPING_PRINTER_FONT && command.IsSelChange()) {
            mapping->targetName = printerFontList.GetSelectedText();
            mapping->horizontalRatio = mapping->verticalRatio = mapping->nominalWidth = 1;
        } else if (command.id == IDC_MAPPING_METRICS && command.IsClick()) {
            RunAliasMetricsDialog(*this, *mapping);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    const char* GetHelpTopic() const override { return kAliasHelpTopic; }
};

class SubstitutionFontPage : public FontMappingPage {
    void OnInitDialog() override {
        FontMappingPage::OnInitDialog();
        windowsFontList.Attach(this, IDC_MAPPING_WINDOWS_FONT);
        styleList.Attach(this, IDC_FONT_STYLE);
        preview.Attach(this, IDC_FONT_SAMPLE);
        windowsFonts.SetKindFilter(FontEnumerator::kOnlyVector);
        windowsFontList.AddStrings(windowsFonts.GetFamilies());
        printerFontList.AddStrings(printerFonts.GetFamilies());

        mapping->kind = FontMapping::Kind::kSubstitution;
        if (mapping->sourceName.IsEmpty()) {
            SetSource(kDefaultFaceName);
        } else {
            FillStyles();
        }
        SelectOrSetText(windowsFontList, mapping->sourceName);
    }

    FontStyle GetStyle() const { return {mapping->weight, mapping->italic}; }

    void SetStyle(FontStyle style) {
        mapping->weight = style.weight;
        mapping->italic = style.italic;
    }

    void FillStyles() {
        SetStyle(FillStyleList(*this, styleList, windowsFonts.GetFaces(mapping->sourceName), GetStyle()));
    }

    void SetSource(const OString& face) {
        if (face == mapping->sourceName) return;
        mapping->sourceName = face;
        FillStyles();
        const OString target = SuggestTarget(printerFonts, windowsFonts.GetFaces(face));
        if (!target.IsEmpty()) mapping->targetName = target;
        printerFontList.MarkSelectionDirty();
        OnPairChanged();
    }

    void OnPairChanged() {
        ComputeSubstitutionScale(driver->GetPrinterName(), *mapping);
        preview.Invalidate(false);
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_MAPPING_WINDOWS_FONT) {
            const auto face = GetEnteredText(windowsFontList, command.code);
            if (!face) return kNotHandled;
            SetSource(*face);
        } else if (command.id == IDC_FONT_STYLE && command.IsSelChange()) {
            SetStyle(FontStyle::FromKey(styleList.GetSelectedItemData()));
            OnPairChanged();
        } else if (command.id == IDC_MAPPING_PRINTER_FONT && command.IsSelChange()) {
            mapping->targetName = printerFontList.GetSelectedText();
            OnPairChanged();
        } else if (command.id == IDC_MAPPING_METRICS && command.IsClick()) {
            RunSubstitutionMetricsDialog(*this, *mapping);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    bool OnDrawItem(DRAWITEMSTRUCT* item) override {
        if (!IsFontSample(*item)) return false;
        const OString& face = mapping->sourceName;
        const LONG height = GetFontHeight(item->hDC, kFontSampleSize);
        DrawFontSample(*item, MakeLogFont(face, GetStyle(), windowsFonts.GetFirstCharset(face), height));
        return true;
    }

    bool Validate() override {
        mapping->fullName = GetStyledFaceName(*this, mapping->sourceName, GetStyle());
        return FontMappingPage::Validate();
    }

    const char* GetHelpTopic() const override { return kSubstitutionHelpTopic; }

    UComboBox windowsFontList;
    UComboBox styleList;
    UControl preview;
    FontEnumerator windowsFonts;
};

bool RunMappingDialog(const UPage& parent, const char* templateName, DLGPROC procedure, FontMapping& mapping,
                      const FontMapping* listed) {
    const SharedObjectLoan loan = parent.GetDriver().Lend(kListedMapping, listed);
    return parent.DoModal(templateName, procedure, kSharedFontMapping, mapping) == IDOK;
}

}  // namespace

bool RunAliasDialog(const UPage& parent, FontMapping& mapping, const FontMapping* listed) {
    return RunMappingDialog(parent, "*:FONTS/^ALIAS", DialogProc<AliasFontPage>, mapping, listed);
}

bool RunSubstitutionDialog(const UPage& parent, FontMapping& mapping, const FontMapping* listed) {
    return RunMappingDialog(parent, "*:FONTS/^SUBSTITUTION", DialogProc<SubstitutionFontPage>, mapping, listed);
}
