#include "dpl/pages/dpl_stock.h"

#include "dpl/dpl_setting_keys.h"
#include "dpl/pages/dpl_options.h"
#include "dpl/pages/dpl_part_fixture.h"
#include "resources/dpl/dpl_stock_ids.h"

namespace {

using DplStock = DplPartTest;
using Ids = std::vector<int>;

// Those of the ids that the user can work.
Ids Usable(const Dialog& sheet, Ids ids) {
    std::erase_if(ids, [&](int id) { return !sheet.IsVisible(id) || !sheet.IsEnabled(id); });
    return ids;
}

TEST_F(DplStock, EachActionHasItsOwnControlsAndStopOffset) {
    const struct {
        int button;
        DplPostPrintAction action;
        Ids usable;
        u32 label;
        const char* offset;
    } cases[] = {
        {IDC_ACTION_TEAR,
         DplPostPrintAction::kTear,
         {IDC_STOP_OFFSET, IDC_USE_PRESENT_SENSOR, IDC_ACTION_OPTION},
         IDS_DPL_TEAR_OFFSET_LABEL,
         "1"},
        {IDC_ACTION_CUT,
         DplPostPrintAction::kCut,
         {IDC_STOP_OFFSET, IDC_CUT_MODE, IDC_ACTION_OPTION},
         IDS_DPL_CUT_OFFSET_LABEL,
         "2"},
        {IDC_ACTION_REWIND, DplPostPrintAction::kExternalRewind},
        {IDC_ACTION_PEEL,
         DplPostPrintAction::kPeel,
         {IDC_STOP_OFFSET, IDC_USE_PRESENT_SENSOR},
         IDS_DPL_PEEL_OFFSET_LABEL,
         "3"},
        {IDC_ACTION_NONE, DplPostPrintAction::kNone},
    };
    UsePrinter(kIndustrialModel);
    RunPage(GetDplStockPage(), [&](Dialog& sheet) {
        for (const auto& [button, action, usable, label, offset] : cases) {
            SCOPED_TRACE(button);
            sheet.Click(button);
            EXPECT_EQ(Part().GetPostPrintAction(), action);
            EXPECT_EQ(Usable(sheet, {IDC_STOP_OFFSET, IDC_CUT_MODE, IDC_USE_PRESENT_SENSOR, IDC_ACTION_OPTION}),
                      usable);
            if (!offset) continue;
            EXPECT_EQ(sheet.GetText(IDC_STOP_OFFSET_LABEL).Left(4), LoadText(label).Left(4));
            sheet.Fill(IDC_STOP_OFFSET, offset);
            EXPECT_EQ(sheet.GetText(IDC_STOP_OFFSET), OString(offset) + ".00 in");
        }
    });
    EXPECT_EQ(Part().tearStopOffset, 25400);
    EXPECT_EQ(Part().cutStopOffset, 50800);
    EXPECT_EQ(Part().peelStopOffset, 76200);
}

TEST_F(DplStock, SomeModelsHaveAStopOffsetForEveryAction) {
    UseRecord({.familyE = true, .hasAlternativeStopOffsets = true}, "~ShowStopOffsetForAllFeedModes=true");
    RunPage(GetDplStockPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_START_OF_PRINT_LABEL).Left(8), LoadText(IDS_DPL_PRINT_OFFSET_LABEL).Left(8));
        sheet.Click(IDC_ACTION_TEAR);
        EXPECT_EQ(sheet.GetText(IDC_STOP_OFFSET_LABEL).Left(4), LoadText(IDS_DPL_STOP_OFFSET_LABEL).Left(4));
        sheet.Click(IDC_ACTION_NONE);
        sheet.Fill(IDC_STOP_OFFSET, "0.5");
        sheet.Click(IDC_ACTION_REWIND);
        sheet.Type(IDC_STOP_OFFSET, "30");
        EXPECT_EQ(sheet.GetText(IDC_STOP_OFFSET), "30") << "the text is left alone during typing";
        sheet.Ok();
    });
    EXPECT_EQ(Part().noActionStopOffset, 12700);
    EXPECT_EQ(FindDplDevModePart(const_cast<DEVMODEW*>(GetDriver().GetDevModeSnapshot()))->rewindStopOffset, 43180);
}

TEST_F(DplStock, ShowingALengthDoesNotRoundIt) {
    UsePrinter(kIndustrialModel);
    Part().SetPostPrintAction(DplPostPrintAction::kTear);
    Part().startOfPrintOffset = 1234;
    Part().tearStopOffset = 30001;
    Part().peelStopOffset = 20002;
    RunPage(GetDplStockPage(), [&](Dialog& sheet) {
        for (const int field : {IDC_START_OF_PRINT, IDC_STOP_OFFSET}) sheet.PressKey(field, VK_END);
        sheet.Click(IDC_ACTION_PEEL);
        sheet.Ok();
    });
    EXPECT_EQ(Part().startOfPrintOffset, 1234);
    EXPECT_EQ(Part().tearStopOffset, 30001);
    EXPECT_EQ(Part().peelStopOffset, 20002);
}

TEST_F(DplStock, TheCutCountServesOneModeOnly) {
    UsePrinter(kIndustrialModel);
    RunPage(GetDplStockPage(), [&](Dialog& sheet) {
        sheet.Click(IDC_ACTION_CUT);
        EXPECT_FALSE(sheet.IsEnabled(IDC_CUT_COUNT));
        sheet.Select(IDC_CUT_MODE, LoadText(IDS_DPL_CUT_AFTER_COUNT));
        for (const auto& [typed, count] : {std::pair("-5", 1), {"123456", 9999}, {"12", 12}}) {
            sheet.Paste(IDC_CUT_COUNT, typed);
            sheet.LeaveField();
            EXPECT_EQ(Part().cutCount, count);
            EXPECT_EQ(sheet.GetText(IDC_CUT_COUNT), OString::FromInt(count));
        }
        sheet.Select(IDC_CUT_MODE, LoadText(IDS_DPL_CUT_AFTER_JOB));
        EXPECT_EQ(sheet.GetText(IDC_CUT_COUNT), "");
        EXPECT_EQ(Part().cutCount, 1);
        EXPECT_EQ(Part().GetCutMode(), DplDevModePart::kCutAfterJob);
    });
}

