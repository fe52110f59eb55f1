/*
 * Drives the bar code font dialog and compares the font's packed option block, as 16-bit words by
 * byte offset, with what the choices should give. The dialog holds the common fields and one panel
 * of options that is exchanged with the symbology, so the helpers look up the panel anew for each
 * access. One table of cases covers storing and showing again, while the other tests cover models
 * with fewer abilities, values outside the lists, dependent fields, names and restricted users.
 * Edit returns whether the dialog was accepted, and fonts are expected to change just in that
 * case.
 */
#include "core/printer/resources/symbology_name.h"
#include "core/ui/framework/window_helpers.h"
#include "data_font_fixture.h"
#include "resources/bar_code_dialog_ids.h"
#include "resources/code_page_ids.h"
#include "resources/data_font_dialog_ids.h"
#include "resources/font_details_ids.h"
#include "resources/symbology_panel_ids.h"
#include "support/layout_check.h"

namespace {

using enum Symbology;

// Stands for a ticked box, so that boxes can be compared as text like the other controls.
constexpr const char* kTicked = "[x]";

BarCodeDataFont MakeFont(Symbology symbology, const OString& name = {}) {
    BarCodeDataFont font;
    font.SetSymbology(symbology);
    font.SetName(name);
    return font;
}

// Finds the panel through a control that lies in it. Do not keep the handle across a change of
// symbology, which puts another panel in its place.
HWND GetPanel(const Dialog& dialog) { return GetParent(dialog.GetItem(IDC_SYMBOLOGY_FRAME)); }

// A list's entry, a field's text, or kTicked.
struct Choice {
    int id;
    const char* text;
};

// Works out the action from the window class: a button is ticked whatever the text says, an edit
// field is filled, and anything else is taken as a list.
void Make(const Dialog& dialog, const Choice& choice) {
    // The check digit shares its id with the dialog's code pages.
    Dialog owner = GetDlgItem(GetPanel(dialog), choice.id) ? Dialog(GetPanel(dialog)) : dialog;
    const HWND control = owner.GetItem(choice.id);
    if (IsOfClass(control, WC_BUTTONW)) return owner.Check(choice.id);
    if (IsOfClass(control, WC_EDITW)) return owner.Fill(choice.id, choice.text);
    owner.Select(choice.id, choice.text);
}

// The counterpart of Make, with the same search order, so that reading a choice back gives its own
// text.
OString Read(const Dialog& dialog, int id) {
    const Dialog owner = GetDlgItem(GetPanel(dialog), id) ? Dialog(GetPanel(dialog)) : dialog;
    if (IsOfClass(owner.GetItem(id), WC_BUTTONW)) return owner.IsChecked(id) ? kTicked : "";
    return owner.GetText(id);
}

class BarCodeDialog : public DataFontTest {
protected:
    // The tests start with this model. Those that need another one call UsePrinter again in their
    // body.
    void SetUp() override { UsePrinter(kIndustrialModel); }
    void TearDown() override { CloseDriver(); }
    // The desktop model with further lines of bar-code data.
    void UseDesktopWith(const std::string& lines) { UsePrinter(model.Set("BarCode", lines).Install()); }

