// The main road, through the built library: a user works the document sheet, and the application gets the DEVMODE.

#include "core/model/devmode/devmode_ref.h"
#include "core/model/devmode/halftone_block.h"
#include "core/printer/resources/length_format.h"
#include "dpl/dpl_devmode_part.h"
#include "host/stand_ins/halftone_stand_in.h"
#include "resources/dpl/dpl_options_ids.h"
#include "resources/dpl/dpl_stock_ids.h"
#include "resources/graphics_ids.h"
#include "resources/page_setup_ids.h"
#include "resources/presets_ids.h"
#include "resources/stock_edit_ids.h"
#include "support/layout_check.h"
#include "support/sheet_fixture.h"

namespace {

// Compared as a whole with the titles of the sheet, so the order counts as well as the names.
const Texts kPages{"Page Setup", "Graphics", "Stock", "Options", "About"};

// Gives a reference into the buffer itself, so writes through it change the DEVMODE, and it must
// not be kept once the buffer is replaced. The result of the search is not checked: the buffer has
// to hold a DPL part.
DplDevModePart& GetPart(ByteBuffer& devMode) { return *FindDplDevModePart(AsDevMode(devMode)); }

// Expects the sheet to be on Page Setup and leaves it open on Options. Whether the edits count is
// up to the caller, who presses Ok, cancels or saves a preset.
void EditEveryPage(Dialog& sheet) {
    sheet.Click(IDC_SETUP_LANDSCAPE);
    sheet.OpenPage("Graphics");
    sheet.Click(IDC_GRAPHICS_DIFFUSION);
    sheet.OpenPage("Stock");
    sheet.Click(IDC_ACTION_CUT);
    sheet.Fill(IDC_STOP_OFFSET, "0.75");
    sheet.OpenPage("Options");
    sheet.Select(IDC_PRINT_SPEED, "2.00 in/sec");
}

void ExpectEditsOfEveryPage(ByteBuffer& devMode) {
    EXPECT_EQ(AsDevMode(devMode)->dmOrientation, DMORIENT_LANDSCAPE);
    const DplDevModePart& part = GetPart(devMode);
    EXPECT_EQ(part.common.dither.method, DitherMethod::kDiffusion);
    EXPECT_EQ(part.GetPostPrintAction(), DplPostPrintAction::kCut);
    // Lengths in the private part are in micrometres: 0.75 in times 25400 is 19050.
    EXPECT_EQ(part.cutStopOffset, 19050);
    EXPECT_EQ(part.GetSpeedLetter(0), 'C');
}

// Collects the public paper size, the advanced length and all offsets up to and including
// kRewindStopOffset in one list, so that two states of a DEVMODE can be compared at once.
std::vector<i32> GetLengths(ByteBuffer& devMode) {
    const DplDevModePart& part = GetPart(devMode);
    std::vector<i32> lengths{AsDevMode(devMode)->dmPaperWidth, AsDevMode(devMode)->dmPaperLength,
                             part.common.advancedLength};
    for (int i = 0; i <= DplDevModePart::kRewindStopOffset; ++i) lengths.push_back(part.GetLength(i));
    return lengths;
}

class PrintingPreferences : public SheetTest {
protected:
    PrintingPreferences() { UsePrinter(kIndustrialModel); }

    // Must be called with Page Setup open, where the button is. The new stock is 3 by 5 inches if
    // the sheet shows inches.
    void AddStock(Dialog& sheet, const OString& name) {
        ui.ExpectDialog([&](Dialog& dialog) {
            dialog.Fill(IDC_STOCK_NAME, name);
            dialog.Fill(IDC_STOCK_WIDTH, "3");
            dialog.Fill(IDC_STOCK_LENGTH, "5");
            dialog.Ok();
        });
        sheet.Click(IDC_SETUP_NEW_STOCK);
    }

