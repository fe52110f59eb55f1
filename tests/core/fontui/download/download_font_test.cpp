/*
 * Runs the font download dialog with scripted input and checks the DownloadedFont it fills in, the
 * settings it remembers and, in two tests, the escapes that FontDownloader then sends. A script is
 * queued before its dialog opens, and dialogs opened from within a script follow the same order.
 * Choices reach the font while the dialog is still open, so many checks stand inside the script.
 * The font belongs to the fixture and is passed to every run, so a second run in a test starts
 * with the same object.
 */
#include "core/fontui/character_dialog_fixture.h"
#include "core/fontui/font_dialogs.h"
#include "core/printer/font_download.h"
#include "host/stand_ins/stand_ins.h"
#include "made_font.h"
#include "resources/code_page_ids.h"
#include "resources/download_font_ids.h"
#include "resources/download_subset_ids.h"
#include "resources/font_storage_ids.h"
#include "resources/font_style_ids.h"
#include "support/policy_driver.h"

namespace {

// The value 2 stands for a bitmap font. It decides how the dialog opens, and pressing OK on a
// bitmap font leaves it here.
constexpr char kTypeKey[] = "UserSettings:Downloaded Font Type";
// Holds the character of a storage module, such as 'R', as a number.
constexpr char kLocationKey[] = "UserSettings:Downloaded Font Location";

// The item must be there exactly once. A duplicate gives false just as a missing item does.
bool Lists(const Dialog& dialog, int id, const OString& item) {
    return std::ranges::count(dialog.GetItems(id), item) == 1;
}

class DownloadFont : public CharacterDialogTest {
protected:
    DownloadFont() { UsePrinter(kIndustrialModel); }

    bool Run(Script script) { return Run(GetDriver(), std::move(script)); }
    // The script must be queued first, because RunFontDownloadDialog returns only after the dialog
    // has closed.
    bool Run(Driver& owner, Script script) {
        ui.ExpectDialog(std::move(script));
        return RunFontDownloadDialog(UPage(owner, nullptr), font);
    }
    // The setting has to be written before the dialog opens, as that is when it selects the font
    // type. It stays in place for later runs of the same test.
    bool RunForBitmap(Script script) {
        GetSettings().SetDword(kTypeKey, 2);
        return Run(std::move(script));
    }
    // Queues the script of the inner dialog and then clicks the button that opens it. With the two
    // swapped, the inner dialog would open without its script.
    void ChooseSubset(Dialog& dialog, const OString& name) {
        ui.ExpectDialog([&](Dialog& subset) {
            subset.Select(IDC_SUBSET_LIST, name);
            subset.Ok();
        });
        dialog.Click(IDC_DOWNLOAD_SUBSET);
    }

    DownloadedFont font{.faceName = kFace};
};

TEST_F(DownloadFont, PreparesAWholeTrueTypeFont) {
    RenderingStandIn rendering;
    // Takes the ID S50, so the new font has to get S51.
    GetDriver().GetDownloadedFonts().Add(DownloadedFont())->SetFileId("S50");
    ASSERT_TRUE(Run([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), Texts{"Unicode"});
        // A TrueType font is sent whole, so there is neither a size nor a subset to choose.
        EXPECT_FALSE(dialog.IsVisible(IDC_DOWNLOAD_SIZE) || dialog.IsEnabled(IDC_DOWNLOAD_SUBSET));
        dialog.Select(IDC_FONT_STYLE, "Bold Italic");
        dialog.Select(IDC_DOWNLOAD_FACE, "Liberation Mono");
        dialog.Ok();
    }));
    ASSERT_TRUE(FontDownloader(GetDriver()).Download(font));

    EXPECT_EQ(rendering.jobs.at(0).name, "Liberation Mono Bold Italic");
    const auto begin = rendering.GetEscapes(EscapeCode::kFontCommand).at(0).As<FontInfo>();
    EXPECT_EQ(begin.command, FontCommand::kBeginTrueType);
    EXPECT_STREQ(begin.fileId, "S51");
    // The face name in capitals without spaces, followed by BI for bold italic: 14 + 2 = 16
    // characters.
    EXPECT_STREQ(begin.fileName, "LIBERATIONMONOBI");
    EXPECT_EQ(begin.location, GetDriver().GetDownloadFontPolicy(font.type).defaultModule);
    // The data goes out in blocks of 16384 bytes, and the division rounds up: 16384 bytes need one
    // block, and 16385 need two.
    EXPECT_EQ(rendering.GetEscapes(EscapeCode::kFontData).size(), (begin.dataSize + 16383) / 16384);
    CloseDriver();
}