    CustomModel model{kDesktopModel};
};

// One symbology with the choices to make and the words they must change. A word of 0 means that
// the choice clears a word that a new block has set: "None" as the text of Code 39 Full ASCII
// clears word 52.
struct SymbologyCase {
    Symbology symbology;
    std::vector<Choice> choices;
    Words words;  // Where the block differs from a new one of its kind.
};

// Three quarter turns, stored as 3 in word 46 of the one-dimensional blocks and in word 24 of the
// two-dimensional ones.
const Choice kTurned{IDC_BAR_CODE_ROTATION, "270\xB0"};
const Choice kCheckDigit{IDC_CHECK_DIGIT, kTicked};
const Choice kTextAbove{IDC_BAR_CODE_TEXT, "Above the bars"};

// The dialog's list must have as many entries as this table, so a new symbology needs a row here.
// A ratio takes two words, whole and hundredths: 2.4 is 2 in word 42 and 40 in word 44. The guard
// bar counts in 1/300 inch, so 0.10 in is 30. Choices that are letters are stored as character
// codes, such as 98 for "b" and 72 for the QR level H.
const SymbologyCase kSymbologyCases[] = {
    {kCode39, {kCheckDigit, {IDC_BAR_CODE_RATIO, "2.4 : 1"}, kTextAbove}, {{48, 1}, {42, 2}, {44, 40}, {54, 1}}},
    {kCode39FullAscii, {kCheckDigit, {IDC_BAR_CODE_TEXT, "None"}}, {{48, 1}, {52, 0}}},
    {kCode93, {kTextAbove}, {{54, 1}}},
    {kCode128, {{IDC_CODE128_ENCODING, "Subset B"}, {IDC_CODE128_FLAG, kTicked}}, {{56, 2}, {58, 1}}},
    {kCodabar, {{IDC_CODABAR_START, "b"}, {IDC_CODABAR_STOP, "d"}}, {{56, 98}, {58, 100}}},
    {kInterleaved2Of5, {kCheckDigit, {IDC_BAR_CODE_RATIO, "3.0 : 1"}}, {{48, 1}, {42, 3}}},
    {kMsi, {{IDC_BAR_CODE_RATIO, "2.0 : 1"}}, {{42, 2}}},
    {kUpcA, {{IDC_UPC_SUPPLEMENT, "Automatic"}, {IDC_UPC_GUARD_BAR, "0.10 in"}}, {{68, 65535}, {28, 30}}},
    {kUpcE, {{IDC_UPC_SUPPLEMENT, "2 digits"}}, {{68, 2}}},
    {kEan13, {{IDC_UPC_SUPPLEMENT, "5 digits"}}, {{68, 5}}},
    {kEan8, {{IDC_UPC_GUARD_BAR, "1.00 in"}}, {{28, 300}}},
    {kSupplemental2, {kTextAbove}, {{54, 1}}},
    {kSupplemental5, {kTurned}, {{46, 3}}},
    {kPostnet, {kTurned}, {{46, 3}, {34, 8}, {52, 0}}},
    {kCodeOne, {{IDC_CODE_ONE_VERSION, "T32"}}, {{46, 13}}},
    {kPdf417,
     {{IDC_PDF417_SECURITY, "5"},
      {IDC_PDF417_TRUNCATED, kTicked},
      {IDC_PDF417_COLUMNS, "30"},
      {IDC_PDF417_ROW_HEIGHT, "10 X"}},
     {{44, 12}, {46, 5}, {48, 1}, {50, 30}, {54, 10}}},
    {kDataMatrix,
     {{IDC_DATA_MATRIX_FUNCTION_CODES, kTicked},
      {IDC_DATA_MATRIX_FUNCTION_FORMAT, "Macro 06"},
      {IDC_DATA_MATRIX_WHITE_ON_BLACK, kTicked}},
     {{44, 20}, {46, 200}, {50, 0x106}, {52, 1}}},
    {kMaxiCode,
     {{IDC_MAXICODE_MODE, "Mode 6 (reader programming)"},
      {IDC_MAXICODE_ZIPPER, kTicked},
      {IDC_MAXICODE_CONTRAST, kTicked}},
     {{26, 11}, {44, 12}, {46, 6}, {48, 1}, {50, 1}}},
    {kQrCode,
     {{IDC_QR_MODEL, "1"}, {IDC_QR_MASK, "None"}, {IDC_QR_LEVEL, "H (recovers 30%)"}, {IDC_QR_MODE, "Kanji"}},
     {{44, 16}, {46, 1}, {48, 8}, {50, 72}, {52, 75}}},
    {kRoyalMail, {kTurned}, {{46, 3}, {34, 6}, {52, 0}}},
    {kAustralianPost, {kTurned}, {{46, 3}, {34, 6}, {52, 0}}},
    {kJapanPost, {{IDC_JAPAN_POST_OPTION, "High priority"}}, {{88, 1}, {34, 6}, {52, 0}}},
    {kKix, {kTurned}, {{46, 3}, {34, 6}, {52, 0}}},
    {kFim, {kTurned}, {{46, 3}, {34, 6}, {52, 0}}},
    {kCode11, {kCheckDigit}, {{48, 1}}},
    {kCode16K, {{IDC_CODE16K_SIZE, "20 X"}}, {{44, 4}, {46, 20}}},
    {kCode49, {{IDC_CODE49_SIZE, "1 X"}}, {{44, 6}, {46, 1}}},
    {kMicroPdf417,
     {{IDC_MICRO_PDF417_COLUMNS, "3"}, {IDC_MICRO_PDF417_ROWS, "26"}, {IDC_PDF417_ROW_HEIGHT, "2 X"}},
     {{44, 12}, {46, 65535}, {50, 3}, {52, 26}, {54, 2}}},
    {kAztec, {{IDC_AZTEC_LAYERS, "12"}, {IDC_AZTEC_FLAG, kTicked}}, {{44, 10}, {48, 12}, {50, 2}, {52, 1}}},
    {kAztecMesa, {kTurned}, {{24, 3}}},
    {kRss, {{IDC_RSS_TYPE, "RSS Expanded"}, {IDC_RSS_SEGMENTS, "22"}}, {{44, 8}, {46, 5}, {48, 3}, {50, 22}}},
    {kComposite, {{IDC_RSS_TYPE, "UPC-E"}}, {{44, 26}, {46, 19}, {48, 3}}},
    {kPlanet, {kTurned}, {{46, 3}, {34, 8}, {52, 0}}},
    {kVericode, {kTurned}, {{24, 3}}},
    {kTelepen, {kTurned}, {{46, 3}}},
    {kMicroQrCode, {{IDC_QR_MASK, "3"}, {IDC_QR_LEVEL, "Q (recovers 25%)"}}, {{44, 16}, {48, 3}, {50, 81}}},
};

// The words other than 0 in the block of a new font, which the cases then overlay. The two kinds
// of symbology have different layouts: the symbology's own number is word 6 in one and word 32 in
// the other.
Words GetNewBlock(Symbology symbology) {
    const int id = static_cast<int>(symbology);
    if (IsTwoDimensionalSymbology(symbology)) return {{0, 72}, {6, id}, {26, 5}};
    return {{0, 96}, {28, 20}, {32, id}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
}

TEST_F(BarCodeDialog, EverySymbologyIsStoredAndShownAgain) {
    for (const SymbologyCase& test : kSymbologyCases) {
        const OString name = LoadText(GetSymbologyNameId(test.symbology));
        SCOPED_TRACE(name);
        BarCodeDataFont font;
        ASSERT_TRUE(Edit(font, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_SYMBOLOGY).size(), std::size(kSymbologyCases));
            dialog.Paste(IDC_BAR_CODE_NAME, name);
            // The symbology comes first, because choosing it creates the panel on which the
            // choices are made.
            dialog.Select(IDC_BAR_CODE_SYMBOLOGY, name);
            for (const Choice& choice : test.choices) Make(dialog, choice);
            EXPECT_EQ(ReadWindowText(GetPanel(dialog)), name + " options");
            EXPECT_EQ(FindLayoutFaults(dialog.GetWindow()), Texts{});
            EXPECT_EQ(FindLayoutFaults(GetPanel(dialog)), Texts{});
            dialog.Screenshot("Panel " + OString::FromInt(static_cast<int>(test.symbology), 2));
            dialog.Ok();
        }));
        // The list gets a copy, since the edited font is a local object that ends with this round.
        GetFonts().AddOrReplace(font.Clone());
    }
    // Closing the driver makes the second loop read the fonts from the store, so it checks saving
    // and loading and not just the list in memory.
    StoreFonts();

    for (const SymbologyCase& test : kSymbologyCases) {
        const OString name = LoadText(GetSymbologyNameId(test.symbology));
        SCOPED_TRACE(name);
        // A font name holds at most 20 characters, so a longer symbology name has to be cut before
        // it is compared.
        DataFont* stored = GetFonts().FindRecord([&](const DataFont& font) { return font.GetName() == name.Left(20); });
        ASSERT_TRUE(stored);
        const Words expected = Overlay(GetNewBlock(test.symbology), test.words);
        EXPECT_EQ(WordsOf(*stored), expected);
        Edit(*stored, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_BAR_CODE_SYMBOLOGY), name);
            for (const Choice& choice : test.choices) EXPECT_EQ(Read(dialog, choice.id), choice.text);
            dialog.Ok();
        });
        // Opening and accepting the dialog without a change must not alter any word.
        EXPECT_EQ(WordsOf(*stored), expected);
    }
}

