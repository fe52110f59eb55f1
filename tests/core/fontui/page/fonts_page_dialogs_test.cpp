// From the fonts page through the dialogs of data fonts, downloads and character sets, and back into the store.
#include "core/fontui/fonts_fixture.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/model/fonts/downloaded_font.h"
#include "host/stand_ins/demo.h"
#include "resources/bar_code_dialog_ids.h"
#include "resources/character_set_ids.h"
#include "resources/code_page_ids.h"
#include "resources/download_font_ids.h"
#include "resources/rfid_dialog_ids.h"
#include "resources/user_defined_font_ids.h"

namespace {

class FontsPageDialogs : public FontsTest {
protected:
    FontsPageDialogs() { UseDemoFonts(rendering); }

    static Script Name(int field, const OString& name) {
        return [=](Dialog& dialog) {
            dialog.Fill(field, name);
            dialog.Ok();
        };
    }
};

TEST_F(FontsPageDialogs, DataFontsAreAddedCopiedEditedAndDeleted) {
    GetSettings().SetDword("UserSettings:Fonts/View Type", 0);
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_NEW_RFID, Name(IDC_RFID_FONT_NAME, "Tag"));
        Open(page, IDM_FONTS_NEW_BAR_CODE, [](Dialog& dialog) {
            dialog.Select(IDC_BAR_CODE_SYMBOLOGY, "Code 93");
            dialog.Fill(IDC_BAR_CODE_NAME, "Carton");
            dialog.Ok();
        });
        // The new font is selected, so the next one starts as its copy.
        Open(page, IDM_FONTS_NEW_BAR_CODE, Name(IDC_BAR_CODE_NAME, "Pallet"));
        page.Ok();
    });
    RunFonts([&](Dialog& page) {
        ASSERT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"Carton", "Pallet", "Tag"}));
        EXPECT_EQ(GetRows(page)[1], (Texts{"Pallet", "Bar Code", "Code 93"}));
        Edit(page, "Tag", Name(IDC_RFID_FONT_NAME, "Chip"));
        Edit(page, "Pallet", [&](Dialog& dialog) {
            dialog.Fill(IDC_BAR_CODE_NAME, "CARTON");
            ExpectMessage(IDS_REPLACE_FONT);
            dialog.Ok();
        });
        page.Ok();
    });
    RunFonts([&](Dialog& page) {
        EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"CARTON", "Chip"}));
        Delete(page, "CARTON");
        Delete(page, "Chip");
        page.Ok();
    });
    RunFonts([&](Dialog& page) { EXPECT_EQ(GetRows(page), Rows()); });
}

TEST_F(FontsPageDialogs, OnlyAFontThatWasSentIsListedAndItOutlastsCancel) {
    const auto download = [&](Dialog& page) {
        Open(page, IDM_FONTS_DOWNLOAD, [&](Dialog& dialog) {
            dialog.Select(IDC_DOWNLOAD_FACE, "Liberation Mono");
            dialog.Ok();
        });
    };
    RunFonts([&](Dialog& page) {
        rendering.failStartDoc = true;
        download(page);
        EXPECT_EQ(GetRows(page), Rows());

        rendering.failStartDoc = false;
        download(page);
        EXPECT_TRUE(GetDetails(page).StartsWith("Type: Downloaded TrueType|Stored in: "));
        EXPECT_FALSE(page.CanApply());
        page.Cancel();
    });
    EXPECT_FALSE(rendering.GetEscapes(EscapeCode::kFontData).empty());
    RunFonts([&](Dialog& page) { EXPECT_EQ(GetRows(page), (Rows{{"Liberation Mono", "Downloaded", ""}})); });
}

TEST_F(FontsPageDialogs, ChangesToCharacterSetsCountOnlyAfterTheFontsOk) {
    CustomCharacterSetList& sets = GetDriver().GetCustomCharacterSets();
    sets.Add(CustomCharacterSet("Kanji", 932, {}));
    sets.Add(CustomCharacterSet("Old", 1252, {}));
    sets.Add(CustomCharacterSet("Signs", 1253, {0, 0x2122}));
    AddUserFont("Logo", "120").type = FontType::kBitmap;

    const auto deleteOldAndChooseSigns = [&](Dialog& font) {
        font.Select(IDC_USER_FONT_CHARACTER_SET, "Old");
        ui.ExpectDialog([&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_CODE_PAGE), "Old");
            EXPECT_EQ(std::ranges::count(dialog.GetItems(IDC_CODE_PAGE), OString("Kanji")), 0);
            ui.ExpectMenu(IDM_CHARACTER_SET_DELETE);
            ui.ExpectMessage("Old", IDYES);
            dialog.Click(IDC_CHARACTER_SET_MANAGE);
            dialog.Select(IDC_CODE_PAGE, "Signs");
            dialog.Ok();
        });
        font.Click(IDC_USER_FONT_MODIFY);
        EXPECT_EQ(font.GetText(IDC_USER_FONT_CHARACTER_SET), "Signs");
    };
    RunFonts([&](Dialog& page) {
        Edit(page, "Logo", deleteOldAndChooseSigns);
        EXPECT_EQ(sets.GetSize(), 3);
        Edit(page, "Logo", [&](Dialog& font) {
            deleteOldAndChooseSigns(font);
            font.Ok();
        });
        page.Ok();
    });
    EXPECT_EQ(GetDriver().GetCustomCharacterSets().GetSize(), 2);
    EXPECT_EQ(GetDriver().GetOptionalFonts()[0]->encodingTable.GetAt(1), 0x2122);
}

TEST_F(FontsPageDialogs, AFontKeepsItsCharacterSetBesideOneThatDiffersInCase) {
    GetDriver().GetCustomCharacterSets().Add(CustomCharacterSet("Signs", 1252, {0, 'A'}));
    GetDriver().GetCustomCharacterSets().Add(CustomCharacterSet("signs", 1252, {0, 'a'}));
    OptionalFont& font = AddUserFont("Logo", "120");
    font.type = FontType::kBitmap;
    font.codePage = 0;
    font.characterSet = "signs";
    RunFonts([&](Dialog& page) {
        Edit(page, "Logo", [](Dialog& dialog) { dialog.Ok(); });
        EXPECT_EQ(font.encodingTable.GetAt(1), 'a');
    });
}

TEST_F(FontsPageDialogs, TheToolsMenuOpensTheFontSettings) {
    RunFonts([&](Dialog& page) {
        ui.ExpectMenu(IDM_FONTS_SETTINGS);
        ui.ExpectDialog(
            [](Dialog& sheet) { EXPECT_EQ(std::ranges::count(sheet.GetPageTitles(), OString("Encoding")), 1); });
        page.Click(IDC_FONTS_TOOLS_MENU);
    });
}

}  // namespace
