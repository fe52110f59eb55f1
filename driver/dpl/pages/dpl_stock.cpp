#include "dpl/pages/dpl_stock.h"

#include "core/ui/controls/combo_box.h"
#include "dpl/pages/dpl_part_page.h"
#include "resources/dpl/dpl_stock_ids.h"

namespace {

using Part = DplDevModePart;
using enum DplPostPrintAction;

// By DplPostPrintAction.
constexpr struct ActionRow {
    DplPostPrintAction action;
    int buttonId;
    Part::LengthIndex stopOffset;
    u32 stopOffsetLabel;
} kActions[] = {
    {kNone, IDC_ACTION_NONE, Part::kNoActionStopOffset, IDS_DPL_STOP_OFFSET_LABEL},
    {kTear, IDC_ACTION_TEAR, Part::kTearStopOffset, IDS_DPL_TEAR_OFFSET_LABEL},
    {kCut, IDC_ACTION_CUT, Part::kCutStopOffset, IDS_DPL_CUT_OFFSET_LABEL},
    {kExternalRewind, IDC_ACTION_REWIND, Part::kRewindStopOffset, IDS_DPL_STOP_OFFSET_LABEL},
    {kPeel, IDC_ACTION_PEEL, Part::kPeelStopOffset, IDS_DPL_PEEL_OFFSET_LABEL},
};

const ActionRow& GetActionRow(const Part& part) { return kActions[static_cast<int>(part.GetPostPrintAction())]; }

constexpr ListChoice kCutModes[] = {{IDS_DPL_CUT_EVERY_LABEL, Part::kCutEveryLabel},
                                    {IDS_DPL_CUT_AFTER_JOB, Part::kCutAfterJob},
                                    {IDS_DPL_CUT_AFTER_COUNT, Part::kCutAfterCount}};
constexpr ListChoice kPrintMethods[] = {
    {IDS_DPL_PRINTERS_SETTING, 0}, {IDS_DPL_DIRECT_THERMAL, 1}, {IDS_DPL_THERMAL_TRANSFER, 2}};
constexpr ListChoice kFeedChoices[] = {
    {IDS_DPL_PRINTERS_SETTING, 0}, {IDS_DPL_FEED_CHOICE_1, 1}, {IDS_DPL_FEED_CHOICE_2, 2}};

// All but the lists is shown anew at every refresh. One follows each activation, so the page keeps up with the
// printer's installed features.
class DplStockPage : public DplPartPage {
    void OnInitDialog() override {
        stockKind.Attach(this, IDC_STOCK_KIND);
        cutMode.Attach(this, IDC_CUT_MODE);
        method.Attach(this, IDC_METHOD);
        usesPrintMethod = GetDplModel().UsesPrintMethod();
        showAllStopOffsets = GetDplModel().ShowStopOffsetForAllFeedModes();

        const DplModelRecord& record = GetRecord();
        if (record.hasAlternativeStopOffsets) SetControlText(IDC_START_OF_PRINT_LABEL, IDS_DPL_PRINT_OFFSET_LABEL);
        ShowControl(IDC_EXTRA_OPTION, record.hasExtraOption);
        ShowControl(IDC_USE_RIBBON_SAVER, record.canInstallRibbonSaver);
        ShowControl(IDC_ACTION_REWIND, !record.noExternalRewind);
        EnableControl(IDC_STOCK_OPTION, record.hasStockOption && !record.HasFixedStockOption());
    }

    void ShowPart(Part& part, bool initial) override {
        if (initial) {
            FillStockKinds(part);
            FillMethods(part);
            cutMode.Fill(kCutModes);
            cutMode.SelectItemData(part.GetCutMode());
        }
        SetControlLength(IDC_START_OF_PRINT, part.startOfPrintOffset);
        SetControlCheck(IDC_STOCK_OPTION, part.stockFlags.stockOption);
        SetControlCheck(IDC_EXTRA_OPTION, part.actionFlags.extraOption);
        SetControlCheck(IDC_USE_RIBBON_SAVER, part.stockFlags.useRibbonSaver);
        EnableControl(IDC_USE_RIBBON_SAVER, IsRibbonSaverInstalled(GetRecord(), settings));

        ShowAction(part);
        ShowStopOffset(part);
        ShowCutting(part);
        ShowActionOption(part);
    }

    void FillStockKinds(const Part& part) {
        const DplModelRecord& record = GetRecord();
        stockKind.ResetContent();
        stockKind.AddStringWithData(IDS_DPL_PRINTERS_SETTING, Part::kStockKindNone);
        stockKind.AddStringWithData(IDS_DPL_STOCK_GAP, Part::kStockKindGap);
        if (!record.noStockKind1) stockKind.AddStringWithData(IDS_DPL_STOCK_MARK, Part::kStockKindMark);
        if (record.hasStockKind2) stockKind.AddStringWithData(IDS_DPL_STOCK_CONTINUOUS, Part::kStockKindContinuous);
        if (record.hasStockKind3) stockKind.AddStringWithData(IDS_DPL_STOCK_NOTCH, Part::kStockKindNotch);
        stockKind.SelectItemData(part.GetStockKind());
    }

    // One list serves for the print method or, on models without one, for the feed choice.
    void FillMethods(const Part& part) {
        if (usesPrintMethod) {
            SetControlText(IDC_METHOD_LABEL, IDS_DPL_PRINT_METHOD_LABEL);
            method.Fill(kPrintMethods);
            method.SelectItemData(part.GetPrintMethod());
        } else if (GetRecord().hasFeedChoice && !GetRecord().isArgoxKind) {
            method.Fill(kFeedChoices);
            method.SelectItemData(part.GetFeedChoice());
        } else {
            ShowControls({IDC_METHOD_LABEL, IDC_METHOD}, false);
        }
    }