TEST_F(BarCodeDialog, APoorerModelOffersOnlyWhatItHas) {
    UsePrinter(kDesktopModel);
    BarCodeDataFont font = MakeFont(kCode128);
    // Subset B, which this model lacks. Together with the text above the bars it gives the dialog
    // two settings that it has to replace.
    font.block.oneDimensional.code128.encodingMode = 2;
    font.SetHumanReadable(HumanReadable::kAbove);
    Edit(font, [&](Dialog& dialog) {
        // Its Data Matrix needs a size, which a font cannot give.
        EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_SYMBOLOGY),
                  (Texts{"Code 39", "Code 39 Full ASCII", "Code 128", "Codabar", "EAN-8", "EAN-13",
                         "Interleaved 2 of 5", "MaxiCode", "PDF417", "UPC-A", "UPC-E", "USPS POSTNET"}));
        EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_TEXT), (Texts{"None", "Below the bars"}));
        EXPECT_EQ(dialog.GetItems(IDC_CODE128_ENCODING), Texts{"Automatic"});
        // A list with a single entry offers no choice, so it is disabled together with its label.
        EXPECT_FALSE(dialog.IsEnabled(IDC_CODE128_ENCODING));
        EXPECT_FALSE(dialog.IsEnabled(IDC_CODE128_ENCODING_LABEL));
        EXPECT_FALSE(dialog.IsEnabled(IDC_BAR_CODE_RATIO));
        dialog.Ok();
    });
    // OK stores what was shown, so the subset is now automatic and the text is below the bars.
    EXPECT_EQ(WordAt(font, 56), 0);
    EXPECT_EQ(font.GetHumanReadable(), HumanReadable::kBelow);

    Edit(font, [&](Dialog& dialog) {
        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "Code 39");
        EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_RATIO), (Texts{"Automatic", "2.0 : 1", "3.0 : 1"}));
        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "UPC-A");
        EXPECT_FALSE(dialog.IsEnabled(IDC_UPC_GUARD_BAR));
        EXPECT_EQ(dialog.GetText(IDC_UPC_GUARD_BAR), "");
        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "MaxiCode");
        EXPECT_EQ(dialog.GetItems(IDC_MAXICODE_MODE).size(), 2);
        EXPECT_EQ(Dialog(GetPanel(dialog)).GetEnabledControls(), std::vector{IDC_MAXICODE_MODE});
        EXPECT_FALSE(dialog.IsEnabled(IDC_BAR_CODE_WIDTH));
        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "PDF417");
        // The MaxiCode panel is gone after the change, and the width it had disabled is available
        // again.
        EXPECT_FALSE(dialog.Has(IDC_MAXICODE_MODE));
        EXPECT_TRUE(dialog.IsEnabled(IDC_BAR_CODE_WIDTH));
        EXPECT_FALSE(dialog.IsEnabled(IDC_PDF417_TRUNCATED));
        EXPECT_FALSE(dialog.IsEnabled(IDC_BAR_CODE_TEXT));
        dialog.Ok();
    });
    // In place of the automatic security level and column count.
    EXPECT_EQ(WordAt(font, 46), 2);
    EXPECT_EQ(WordAt(font, 50), 1);
}

