#include "dpl/pages/dpl_options.h"

#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/slider.h"
#include "dpl/dpl_speed.h"
#include "dpl/pages/dpl_part_page.h"
#include "resources/dpl/dpl_options_ids.h"

namespace {

// The lists of the speed letters, in the letters' order.
constexpr int kFirstSpeedList = IDC_PRINT_SPEED;
static_assert(IDC_BACKFEED_SPEED == kFirstSpeedList + DplDevModePart::kSpeedListCount - 1);

constexpr i32 kExtraSpeed = HundredthsToMicrometres(680);
constexpr i32 kHeatTicks = 10;

constexpr ListChoice kOptionsChoices[] = {{IDS_DPL_OPTIONS_CHOICE_0, 0},
                                          {IDS_DPL_OPTIONS_CHOICE_1, 1},
                                          {IDS_DPL_OPTIONS_CHOICE_2, 2},
                                          {IDS_DPL_OPTIONS_CHOICE_3, 3}};

class DplOptionsPage : public DplPartPage {
    void OnInitDialog() override {
        heat.Attach(this, IDC_HEAT);
        heatValue.Attach(this, IDC_HEAT_VALUE);
        optionsChoice.Attach(this, IDC_OPTIONS_CHOICE);
        encoding.Attach(this, IDC_GRAPHICS_ENCODING);

        const auto maximum = static_cast<i32>(GetRecord().maximumLevel);
        heat.SetRange(0, maximum);
        heat.SetTickAndPageSize(maximum / kHeatTicks);
        heat.AddBuddy(&heatValue);
    }

    void ShowPart(DplDevModePart& part, bool initial) override {
        if (initial) {
            ShowSpeeds(part);
            ShowOptionsChoice(part);
            ShowEncodings(part);
            heat.SetValue(static_cast<i32>(part.level));
            SetControlCheck(IDC_SET_HEAT, part.stockFlags.levelEnabled);
        }
        EnableControls({IDC_HEAT, IDC_HEAT_VALUE}, part.stockFlags.levelEnabled);
    }

    void ShowSpeeds(const DplDevModePart& part) {
        const DplModelRecord& record = GetRecord();
        FillSpeedList(IDC_PRINT_SPEED, record.firstSpeed, part);
        FillSpeedList(IDC_SLEW_SPEED, record.secondSpeed, part);
        if (record.hasThirdSpeedList) FillSpeedList(IDC_FEED_SPEED, record.secondSpeed, part);
        if (record.hasFourthSpeedList) FillSpeedList(IDC_BACKFEED_SPEED, record.fourthSpeed, part);
        EnableControls({IDC_FEED_SPEED_LABEL, IDC_FEED_SPEED}, record.hasThirdSpeedList);
        EnableControls({IDC_BACKFEED_SPEED_LABEL, IDC_BACKFEED_SPEED}, record.hasFourthSpeedList);
    }

    void FillSpeedList(int id, const DplSpeedRange& range, const DplDevModePart& part) {
        ResetCombo(id);
        const char last = std::min(range.highest, DplSpeed::kFastest);
        for (char letter = std::max(range.lowest, DplSpeed::kSlowest); letter <= last; ++letter) {
            if (DplSpeed::IsHalfStep(letter) && !GetRecord().hasHalfStepSpeeds) continue;
            AddComboLength(id, HundredthsToMicrometres(DplSpeed::ToHundredthsPerSecond(letter)), letter);
        }
        if (GetRecord().hasExtraSpeed) AddComboLength(id, kExtraSpeed, DplSpeed::kExtra);
        SelectComboData(id, part.GetSpeedLetter(id - kFirstSpeedList));
    }

    void ShowOptionsChoice(const DplDevModePart& part) {
        ShowControls({IDC_OPTIONS_CHOICE_GROUP, IDC_OPTIONS_CHOICE_LABEL, IDC_OPTIONS_CHOICE, IDC_OPTIONS_CHOICE_NOTE},
                     GetRecord().HasOptionsChoice());
        optionsChoice.Fill(kOptionsChoices);
        optionsChoice.SelectItemData(part.GetOptionsChoice());
    }

    void ShowEncodings(const DplDevModePart& part) {
        const DplPrinterModel& model = GetDplModel();
        const bool hasChoice = model.CountEncodings() > 1;
        encoding.ResetContent();
        if (hasChoice) encoding.AddStringWithData(IDS_DPL_ENCODING_AUTOMATIC, DplDevModePart::kEncodingUnset);
        if (model.SupportsPcx()) encoding.AddStringWithData(IDS_DPL_ENCODING_PCX, DplDevModePart::kEncodingPcx);
        if (model.SupportsRle2()) encoding.AddStringWithData(IDS_DPL_ENCODING_RLE2, DplDevModePart::kEncodingRle2);
        if (model.SupportsHex()) encoding.AddStringWithData(IDS_DPL_ENCODING_HEX, DplDevModePart::kEncodingHex);
        encoding.SelectItemData(part.graphicsEncoding);
        EnableControls({IDC_GRAPHICS_ENCODING_LABEL, IDC_GRAPHICS_ENCODING}, hasChoice);
    }

    bool EditPart(DplDevModePart& part, const Command& command) override {
        if (command.id == IDC_HEAT) {
            part.level = static_cast<u32>(command.lParam);
        } else if (command.id == IDC_SET_HEAT && command.IsClick()) {
            part.SetLevelEnabled(IsControlChecked(IDC_SET_HEAT));
        } else {
            return command.IsSelChange() ? TakeChoice(part, command.id) : kNotHandled;
        }
        return kHandled;
    }

    bool TakeChoice(DplDevModePart& part, int id) const {
        const u32 choice = GetComboSelData(id);
        switch (id) {
            case IDC_PRINT_SPEED:
            case IDC_SLEW_SPEED:
            case IDC_FEED_SPEED:
            case IDC_BACKFEED_SPEED: part.SetSpeedLetter(id - kFirstSpeedList, static_cast<char>(choice)); break;
            case IDC_OPTIONS_CHOICE: part.SetOptionsChoice(static_cast<int>(choice)); break;
            case IDC_GRAPHICS_ENCODING: part.graphicsEncoding = static_cast<DplDevModePart::Encoding>(choice); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    const char* GetHelpTopic() const override { return "/dpl/Options.html"; }

    USlider heat;
    UControl heatValue;
    UComboBox optionsChoice;
    UComboBox encoding;
};

}  // namespace

PageDefinition GetDplOptionsPage() { return {"PAGE_OPTIONS", DialogProc<DplOptionsPage>}; }
