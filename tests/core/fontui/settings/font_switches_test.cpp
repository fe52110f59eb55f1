/*
 * Runs the font settings sheet, or single pages of it, through scripted dialogs and compares the
 * result with what ends up in the registry. A script acts while its dialog is open, and its Ok or
 * Apply is what writes the values. ReadStoredFontValues then returns the whole node as a map, so
 * an extra or missing value fails a test just as a wrong one does. SetUp chooses the industrial
 * model, and tests that need different abilities install a changed copy of it over that choice.
 * The percentage test at the end needs neither dialog nor printer.
 */
#include "core/fontui/settings/font_switches.h"

#include "core/settings/printer_settings.h"
#include "resources/font_switches_ids.h"
#include "stored_font_values.h"
#include "support/page_fixture.h"

namespace {

// A switch is stored as one binary byte. The zero needs the counted string constructor, because a
// literal "\0" would convert to an empty string.
const StoredValue kOn{REG_BINARY, "\1"};
const StoredValue kOff{REG_BINARY, std::string(1, '\0')};

class FontSwitches : public PageTest {
protected:
    void SetUp() override { UsePrinter(kIndustrialModel); }

    // The script has to be handed over before the action, since the action brings up the sheet on
    // which the script works.
    void RunFontSettings(Script script) {
        Driver& opened = GetDriver();
        ui.ExpectDialog(std::move(script));
        opened.ExecuteAction({}, Action::kFontSettings);
    }
};

TEST_F(FontSwitches, TheSheetStoresEveryDefaultUnderItsName) {
    RunFontSettings([&](Dialog& sheet) {
        const Texts titles = sheet.GetPageTitles();
        EXPECT_EQ(titles, (Texts{"Printer Fonts", "Downloaded Fonts", "Utility Fonts", "Encoding"}));
        // Merely visiting the pages must not count as a change, so there is nothing to apply. Ok
        // writes all the defaults nevertheless.
        for (const OString& title : titles) sheet.OpenPage(title);
        EXPECT_FALSE(sheet.CanApply());
        sheet.Ok();
    });
    // A value added to the node must be added here too, because the maps are compared as a whole.
    // The percentages are wide text with its terminator, the code page logic is four zero bytes.
    const StoredValues expected = {
        {"Scalable: Enabled", kOn},
        {"Scalable: Enumerate Condensed & Expanded", kOn},
        {"Scalable: Enumerate Percentages", kOff},
        {"Scalable: Percentages", StoredText(REG_SZ, L"50,75,150,200")},
        {"Bitmap: Enabled", kOn},
        {"Bitmap: Enumerate as Scalable", kOff},
        {"Bitmap: Enumerate Magnifications", kOn},
        {"Bitmap: Enumerate Condensed & Expanded", kOn},
        {"Multiple Character Sets: List Separately", kOff},
        {"Downloaded: Enabled", kOn},
        {"Downloaded: Allow Magnifications", kOn},
        {"Downloaded: Always Use Closest", kOn},
        {"Downloaded: List as Printer Fonts", kOff},
        {"Utility: Enabled", kOn},
        {"Utility: Data Fonts", kOn},
        {"Utility: Printer Commands", kOff},
        {"Utility: Driver Commands", kOff},
        {"Code Page Select Logic", {REG_BINARY, std::string(4, '\0')}},
    };
    EXPECT_EQ(ReadStoredFontValues(GetSettings()), expected);
}

// The order of the rows matters. A box that another one can disable stands before that other one:
// the percentages come before the scalable fonts, and the magnifications before the bitmaps listed
// as scalable. In the opposite order a click would meet a disabled box.
TEST_F(FontSwitches, EachBoxChangesItsOwnValue) {
    const struct {
        const char* page;
        int id;
        const char* name;
    } kBoxes[] = {
        {"Printer Fonts", IDC_SCALABLE_CONDENSED, "Scalable: Enumerate Condensed & Expanded"},
        {"Printer Fonts", IDC_SCALABLE_PERCENTAGES, "Scalable: Enumerate Percentages"},
        {"Printer Fonts", IDC_SCALABLE_FONTS, "Scalable: Enabled"},
        {"Printer Fonts", IDC_BITMAP_CONDENSED, "Bitmap: Enumerate Condensed & Expanded"},
        {"Printer Fonts", IDC_BITMAP_MAGNIFICATIONS, "Bitmap: Enumerate Magnifications"},
        {"Printer Fonts", IDC_BITMAP_AS_SCALABLE, "Bitmap: Enumerate as Scalable"},
        {"Printer Fonts", IDC_BITMAP_FONTS, "Bitmap: Enabled"},
        {"Printer Fonts", IDC_SEPARATE_CHARACTER_SETS, "Multiple Character Sets: List Separately"},
        {"Downloaded Fonts", IDC_DOWNLOADED_MAGNIFIED_SIZE, "Downloaded: Always Use Closest"},
        {"Downloaded Fonts", IDC_DOWNLOADED_EXACT_SIZE, "Downloaded: Allow Magnifications"},
        {"Downloaded Fonts", IDC_DOWNLOADED_AS_PRINTER_FONTS, "Downloaded: List as Printer Fonts"},
        {"Downloaded Fonts", IDC_DOWNLOADED_FONTS, "Downloaded: Enabled"},
        {"Utility Fonts", IDC_DATA_FONTS, "Utility: Data Fonts"},
        {"Utility Fonts", IDC_PRINTER_COMMAND_FONT, "Utility: Printer Commands"},
        {"Utility Fonts", IDC_DRIVER_COMMAND_FONT, "Utility: Driver Commands"},
        {"Utility Fonts", IDC_UTILITY_FONTS, "Utility: Enabled"},
    };
    RunFontSettings([&](Dialog& sheet) {
        // Both pages are opened before the first Apply so that their values can be part of the
        // baseline that is read below.
        sheet.OpenPage("Downloaded Fonts");
        sheet.OpenPage("Utility Fonts");
        sheet.Click(IDC_OFFICE_COMPATIBILITY);
        sheet.Apply();
        EXPECT_FALSE(PrinterSettings(GetSettings()).GetOfficeCompatibility());

        // The baseline is what the sheet itself has just stored, so the loop tests changes and
        // does not depend on the defaults.
        StoredValues expected = ReadStoredFontValues(GetSettings());
        for (const auto& [page, id, name] : kBoxes) {
            sheet.OpenPage(page);
            sheet.Click(id);
            sheet.Apply();
            // Only this box's entry is flipped, and earlier flips stay in the map. Each comparison
            // therefore also shows that the boxes clicked before have kept their values. A
            // mismatch ends the test, since later rows build on this state.
            expected[name] = expected[name] == kOn ? kOff : kOn;
            ASSERT_EQ(ReadStoredFontValues(GetSettings()), expected) << name;
        }
    });
}

TEST_F(FontSwitches, ASwitchThatDoesNotApplyKeepsItsValue) {
    RunPage(GetResidentFontsPage(), [&](Dialog& sheet) {
        // The field stays blank as long as the percentages are switched off.
        EXPECT_EQ(sheet.GetText(IDC_PERCENTAGES), "");
        sheet.Check(IDC_SCALABLE_PERCENTAGES);
        sheet.Type(IDC_PERCENTAGES, "120, 80");
        EXPECT_EQ(sheet.GetText(IDC_PERCENTAGES), "120, 80");
        // Typed text is left alone until the field loses the focus. Then it is normalized, and
        // "120, 80" becomes "80,120".
        sheet.LeaveField();
        EXPECT_EQ(sheet.GetText(IDC_PERCENTAGES), "80,120");

        // These two changes together make three boxes meaningless: they turn grey and look
        // unchecked, and the percentages go blank. That concerns the display alone, as the next
        // visit shows.
        sheet.Check(IDC_SCALABLE_FONTS, false);
        sheet.Check(IDC_BITMAP_AS_SCALABLE);
        EXPECT_EQ(sheet.GetText(IDC_PERCENTAGES), "");
        for (const int id : {IDC_SCALABLE_PERCENTAGES, IDC_BITMAP_MAGNIFICATIONS, IDC_BITMAP_CONDENSED}) {
            EXPECT_FALSE(sheet.IsEnabled(id) || sheet.IsChecked(id)) << id;
        }
        sheet.Ok();
    });
    // Once the switches apply again, the list and the check mark return, so Ok has not stored the
    // blank look as the user's choice.
    RunPage(GetResidentFontsPage(), [&](Dialog& sheet) {
        sheet.Check(IDC_SCALABLE_FONTS);
        sheet.Check(IDC_BITMAP_AS_SCALABLE, false);
        EXPECT_EQ(sheet.GetText(IDC_PERCENTAGES), "80,120");
        EXPECT_TRUE(sheet.IsChecked(IDC_BITMAP_CONDENSED));
    });
}

TEST_F(FontSwitches, OnlyBitmapDownloadsHaveAChoiceOfSizes) {
    CustomModel model(kIndustrialModel);
    UsePrinter(model.Set("Font", "Download.Bitmap=false").Install());
    // The switch is stored as off beforehand. The page still shows the closest size as chosen, the
    // one size this model leaves enabled, and Ok stores the switch as on.
    GetSettings().SetBool("Settings:Fonts/Downloaded:: Allow Magnifications", false);
    RunPage(GetDownloadedFontsPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(),
                  (std::vector{IDC_DOWNLOADED_FONTS, IDC_DOWNLOADED_AS_PRINTER_FONTS, IDC_DOWNLOADED_CLOSEST_SIZE}));
        EXPECT_TRUE(sheet.IsChecked(IDC_DOWNLOADED_CLOSEST_SIZE));
        sheet.Ok();
    });
    EXPECT_EQ(ReadStoredFontValues(GetSettings())["Downloaded: Allow Magnifications"], kOn);
    // The model is a local object and is destroyed before the fixture's TearDown runs, so the
    // driver is closed while the model still exists.
    CloseDriver();
}