TEST_F(BarCodeDialog, TextThatMustBePrintedButHasNoPlaceIsSwitchedOff) {
    // Code 39 must print its text but has no place for it, while Code 128 must print it and keeps
    // a usable place. The first has to end with no text and the second with text below the bars.
    UseDesktopWith("Code39.HR=On\nCode39.HR.Placement=Nowhere\nCode128.HR=On");
    BarCodeDataFont font;
    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_TEXT), Texts{});
        dialog.Ok();
    });
    EXPECT_EQ(font.GetHumanReadable(), HumanReadable::kNone);
    Edit(font, [&](Dialog& dialog) {
        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "Code 128");
        // The text cannot be switched off here and has one place, so there is nothing to choose.
        EXPECT_FALSE(dialog.IsEnabled(IDC_BAR_CODE_TEXT));
        dialog.Ok();
    });
    EXPECT_EQ(font.GetHumanReadable(), HumanReadable::kBelow);
}

TEST_F(BarCodeDialog, ValuesThatAreNotListedAreShownAsTheNearestAndKept) {
    BarCodeDataFont font;
    font.SetModuleWidth(10);
    font.SetRatio(250);
    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_RATIO),
                  (Texts{"Automatic", "2.0 : 1", "2.3 : 1", "2.4 : 1", "2.6 : 1", "2.7 : 1", "3.0 : 1"}));
        // 2.4 and 2.6 are equally near to 2.5, and the lower one is shown.
        EXPECT_EQ(dialog.GetText(IDC_BAR_CODE_RATIO), "2.4 : 1");
        dialog.SelectIndex(IDC_BAR_CODE_WIDTH, 1);
        // Two dots allow 2.5, and the list returns to it. The dialog thus remembers the font's
        // ratio of 250 and not the 2.4 it had to show in between.
        EXPECT_EQ(dialog.GetText(IDC_BAR_CODE_RATIO), "2.5 : 1");
        dialog.Ok();
    });
    EXPECT_EQ(font.GetModuleWidthDots(), 2);
    EXPECT_EQ(font.GetRatio(), 250);

    font = MakeFont(kMsi);
    font.SetModuleWidth(100);
    const Words before = WordsOf(font);
    Edit(font, [&](Dialog& dialog) {
        // A width of 100 thousandths is 30 dots at 300 dpi, but the list ends at 300 / 16 = 18
        // dots. The last entry, index 17, is shown, and OK keeps the 100.
        EXPECT_EQ(dialog.GetSelectedIndexes(IDC_BAR_CODE_WIDTH), std::vector{300 / 16 - 1});
        // The check digit of this symbology is shown as set but cannot be changed.
        EXPECT_EQ(Read(dialog, IDC_CHECK_DIGIT), kTicked);
        EXPECT_FALSE(Dialog(GetPanel(dialog)).IsEnabled(IDC_CHECK_DIGIT));
        dialog.Ok();
    });
    EXPECT_EQ(WordsOf(font), before);
}