TEST_F(DownloadFont, PreparesASubsetAsABitmapFont) {
    RenderingStandIn rendering;
    ASSERT_TRUE(Run([&](Dialog& dialog) {
        dialog.Click(IDC_DOWNLOAD_BITMAP);
        dialog.Select(IDC_DOWNLOAD_SIZE, "18");
        dialog.Select(IDC_FONT_WIDTH, "66%");
        ChooseSubset(dialog, "Capital Letters");
        ChooseSubset(dialog, "Digits");
        // Clicking the type that is already selected must not throw away the subset. The second
        // subset has also replaced the first in the list.
        dialog.Click(IDC_DOWNLOAD_BITMAP);
        EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Digits");
        EXPECT_FALSE(Lists(dialog, IDC_CODE_PAGE, "Capital Letters"));
        dialog.Screenshot("Download Font bitmap");
        dialog.Ok();
    }));
    ASSERT_TRUE(FontDownloader(GetDriver()).Download(font));

    std::string codes;
    for (const RecordedEscape& glyph : rendering.GetEscapes(EscapeCode::kGlyph)) codes += glyph.input[0];
    // The subset has 14 codes: the space, three signs and ten digits. They are sent twice, and the
    // font has two IDs, 800 and 801.
    EXPECT_EQ(codes, " ,-.0123456789 ,-.0123456789");
    const auto begin = rendering.GetEscapes(EscapeCode::kFontCommand).at(0).As<FontInfo>();
    EXPECT_EQ(begin.command, FontCommand::kBeginBitmap);
    EXPECT_STREQ(begin.fileId, "800,801");
    // Also 16 characters: the size and the R at the end take three, which leaves 13 for the face
    // name.
    EXPECT_STREQ(begin.fileName, "LIBERATIONSAN18R");
    EXPECT_EQ(begin.glyphCount, 14);
    // The factor is a fraction of 65536: 0.66 * 65536 = 43253.76, rounded to 43254.
    EXPECT_EQ(font.scaleFactor, 43254u);
    EXPECT_EQ(GetSettings().GetDword(kTypeKey), 2u);
    CloseDriver();
}

TEST_F(DownloadFont, LimitsSizeAndWidthAsTheyAreTyped) {
    // The same text goes into both fields. "12.54" becomes 125 tenths of a point, while the width
    // factor uses the full number: 0.1254 * 65536 = 8218. The limits are 2 to 360 points and 2.5%
    // to 4000%. 6554 points would be 65540 tenths, too many for 16 bits, so the limit must apply
    // before the value is narrowed.
    const struct {
        const char* typed;
        u16 tenths;
        const char* size;
        u32 factor;
        const char* width;
    } cases[] = {
        {"12.54", 125, "12.5", 8218, "12.5%"},    {" 50% ", 500, "50", 0x8000, "50%"},
        {"0.5", 20, "2", 0x666, "2.5%"},          {"-1", 20, "2", 0x666, "2.5%"},
        {"6554", 3600, "360", 0x280000, "4000%"},
    };
    RunForBitmap([&](Dialog& dialog) {
        for (const auto& row : cases) {
            dialog.Type(IDC_DOWNLOAD_SIZE, row.typed);
            // The font follows each entry at once, but the text in the field is only put into its
            // final form when the field is left.
            EXPECT_EQ(font.pointSize, row.tenths) << row.typed;
            dialog.Type(IDC_FONT_WIDTH, row.typed);
            EXPECT_EQ(font.scaleFactor, row.factor) << row.typed;
            dialog.LeaveField();
            EXPECT_EQ(dialog.GetText(IDC_DOWNLOAD_SIZE), row.size);
            EXPECT_EQ(dialog.GetText(IDC_FONT_WIDTH), row.width);
        }
    });
}

