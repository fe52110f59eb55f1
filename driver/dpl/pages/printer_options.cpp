/*
 * Keeps the user's choice of control codes and line end beside the stored pair, and writes back
 * only what differs. Choosing a set of control codes marks the line end list as dirty, and the
 * next refresh fills it anew, because one of the sets leaves no choice of line end. OnApply writes
 * the choices and then has the driver reload its control codes.
 */
#include "dpl/pages/printer_options.h"

#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "dpl/dpl_devmode_part.h"
#include "dpl/dpl_driver.h"
#include "dpl/dpl_setting_keys.h"
#include "resources/common_ids.h"
#include "resources/dpl/printer_options_ids.h"

namespace {

constexpr u16 kSetWithFixedLineEnd = 2;
constexpr u16 kLastSet = 5;

class PrinterOptionsDialog : public UPage {
    void OnInitDialog() override {
        sets.Attach(this, IDC_CONTROL_CODES);
        lineEnds.Attach(this, IDC_LINE_END);
        // Comes before the reads, so that both copies start from the setting as validation leaves
        // it.
        ValidateControlCodeSetting(GetPrinterModel(), settings);
        chosen = stored = {settings.GetWord(kControlCodesKey, kStandardControlCodes),
                           settings.GetWord(kLineBreakKey, kLineBreakCrLf)};
        DisableIfRestricted();
    }

    void UpdateControls(bool initial) override {
        if (initial) FillSets();
        if (initial || lineEnds.NeedsFill()) FillLineEnds();
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsSelChange()) return kNotHandled;
        if (command.id == IDC_CONTROL_CODES) {
            chosen.set = sets.GetSelectedData();
            lineEnds.MarkDirty();
        } else if (command.id == IDC_LINE_END) {
            chosen.lineEnd = lineEnds.GetSelectedData();
        }
        return kHandled;
    }

    void OnApply() override {
        if (IsRestricted()) return;
        if (chosen.set != stored.set) settings.SetWord(kControlCodesKey, chosen.set);
        // Under the set with the fixed line end, the stored line end is left as it was. The chosen
        // one is kept as well, so it is selected again when the user goes back to another set.
        if (CanChooseLineEnd() && chosen.lineEnd != stored.lineEnd) settings.SetWord(kLineBreakKey, chosen.lineEnd);
        DplDriver::From(*driver).ReloadControlCodes();
    }

    const char* GetHelpTopic() const override { return "/dpl/PrinterOptions.html"; }

    void FillSets() {
        const DplPrinterModel& model = DplPrinterModel::From(GetPrinterModel());
        sets.ResetContent();
        for (u16 set = kStandardControlCodes; set <= kLastSet; ++set) {
            if (set == kStandardControlCodes ? model.SupportsStandardControlCodes()
                                             : model.SupportsAlternateControlCodes(set)) {
                // The text ids must follow the set numbers: set 3 takes the text at the base plus
                // 3. Sets that the model lacks are skipped, so a position in the list does not
                // tell the set, and the attached data has to.
                sets.AddStringWithData(IDS_CONTROL_CODES_STANDARD + set, set);
            }
        }
        sets.SelectItemData(chosen.set);
        sets.Enable(sets.GetCount() > 1);
    }

    void FillLineEnds() {
        lineEnds.ResetContent();
        if (CanChooseLineEnd()) {
            lineEnds.AddStringWithData("CR+LF", kLineBreakCrLf);
            lineEnds.AddStringWithData("CR", kLineBreakCr);
            lineEnds.SelectItemData(chosen.lineEnd);
        } else {
            lineEnds.SetCurSel(lineEnds.AddStringWithData(IDS_NONE, kLineBreakFixed));
        }
        lineEnds.Enable(CanChooseLineEnd());
    }

    bool CanChooseLineEnd() const { return chosen.set != kSetWithFixedLineEnd; }

    struct Choice {
        u16 set;
        u16 lineEnd;
    };

    UComboBox sets;
    UComboBox lineEnds;
    Choice chosen{};
    Choice stored{};
};

}  // namespace

PageDefinition GetPrinterOptionsDialog() { return {"DLG_PRINTEROPTIONS", DialogProc<PrinterOptionsDialog>}; }