TEST_F(BarCodeDialog, AWidthThatSeveralEntriesCarryShowsTheNarrowestOfThem) {
    // At 1200 dpi, 3 dots and 4 dots both round to 3 thousandths of an inch.
    BarCodeDataFont font = MakeFont(kCode128);
    font.resolution = 1200;
    font.block.oneDimensional.moduleWidth = 3;
    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_BAR_CODE_WIDTH).size(), 1200u / 16);
        // Index 2 is the entry for 3 dots, as the list starts with 1 dot.
        EXPECT_EQ(dialog.GetSelectedIndexes(IDC_BAR_CODE_WIDTH), std::vector{2});
        dialog.Ok();
    });
    EXPECT_EQ(font.GetModuleWidthDots(), 3);

    // At 2400 dpi one dot rounds to no width, which a font without a width does not choose.
    font.resolution = 2400;
    font.block.oneDimensional.moduleWidth = 0;
    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetSelectedIndexes(IDC_BAR_CODE_WIDTH), std::vector<int>{});
        dialog.Ok();
    });
    EXPECT_EQ(font.GetModuleWidthDots(), 0);
}

TEST_F(BarCodeDialog, OpensFontsThatItCannotCreate) {
    // Numbers that the dialog's list does not offer, combined with the smallest and the largest
    // resolution. The dialog must still open, with no symbology selected and nothing to set on the
    // panel.
    for (const u16 id : {27, 34, 999}) {
        BarCodeDataFont font = MakeFont(Symbology{id});
        font.resolution = id == 34 ? 0 : UINT32_MAX;
        Edit(font, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_BAR_CODE_SYMBOLOGY), "");
            EXPECT_TRUE(dialog.IsVisible(IDC_SYMBOLOGY_NO_OPTIONS));
            EXPECT_EQ(Dialog(GetPanel(dialog)).GetEnabledControls(), std::vector<int>{});
            dialog.Screenshot("Panel " + OString::FromInt(id));
        });
    }
}