TEST_F(DownloadFont, ACodePageReplacesTheSubset) {
    RunForBitmap([&](Dialog& dialog) {
        ChooseSubset(dialog, "Digits");
        dialog.Select(IDC_CODE_PAGE, "Baltic (OEM 775)");
        EXPECT_FALSE(Lists(dialog, IDC_CODE_PAGE, "Digits"));
        EXPECT_FALSE(Lists(dialog, IDC_CODE_PAGE, "Vietnamese (ANSI 1258)"));
        dialog.Ok();
    });
    EXPECT_EQ(font.charset, BALTIC_CHARSET);
    EXPECT_EQ(font.encodingName, "Baltic (OEM 775)");
    // The table leads from a code to a Unicode character. Code 0x80 of this code page is U+0106,
    // and 0 marks a code that has no character.
    EXPECT_EQ(font.encodingTable['z'], 'z');
    EXPECT_EQ(font.encodingTable[0x80], 0x0106);
    EXPECT_EQ(font.encodingTable[0x7F], 0) << "The font has no glyph for it";
}

TEST_F(DownloadFont, OffersSymbolsAndScriptsWhereTheFontHasThem) {
    // The last two numbers are the first and last character of the made font. The checks below
    // probe the edges: 0xFC is the last symbol, so 0xFD must be empty. Armenian starts at code 129
    // with U+0531, and 'A' is empty as the font has no such glyph.
    const MadeFont symbols({FS_SYMBOL, 0xF020, 0xF0FC});
    const MadeFont armenian({FS_LATIN1, 0x0531, 0x0556});
    const MadeFont tamil({FS_LATIN1, 0x0B85, 0x0B85});
    const Texts western{"Western (ANSI 1252)", "Western (OEM 850)"};
    RunForBitmap([&](Dialog& dialog) {
        dialog.Select(IDC_DOWNLOAD_FACE, symbols.GetFaceName());
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), Texts{"Symbol (Custom)"});
        EXPECT_EQ(font.charset, SYMBOL_CHARSET);
        EXPECT_EQ(font.encodingTable[0xFC], 0xFC);
        EXPECT_EQ(font.encodingTable[0xFD], 0);

        dialog.Select(IDC_DOWNLOAD_FACE, tamil.GetFaceName());
        EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), (Texts{western[0], western[1], "Tamil (ISCII)"}));
        dialog.Select(IDC_DOWNLOAD_FACE, armenian.GetFaceName());
        dialog.Select(IDC_CODE_PAGE, "Armenian (Custom)");
        EXPECT_EQ(font.charset, ANSI_CHARSET);
        EXPECT_EQ(font.encodingTable[' '], ' ');
        EXPECT_EQ(font.encodingTable['A'], 0);
        EXPECT_EQ(font.encodingTable[129], 0x0531);
    });

    const ScopedPlatform nt4("2");
    // A plain Run still opens with a bitmap font, since the setting from above is unchanged. On
    // this platform just the two Western code pages are left.
    Run([&](Dialog& dialog) { EXPECT_EQ(dialog.GetItems(IDC_CODE_PAGE), western); });
}

TEST_F(DownloadFont, WarnsOfLargeFilesAndOfJapaneseBitmaps) {
    // Exactly 2 MB is accepted without a question. One byte more asks, and the size in the message
    // is still 2048 KB because it is rounded down.
    const MadeFont largest({.fileSize = 0x200000});
    const MadeFont japanese({.codePages = FS_JISJAPAN, .fileSize = 0x200001});
    font.faceName = largest.GetFaceName();
    Run([](Dialog& dialog) { dialog.Ok(); });

    font.faceName = japanese.GetFaceName();
    const auto refuseThenAgree = [&](Dialog& dialog, const OString& warning) {
        // The answer No must keep the dialog open, so the second attempt can follow in the same
        // dialog. Yes lets it close.
        for (const int answer : {IDNO, IDYES}) {
            ui.ExpectMessage(warning, answer);
            EXPECT_EQ(dialog.TryOk(), answer == IDYES);
        }
    };
    Run([&](Dialog& dialog) { refuseThenAgree(dialog, font.faceName + " is very large (2048 KB)"); });
    RunForBitmap([&](Dialog& dialog) { refuseThenAgree(dialog, "no kanji"); });
}

TEST_F(DownloadFont, StaysOpenWhenNoIdIsFree) {
    // A bitmap font takes a pair of IDs. The loop uses up the 50 pairs from 800,801 to 898,899 and
    // leaves the IDs that start with S free.
    for (int number = 800; number < 900; number += 2) {
        const OString id = OString::FromInt(number) + ',' + OString::FromInt(number + 1);
        GetDriver().GetDownloadedFonts().Add(DownloadedFont())->SetFileId(id);
    }
    Run([&](Dialog& dialog) {
        dialog.Click(IDC_DOWNLOAD_BITMAP);
        // Still the one of the TrueType font, which is no ID for a bitmap font.
        EXPECT_EQ(font.GetFileId(), "S50");
        ExpectMessage(IDS_NO_FREE_FONT_ID);
        EXPECT_FALSE(dialog.TryOk());
        // Going back to TrueType gets out of the dead end, because S50 was never taken.
        dialog.Click(IDC_DOWNLOAD_TRUETYPE);
        dialog.Ok();
    });
    EXPECT_EQ(font.GetFileId(), "S50");
}

