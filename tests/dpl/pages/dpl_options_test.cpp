#include "dpl/pages/dpl_options.h"

#include "dpl/pages/dpl_part_fixture.h"
#include "resources/dpl/dpl_options_ids.h"

namespace {

using DplOptions = DplPartTest;

Texts Speeds(std::initializer_list<const char*> inches) {
    Texts texts;
    for (const char* number : inches) texts.push_back(OString(number) + " in/sec");
    return texts;
}

TEST_F(DplOptions, SpeedListsFollowTheModelsBounds) {
    const struct {
        DplModelRecord record;
        Texts speeds;
    } cases[] = {
        {{.firstSpeed = {'A', 'C', 'G'}}, Speeds({"1.00", "2.00", "3.00", "4.00"})},
        {{.hasHalfStepSpeeds = true, .firstSpeed = {'B', 'C', 'D'}}, Speeds({"1.50", "2.00", "2.50"})},
        {{.hasExtraSpeed = true, .firstSpeed = {'I', 'I', 'K'}}, Speeds({"5.00", "6.00", "6.80"})},
        {{.hasExtraSpeed = true, .firstSpeed = {'C', 'C', 'A'}}, Speeds({"6.80"})},
        {{.firstSpeed = {'W', 'W', 127}}, Speeds({"12.00", "13.00"})},
        {{}, {}},
    };
    for (const auto& [record, speeds] : cases) {
        UseRecord(record);
        RunPage(GetDplOptionsPage(), [&](Dialog& sheet) { EXPECT_EQ(sheet.GetItems(IDC_PRINT_SPEED), speeds); });
    }
}

TEST_F(DplOptions, EachControlEditsItsField) {
    UsePrinter(kIndustrialModel);
    RunPage(GetDplOptionsPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_PRINT_SPEED), "6.00 in/sec");
        EXPECT_EQ(sheet.GetText(IDC_BACKFEED_SPEED), "3.00 in/sec");
        sheet.Select(IDC_PRINT_SPEED, "2.50 in/sec");
        sheet.Select(IDC_SLEW_SPEED, "12.00 in/sec");
        sheet.Select(IDC_FEED_SPEED, "4.00 in/sec");
        sheet.Select(IDC_BACKFEED_SPEED, "5.00 in/sec");
        sheet.Select(IDC_OPTIONS_CHOICE, LoadText(IDS_DPL_OPTIONS_CHOICE_3));
        sheet.Select(IDC_GRAPHICS_ENCODING, LoadText(IDS_DPL_ENCODING_HEX));

        EXPECT_FALSE(sheet.IsEnabled(IDC_HEAT));
        EXPECT_EQ(sheet.GetText(IDC_HEAT_VALUE), "10");
        EXPECT_EQ(SendMessageW(sheet.GetItem(IDC_HEAT), TBM_GETPAGESIZE, 0, 0), 3);
        sheet.Check(IDC_SET_HEAT);
        sheet.Slide(IDC_HEAT, 30);
        EXPECT_EQ(sheet.GetText(IDC_HEAT_VALUE), "30");
        sheet.Ok();
    });
    EXPECT_EQ(OString::FromField(Part().speedLetters), "DWGI");
    EXPECT_EQ(Part().GetOptionsChoice(), 3);
    EXPECT_EQ(Part().graphicsEncoding, DplDevModePart::kEncodingHex);
    EXPECT_TRUE(Part().stockFlags.levelEnabled);
    EXPECT_EQ(Part().level, 30);
}

TEST_F(DplOptions, WhatTheModelLacksIsDisabledOrHidden) {
    UseRecord({.noOptionsChoice2 = true}, "~Graphics.Encoding=pcx");
    RunPage(GetDplOptionsPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), (std::vector{IDC_PRINT_SPEED, IDC_SLEW_SPEED, IDC_SET_HEAT}));
        EXPECT_EQ(sheet.GetItems(IDC_GRAPHICS_ENCODING), Texts{LoadText(IDS_DPL_ENCODING_PCX)});
        EXPECT_EQ(sheet.GetText(IDC_GRAPHICS_ENCODING), LoadText(IDS_DPL_ENCODING_PCX));
        EXPECT_FALSE(sheet.IsVisible(IDC_OPTIONS_CHOICE_GROUP));
    });
}

TEST_F(DplOptions, APresetChosenOnAnotherPageIsShown) {
    RunPage(GetDplOptionsPage(), [&](Dialog& sheet) {
        const Texts speeds = sheet.GetItems(IDC_PRINT_SPEED);
        Part().SetSpeedLetter(0, 'A');
        Part().SetLevelEnabled(true);
        Part().level = 17;
        UserInterface::RefillPages(sheet.GetWindow());
        EXPECT_EQ(sheet.GetItems(IDC_PRINT_SPEED), speeds);
        EXPECT_EQ(sheet.GetText(IDC_PRINT_SPEED), "1.00 in/sec");
        EXPECT_TRUE(sheet.IsEnabled(IDC_HEAT));
        EXPECT_EQ(sheet.GetSliderPosition(IDC_HEAT), 17);
        EXPECT_EQ(Part().level, 17);
    });
}

}  // namespace