TEST_F(BarCodeDialog, ThePanelFollowsChoicesThatDependOnEachOther) {
    BarCodeDataFont font = MakeFont(kCode128);
    Edit(font, [&](Dialog& dialog) {
        // Each panel lies on top of the dialog's other controls.
        EXPECT_EQ(GetWindow(dialog.GetWindow(), GW_CHILD), GetPanel(dialog));
        dialog.Check(IDC_CODE128_FLAG);
        dialog.Select(IDC_CODE128_ENCODING, "Manual");
        EXPECT_FALSE(dialog.IsEnabled(IDC_CODE128_FLAG));
        dialog.Select(IDC_CODE128_ENCODING, "Subset A");
        EXPECT_TRUE(dialog.IsEnabled(IDC_CODE128_FLAG));
        // Manual encoding cleared the flag as well as disabling it, so the tick does not return
        // with Subset A.
        EXPECT_FALSE(dialog.IsChecked(IDC_CODE128_FLAG));

        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "MicroPDF417");
        EXPECT_EQ(GetWindow(dialog.GetWindow(), GW_CHILD), GetPanel(dialog));
        // The rows depend on the number of columns, so they cannot be chosen before it is.
        EXPECT_FALSE(dialog.IsEnabled(IDC_MICRO_PDF417_ROWS));
        dialog.Select(IDC_MICRO_PDF417_COLUMNS, "4");
        dialog.Select(IDC_MICRO_PDF417_ROWS, "44");
        dialog.Select(IDC_MICRO_PDF417_COLUMNS, "1");
        EXPECT_EQ(dialog.GetItems(IDC_MICRO_PDF417_ROWS), (Texts{"11", "14", "17", "20", "24", "28"}));
        // One column has no version with 44 rows, so the selection falls back to the first entry.
        EXPECT_EQ(dialog.GetText(IDC_MICRO_PDF417_ROWS), "11");

        dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "EAN-13");
        dialog.Fill(IDC_UPC_GUARD_BAR, "100 in");
        // The largest value is 9999 in units of 1/300 inch, which is 33.33 in.
        EXPECT_EQ(dialog.GetText(IDC_UPC_GUARD_BAR), "33.33 in");
        dialog.Ok();
    });
    EXPECT_EQ(WordAt(font, 28), 9999);
}