// The page disappears only when both kinds of download are off. With the bitmap kind alone
// switched off it remains, as the test before this one shows.
TEST_F(FontSwitches, APrinterThatTakesNoFontsHasNoPageForThem) {
    CustomModel model(kIndustrialModel);
    UsePrinter(model.Set("Font", "Download.TrueType=false\nDownload.Bitmap=false").Install());
    RunFontSettings([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetPageTitles(), (Texts{"Printer Fonts", "Utility Fonts", "Encoding"}));
    });
    CloseDriver();
}

TEST_F(FontSwitches, ApplyingDropsTheModelsCachedData) {
    constexpr const char* kCachedKey = "MODEL:Stale";
    RunPage(GetUtilityFontsPage(), [&](Dialog& sheet) {
        // The key is set while the page is open, so opening the page cannot be what removed it.
        ASSERT_TRUE(GetSettings().SetDword(kCachedKey, 1));
        sheet.Ok();
    });
    EXPECT_FALSE(GetSettings().GetDword(kCachedKey));
}

// Ok must store nothing at all here, not even the defaults it would write for another user, so the
// node reads as an empty map.
TEST_F(FontSwitches, ARestrictedUserCanOnlyLook) {
    RestrictUser();
    RunSheet({GetResidentFontsPage(), GetDownloadedFontsPage(), GetUtilityFontsPage()}, [&](Dialog& sheet) {
        for (const OString& title : sheet.GetPageTitles()) {
            sheet.OpenPage(title);
            EXPECT_EQ(sheet.GetEnabledControls(), std::vector<int>{}) << title;
        }
        sheet.Ok();
    });
    EXPECT_EQ(ReadStoredFontValues(GetSettings()), StoredValues{});
}

TEST(Percentages, AreClampedSortedAndListedOnce) {
    // The limits are 5 and 800: 3 rises to 5 and 1000 falls to 800. The second 75 is dropped, and
    // "abc" adds nothing.
    EXPECT_EQ(NormalizePercentages("200; 75 75,abc 1000 3"), "5,75,200,800");
    // The sign is ignored, so -60 counts as 60. "x12.5y40" yields just 12, as the rest of the word
    // is skipped. 4294967303 is 2^32 + 7 and must end at 800, not wrap around to 7.
    EXPECT_EQ(NormalizePercentages("-60%,x12.5y40 4294967303"), "12,60,800");
    EXPECT_EQ(NormalizePercentages(" none; "), "");
}

}  // namespace