    // Copies an entry in the presets dialog and then names the copy. The button is on Page Setup
    // as well, so a caller that has moved on must go back first.
    void SaveAsPreset(Dialog& sheet, const OString& name) {
        ui.ExpectDialog([&](Dialog& dialog) {
            dialog.Click(IDC_PRESETS_COPY);
            dialog.Fill(IDC_PRESETS_NAME, name);
            dialog.Ok();
        });
        sheet.Click(IDC_SETUP_MANAGE_PRESETS);
    }
};

TEST_F(PrintingPreferences, OkDeliversTheEditsOfEveryPageAndCancelNone) {
    ByteBuffer devMode = GetLibrary().GetDevMode();
    AsDevMode(devMode)->dmCopies = 3;
    const ByteBuffer before = devMode;
    // This script ends without Ok, which closes the sheet as cancelled. The buffer must then match
    // the copy taken before, byte for byte, although every page was edited.
    EXPECT_EQ(RunDocumentSheet(devMode, EditEveryPage), CPSUI_CANCEL);
    EXPECT_EQ(devMode, before);

    const LONG result = RunDocumentSheet(devMode, [](Dialog& sheet) {
        EditEveryPage(sheet);
        sheet.Ok();
    });
    EXPECT_EQ(result, CPSUI_OK);
    ExpectEditsOfEveryPage(devMode);
    // The pages were not used to change the copies, so the 3 set by the application has to come
    // through the edits unharmed.
    EXPECT_EQ(AsDevMode(devMode)->dmCopies, 3);
}

TEST_F(PrintingPreferences, NewStocksAndPresetsAreThereAtTheNextOpening) {
    RunPreferences([&](Dialog& sheet) {
        AddStock(sheet, "Pallet");
        EditEveryPage(sheet);
        // EditEveryPage has left the sheet on Options, while the button for the presets is on Page
        // Setup.
        sheet.OpenPage("Page Setup");
        SaveAsPreset(sheet, "Dispatch");
        // Goes back to the factory defaults before Ok, so that the edits live on in the preset
        // alone. Otherwise the next DEVMODE would already be landscape and choosing the preset
        // would prove nothing.
        sheet.Select(IDC_SETUP_PRESET, "<Factory Defaults>");
        sheet.Ok();
    });

    ByteBuffer devMode = GetLibrary().GetDevMode();
    EXPECT_EQ(AsDevMode(devMode)->dmOrientation, DMORIENT_PORTRAIT);
    RunDocumentSheet(devMode, [](Dialog& sheet) {
        EXPECT_FALSE(sheet.GetText(IDC_SETUP_STOCK).StartsWith("Pallet"));
        sheet.Select(IDC_SETUP_PRESET, "Dispatch");
        EXPECT_TRUE(sheet.GetText(IDC_SETUP_STOCK).StartsWith("Pallet"));
        sheet.Ok();
    });
    ExpectEditsOfEveryPage(devMode);
    EXPECT_STREQ(AsDevMode(devMode)->dmFormName, L"Pallet");
    // The stock is 5 in long, which is 127 mm, and dmPaperLength counts tenths of a millimetre.
    EXPECT_EQ(AsDevMode(devMode)->dmPaperLength, 1270);
}

TEST_F(PrintingPreferences, CancelKeepsNeitherStocksNorPresets) {
    Texts stocks, presets;
    RunPreferences([&](Dialog& sheet) {
        // The lists are taken before anything is added, because the second opening has to show
        // exactly the same entries.
        stocks = sheet.GetItems(IDC_SETUP_STOCK);
        presets = sheet.GetItems(IDC_SETUP_PRESET);
        AddStock(sheet, "Pallet");
        SaveAsPreset(sheet, "Dispatch");
        sheet.Cancel();
    });
    RunPreferences([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetItems(IDC_SETUP_STOCK), stocks);
        EXPECT_EQ(sheet.GetItems(IDC_SETUP_PRESET), presets);
    });
}

TEST_F(PrintingPreferences, DeliversWhatTheSystemsHalftoneDialogsSet) {
    // Has to be in place before the sheet opens and to live until it has closed, since the buttons
    // call the halftone dialogs during the script.
    const HalftoneStandIn halftone(GetLibrary().GetModule());
    ByteBuffer devMode = GetLibrary().GetDevMode();
    RunDocumentSheet(devMode, [&](Dialog& sheet) {
        sheet.OpenPage("Graphics");
        sheet.Click(IDC_GRAPHICS_HALFTONE);
        ui.ExpectMessage("Picture: Sample");
        sheet.Click(IDC_GRAPHICS_ADJUST);
        ui.ExpectMessage("Pattern: 5");
        sheet.Click(IDC_GRAPHICS_DITHERING_SETUP);
        sheet.Ok();
    });
    // The script enters neither this 20 nor the 7 below; both come from the halftone dialogs and
    // must reach the DEVMODE, one in the private part and one in the halftone block.
    EXPECT_EQ(GetPart(devMode).common.dither.brightness, 20);
    EXPECT_EQ(FindHalftoneBlock(AsDevMode(devMode))->info.HTPatternSize, 7u);
}

class EveryModel : public SheetTest, public testing::WithParamInterface<ModelProfile> {
protected:
    // The test framework sets the parameter before it constructs the fixture, so GetParam can be
    // used here.
    EveryModel() { UsePrinter(GetParam()); }
};

TEST_P(EveryModel, AllPagesComeUpAndVisitingThemChangesNoLength) {
    // None of these can be written exactly in the units that the pages show.
    ByteBuffer devMode = GetLibrary().GetDevMode();
    DEVMODEW& values = *AsDevMode(devMode);
    // Without the form name, the size is given by width and length alone. 773 tenths of a
    // millimetre are about 3.0433 in, so rounding to what a page displays would show.
    values.dmFields = (values.dmFields & ~DM_FORMNAME) | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    values.dmPaperSize = DMPAPER_USER;
    values.dmPaperWidth = 773;
    values.dmPaperLength = 1019;
    GetPart(devMode).SetPostPrintAction(DplPostPrintAction::kTear);
    GetPart(devMode).common.advancedLength = 6543;
    // Each offset gets a value of its own, 12341, 12342 and so on, so that a swap between two of
    // them is noticed too.
    for (int i = 0; i <= DplDevModePart::kRewindStopOffset; ++i) GetPart(devMode).SetLength(i, 12341 + i);
    const std::vector<i32> lengths = GetLengths(devMode);

    // Both rounds work on the same DEVMODE. The second starts from what the first delivered, so a
    // small drift in either unit ends up in the comparison.
    for (const MeasurementSystem units : {MeasurementSystem::kInches, MeasurementSystem::kMillimetres}) {
        GetSettings().SetDword("UserSettings:Measurement System", static_cast<u32>(units));
        const LONG result = RunDocumentSheet(devMode, [](Dialog& sheet) {
            // A failed ASSERT leaves only this script, not the test. Ok is then never pressed, and
            // the check of the result below fails as well.
            ASSERT_EQ(sheet.GetPageTitles(), kPages);
            for (const OString& title : kPages) {
                sheet.OpenPage(title);
                EXPECT_FALSE(sheet.GetEnabledControls().empty()) << title;
                EXPECT_EQ(FindLayoutFaults(sheet.GetPage()), Texts{}) << title;
            }
            sheet.Ok();
        });
        EXPECT_EQ(result, CPSUI_OK);
        EXPECT_EQ(GetLengths(devMode), lengths);
    }
}

INSTANTIATE_TEST_SUITE_P(PrintingPreferences, EveryModel, testing::ValuesIn(kShippedModels));

}  // namespace