    void ShowAction(const Part& part) {
        const DplModelRecord& record = GetRecord();
        const DplPostPrintAction action = part.GetPostPrintAction();
        const bool hasSensor = IsPresentSensorInstalled(record, settings);
        EnableControl(IDC_ACTION_PEEL, hasSensor || (record.hasActionOption && !record.noPeel));
        EnableControl(IDC_ACTION_CUT, IsCutterInstalled(record, settings));
        for (const ActionRow& row : kActions) SetControlCheck(row.buttonId, row.action == action);

        const bool presentsLabel = action == kTear || action == kPeel;
        EnableControl(IDC_USE_PRESENT_SENSOR, presentsLabel && hasSensor);
        SetControlCheck(IDC_USE_PRESENT_SENSOR, presentsLabel && part.stockFlags.usePresentSensor);
    }

    void ShowStopOffset(const Part& part) {
        const ActionRow& row = GetActionRow(part);
        const bool stopsForAction = row.action != kNone && row.action != kExternalRewind;
        ShowControls({IDC_STOP_OFFSET_LABEL, IDC_STOP_OFFSET}, stopsForAction || showAllStopOffsets);
        SetControlText(IDC_STOP_OFFSET_LABEL,
                       GetRecord().hasAlternativeStopOffsets ? IDS_DPL_STOP_OFFSET_LABEL : row.stopOffsetLabel);
        SetControlLength(IDC_STOP_OFFSET, part.GetLength(row.stopOffset));
    }

    void ShowCutting(Part& part) {
        const Part::CutMode mode = part.GetCutMode();
        if (mode != Part::kCutAfterCount) part.cutCount = 1;
        ShowControls({IDC_CUT_MODE_LABEL, IDC_CUT_MODE, IDC_CUT_COUNT_LABEL, IDC_CUT_COUNT},
                     part.GetPostPrintAction() == kCut);
        EnableControls({IDC_CUT_COUNT_LABEL, IDC_CUT_COUNT}, mode == Part::kCutAfterCount);
        SetControlText(IDC_CUT_COUNT, mode == Part::kCutAfterJob ? OString() : OString::FromUnsigned(part.cutCount));
    }

    // Peeling leaves no choice: a printer that does not wait for its sensor has to pause. A model without the option
    // leaves the check box as the template made it.
    void ShowActionOption(const Part& part) {
        const DplPostPrintAction action = part.GetPostPrintAction();
        const bool isChoice = action == kTear || action == kCut;
        EnableControl(IDC_ACTION_OPTION, isChoice && GetRecord().hasActionOption);
        if (!GetRecord().hasActionOption) return;

        const bool isOn =
            isChoice ? part.stockFlags.actionOption : action == kPeel && !part.stockFlags.usePresentSensor;
        SetControlCheck(IDC_ACTION_OPTION, isOn);
        SetControlText(IDC_ACTION_OPTION_NOTE, isOn ? LoadString(IDS_DPL_ACTION_OPTION_NOTE) : OString());
    }

    bool EditPart(Part& part, const Command& command) override {
        if (command.IsClick()) return TakeClick(part, command.id);
        if (command.IsSelChange()) return TakeChoice(part, command.id);
        if (command.IsUserChange()) TakeText(part, command.id);
        // A field is corrected and shown in its normal form only once the user has left it.
        return command.IsKillFocus() ? kHandled : kNotHandled;
    }

    bool TakeClick(Part& part, int id) const {
        if (const auto row = std::ranges::find(kActions, id, &ActionRow::buttonId); row != std::end(kActions)) {
            part.SetPostPrintAction(row->action);
            return kHandled;
        }
        const bool checked = IsControlChecked(id);
        switch (id) {
            case IDC_STOCK_OPTION: part.SetStockOption(checked); break;
            case IDC_USE_RIBBON_SAVER: part.SetRibbonSaver(checked); break;
            case IDC_EXTRA_OPTION: part.SetExtraOption(checked); break;
            case IDC_USE_PRESENT_SENSOR: part.SetPresentSensor(checked); break;
            case IDC_ACTION_OPTION: part.SetActionOption(checked); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    bool TakeChoice(Part& part, int id) const {
        const auto choice = static_cast<int>(GetComboSelData(id));
        switch (id) {
            case IDC_STOCK_KIND: part.SetStockKind(choice); break;
            case IDC_CUT_MODE: part.SetCutMode(choice); break;
            case IDC_METHOD: usesPrintMethod ? part.SetPrintMethod(choice) : part.SetFeedChoice(choice); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    void TakeText(Part& part, int id) const {
        switch (id) {
            case IDC_START_OF_PRINT: part.startOfPrintOffset = GetControlLength(id); break;
            case IDC_STOP_OFFSET: part.SetLength(GetActionRow(part).stopOffset, GetControlLength(id)); break;
            case IDC_CUT_COUNT: part.cutCount = std::max(GetControlInt(id), 0); break;
        }
    }

    const char* GetHelpTopic() const override { return "/dpl/Stock.html"; }

    UComboBox stockKind;
    UComboBox cutMode;
    UComboBox method;
    bool usesPrintMethod = false;
    bool showAllStopOffsets = false;
};

}  // namespace

PageDefinition GetDplStockPage() { return {"PAGE_STOCK", DialogProc<DplStockPage>}; }