TEST_F(DownloadFont, OffersOnlyWhatTheModelTakes) {
    UsePrinter(kTwoColorModel);
    // The remembered type and the face are both unavailable here. The dialog opens as a bitmap
    // font in Arial instead.
    GetSettings().SetDword(kTypeKey, 1);
    font.faceName = "No Such Face";
    Run([&](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_DOWNLOAD_BITMAP) && dialog.IsVisible(IDC_FONT_WIDTH));
        EXPECT_FALSE(dialog.IsEnabled(IDC_DOWNLOAD_TRUETYPE));
        EXPECT_EQ(dialog.GetText(IDC_DOWNLOAD_FACE), "Arial");
        EXPECT_EQ(font.GetFileName(), "ARIAL12R");
    });

    // This model has the Western character set and not the Japanese one, and takes no symbol fonts.
    const MadeFont western({FS_LATIN1});
    const MadeFont japanese({FS_LATIN1 | FS_JISJAPAN});
    const MadeFont symbols({FS_SYMBOL, 0xF020, 0xF0FF});
    CustomModel model(kDesktopModel);
    UsePrinter(model.Set("Font", "Download.TrueType=true\nDownload.Bitmap=false").Install());
    // The reverse case: a bitmap font is remembered, but the model takes TrueType only.
    RunForBitmap([&](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_DOWNLOAD_TRUETYPE));
        EXPECT_FALSE(dialog.IsEnabled(IDC_DOWNLOAD_BITMAP));
        EXPECT_TRUE(Lists(dialog, IDC_DOWNLOAD_FACE, western.GetFaceName()));
        // This font has Latin characters as well, yet the Japanese set alone is enough to leave it
        // out.
        EXPECT_FALSE(Lists(dialog, IDC_DOWNLOAD_FACE, japanese.GetFaceName()));
        EXPECT_FALSE(Lists(dialog, IDC_DOWNLOAD_FACE, symbols.GetFaceName()));
    });
    // Closes the driver while the custom model, a local of this test, still exists.
    CloseDriver();
}

TEST_F(DownloadFont, RemembersTheLocationOnlyOnOk) {
    PolicyDriver other(
        GetPrinter(),
        {.usesFileName = true, .maxNameLength = 4, .defaultModule = 'E', .modules = {{'R', "RAM"}, {'E', "Flash"}}});
    // No module of this driver is called Q, so the dialog starts at the default E. The name has
    // room for four characters, and the R at its end leaves three for the face.
    GetSettings().SetDword(kLocationKey, 'Q');
    Run(other, [&](Dialog& dialog) {
        EXPECT_EQ(font.GetFilePath(), "E:LIBR.FNT");
        dialog.Select(IDC_STORAGE_LOCATION, "RAM");
        EXPECT_EQ(font.GetFilePath(), "R:LIBR.FNT");
    });
    // The first run ended without OK, so choosing RAM must not have touched the setting.
    EXPECT_EQ(GetSettings().GetDword(kLocationKey), u32{'Q'});

    Run(other, [&](Dialog& dialog) {
        ui.ExpectDialog([](Dialog& storage) {
            storage.Select(IDC_STORAGE_LOCATION, "RAM");
            storage.Type(IDC_STORAGE_NAME, "own");
            storage.Ok();
        });
        // The inner dialog passes its location back to the outer one. The name typed in small
        // letters ends up in capitals, as OWN.
        dialog.Click(IDC_DOWNLOAD_STORAGE);
        EXPECT_EQ(dialog.GetText(IDC_STORAGE_LOCATION), "RAM");
        dialog.Ok();
    });
    EXPECT_EQ(font.GetFilePath(), "R:OWN.FNT");
    // Opens at RAM although the default is E, because the run before it ended with OK.
    Run(other, [](Dialog& dialog) { EXPECT_EQ(dialog.GetText(IDC_STORAGE_LOCATION), "RAM"); });
}

}  // namespace