TEST_F(BarCodeDialog, StoresTheCommonFieldsOnlyOnOk) {
    BarCodeDataFont font;
    // Used twice. It checks the start values before changing them, so the second run would also
    // notice anything left by the first.
    const auto change = [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_BAR_CODE_NAME), "Bar Code Font");
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Western (ANSI 1252)");
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE).back(), "Unicode (UTF-8)");
        dialog.Fill(IDC_BAR_CODE_NAME, "The \"pallet\" label of the day");
        // The two quotes count towards the 20 characters that the field takes, but are then
        // removed, which leaves 18.
        EXPECT_EQ(dialog.GetText(IDC_BAR_CODE_NAME), "The pallet label o");
        dialog.Select(IDC_CODE_PAGE, "Cyrillic (OEM 866)");
        dialog.Select(IDC_DATA_FONT_ADJUSTMENT, "20% narrower");
        dialog.Check(IDC_DATA_FONT_OPTION);
    };
    EXPECT_FALSE(Edit(font, change));
    // The packed records are compared, so a change in any stored field would show.
    EXPECT_EQ(font.Pack(), BarCodeDataFont().Pack());

    Edit(font, [&](Dialog& dialog) {
        change(dialog);
        dialog.Ok();
    });
    EXPECT_EQ(font.GetName(), "The pallet label o");
    EXPECT_EQ(font.GetCodePage(), 866);
    // The character set of the face follows the code page, here 866, and below it becomes the
    // default one with UTF-8.
    EXPECT_EQ(font.face.charset, RUSSIAN_CHARSET);
    EXPECT_EQ(font.face.adjustment, -20);
    EXPECT_TRUE(font.GetOptionFlag());

    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_DATA_FONT_ADJUSTMENT), "20% narrower");
        dialog.Select(IDC_CODE_PAGE, "Unicode (UTF-8)");
        dialog.Type(IDC_BAR_CODE_NAME, "");
        dialog.Ok();
    });
    // An empty name is replaced by the default name on OK.
    EXPECT_EQ(font.GetName(), "Bar Code Font");
    EXPECT_EQ(font.face.charset, DEFAULT_CHARSET);
    EXPECT_FALSE(GetDriver().FindSharedObject(kSharedDataFont));
}

TEST_F(BarCodeDialog, AsksBeforeReplacingAFontOfTheSameName) {
    GetFonts().AddOrReplace(MakeFont(kCode93, "Pallet").Clone());
    DataFont& carton = *GetFonts().AddOrReplace(MakeFont(kCode128, "Carton").Clone());
    Edit(carton, [&](Dialog& dialog) {
        // Differs from the other font's name in case alone, and still counts as the same name.
        dialog.Fill(IDC_BAR_CODE_NAME, "PALLET");
        ExpectMessage(IDS_REPLACE_FONT, IDCANCEL);
        // Cancelling the question keeps the dialog open at the name and leaves both fonts
        // untouched.
        EXPECT_FALSE(dialog.TryOk());
        EXPECT_TRUE(dialog.HasFocus(IDC_BAR_CODE_NAME));
        EXPECT_EQ(GetFonts().GetSize(), 2);
        EXPECT_EQ(carton.GetName(), "Carton");
        ExpectMessage(IDS_REPLACE_FONT, IDOK);
        dialog.Ok();
    });
    ASSERT_EQ(GetFonts().GetSize(), 1);
    // The edited object itself stays in the list and the other font is removed, so the reference
    // to it remains valid.
    EXPECT_EQ(GetFonts()[0].get(), &carton);
    EXPECT_EQ(carton.GetName(), "PALLET");
}

TEST_F(BarCodeDialog, ARestrictedUserCanOnlyLook) {
    UsePrinter(kDesktopModel);
    RestrictUser();
    // Opening this font fits it to the model, and OK would name it.
    BarCodeDataFont font = MakeFont(kPdf417);
    EXPECT_FALSE(Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetEnabledControls(), std::vector<int>{});
        // The panel shows the values fitted to the model, but they stay in the dialog.
        EXPECT_EQ(dialog.GetText(IDC_PDF417_ROW_HEIGHT), "3 X");
        dialog.Ok();
    }));
    // Compared with a newly made font, as neither the fitted values nor the default name may have
    // been stored.
    EXPECT_EQ(font.Pack(), MakeFont(kPdf417).Pack());
}

}  // namespace