TEST_F(DplStock, PeelingPausesUnlessTheSensorIsUsed) {
    UsePrinter(kIndustrialModel);
    RunPage(GetDplStockPage(), [&](Dialog& sheet) {
        sheet.Click(IDC_ACTION_PEEL);
        EXPECT_TRUE(sheet.IsChecked(IDC_ACTION_OPTION));
        EXPECT_EQ(sheet.GetText(IDC_ACTION_OPTION_NOTE), LoadText(IDS_DPL_ACTION_OPTION_NOTE));
        sheet.Check(IDC_USE_PRESENT_SENSOR);
        EXPECT_FALSE(sheet.IsChecked(IDC_ACTION_OPTION));
        EXPECT_EQ(sheet.GetText(IDC_ACTION_OPTION_NOTE), "");
        EXPECT_FALSE(Part().stockFlags.actionOption);

        sheet.Click(IDC_ACTION_CUT);
        EXPECT_FALSE(sheet.IsChecked(IDC_USE_PRESENT_SENSOR));
        sheet.Check(IDC_ACTION_OPTION);
    });
    EXPECT_TRUE(Part().stockFlags.usePresentSensor);
    EXPECT_TRUE(Part().stockFlags.actionOption);
}

TEST_F(DplStock, ThePageFollowsTheInstalledFeatures) {
    const Ids features{IDC_ACTION_CUT, IDC_ACTION_PEEL, IDC_USE_RIBBON_SAVER};
    for (const bool peelsWithoutSensor : {false, true}) {
        UseRecord({.canInstallCutter = true,
                   .hasActionOption = peelsWithoutSensor,
                   .canInstallRibbonSaver = true,
                   .canInstallPresentSensor = true});
        RunSheet({GetDplStockPage(), GetDplOptionsPage()}, [&](Dialog& sheet) {
            EXPECT_EQ(Usable(sheet, features), features);
            sheet.Click(IDC_ACTION_CUT);
            sheet.Check(IDC_USE_RIBBON_SAVER);
            EXPECT_TRUE(Part().stockFlags.useRibbonSaver);

            sheet.OpenPage("Options");
            for (const auto* key : {kInstalledCutterKey, kInstalledRibbonSaverKey, kInstalledPresentSensorKey}) {
                GetSettings().SetBool(key, false);
            }
            sheet.OpenPage("Stock");
            EXPECT_EQ(Usable(sheet, features), peelsWithoutSensor ? Ids{IDC_ACTION_PEEL} : Ids{});
            EXPECT_TRUE(sheet.IsChecked(IDC_ACTION_NONE));
            EXPECT_FALSE(sheet.IsChecked(IDC_ACTION_CUT));
            EXPECT_FALSE(sheet.IsChecked(IDC_USE_RIBBON_SAVER));
        });
    }
}

TEST_F(DplStock, TheModelDecidesWhatIsOffered) {
    const Ids optional{IDC_METHOD, IDC_STOCK_OPTION, IDC_EXTRA_OPTION, IDC_ACTION_REWIND};
    const struct {
        DplModelRecord record;
        Ids usable;
        size_t stockKinds;
    } cases[] = {
        {{.noExternalRewind = true, .noStockKind1 = true}, {}, 2},
        {{.hasStockOption = true, .hasFeedChoice = true, .familyF = true, .isArgoxKind = true}, {IDC_ACTION_REWIND}, 3},
        {{.hasStockOption = true,
          .hasStockKind2 = true,
          .hasFeedChoice = true,
          .hasExtraOption = true,
          .hasStockKind3 = true},
         optional,
         5},
    };
    for (const auto& [record, usable, stockKinds] : cases) {
        UseRecord(record);
        RunPage(GetDplStockPage(), [&](Dialog& sheet) {
            EXPECT_EQ(Usable(sheet, optional), usable);
            EXPECT_EQ(sheet.GetItems(IDC_STOCK_KIND).size(), stockKinds);
        });
    }
}

TEST_F(DplStock, TheLabelControlsEditTheirFields) {
    UsePrinter(kIndustrialModel);
    RunPage(GetDplStockPage(), [&](Dialog& sheet) {
        sheet.Select(IDC_STOCK_KIND, LoadText(IDS_DPL_STOCK_NOTCH));
        sheet.Select(IDC_METHOD, LoadText(IDS_DPL_THERMAL_TRANSFER));
        sheet.Fill(IDC_START_OF_PRINT, "2 mm");
        sheet.Check(IDC_STOCK_OPTION, false);
        sheet.Check(IDC_EXTRA_OPTION);
    });
    EXPECT_EQ(Part().GetStockKind(), DplDevModePart::kStockKindNotch);
    EXPECT_EQ(Part().GetPrintMethod(), 2);
    EXPECT_EQ(Part().startOfPrintOffset, 2000);
    EXPECT_FALSE(Part().stockFlags.stockOption);
    EXPECT_TRUE(Part().actionFlags.extraOption);

    UsePrinter(kRfidModel);
    RunPage(GetDplStockPage(), [&](Dialog& sheet) { sheet.Select(IDC_METHOD, LoadText(IDS_DPL_FEED_CHOICE_1)); });
    EXPECT_EQ(Part().GetFeedChoice(), 1);
}

}  // namespace
