/*
 * Tests optional fonts, both those that the printer's model data offers and those that the user
 * defines, through the page, its dialogs and the stored list. A definition or a location is held
 * by the dialog that asked for it and reaches the Driver's list only when the outer dialogs are
 * accepted. GetStored then reads a font back by name, and GetDetails reads the description pane.
 * FileSystemDriver stands for a language whose fonts have file names and modules, and RunFontsOf
 * opens the page on it.
 */
#include "core/fontui/font_dialogs.h"
#include "core/fontui/fonts_fixture.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/model/fonts/font_enumerator.h"
#include "core/model/printer_model.h"
#include "core/ui/framework/page.h"
#include "resources/display_font_ids.h"
#include "resources/font_storage_ids.h"
#include "resources/font_style_ids.h"
#include "resources/optional_fonts_ids.h"
#include "resources/user_defined_font_ids.h"

namespace {

// A printer language that has what DPL lacks: file names, paths and modules for optional fonts, and a command.
class FileSystemDriver : public DplDriver {
public:
    FontPolicy GetUserFontPolicy(FontType) override { return policy; }
    bool ValidateUserFont(FontCheckRecord& font) override {
        // The path is set even for a name that is then refused. For SERIF it is /fonts/SERIF, and
        // a question mark anywhere in the name makes the result false.
        font.path = "/fonts/" + font.fileName.MakeUpper();
        return font.fileName.Find('?') < 0;
    }
    bool HasFontsPageCommand() override { return true; }
    // The count is raised first, so the result is true from the first call on.
    bool OnFontsPageCommand(HWND) override { return ++commandsRun; }

    // With idOrNameSuffices a file name alone will do, and the ID may stay empty.
    FontPolicy policy{.usesId = true,
                      .usesFileName = true,
                      .idOrNameSuffices = true,
                      .maxNameLength = 8,
                      .defaultModule = 'C',
                      .modules = {{'C', "Card"}, {'G', "Flash"}}};
    int commandsRun = 0;
};

class OptionalFonts : public FontsTest {
protected:
    void RunFontsOf(Driver& other, Script script, Here here = Here::current()) {
        // A failed assertion leaves only this helper, before a script is registered for a page
        // that can't open. The sheet holds just the fonts page and runs until it closes, so the
        // caller's Driver must live that long.
        ASSERT_TRUE(OpenDriver(other, GetPrinter().GetHandle(), nullptr, kOpenForPrinterFolder));
        ui.ExpectDialog(std::move(script), here);
        UserInterface::RunSheet(other, nullptr, "Other", std::array{GetFontsPage()});
    }

    void Click(Dialog& dialog, int button, Script script, Here here = Here::current()) {
        ui.ExpectDialog(std::move(script), here);
        dialog.Click(button);
    }

    void AddPredefined(Dialog& page, const OString& provider, const OString& font) {
        Open(page, IDM_FONTS_ADD_OPTIONAL, [&](Dialog& dialog) {
            // The provider comes first, because it decides which fonts are listed.
            dialog.Select(IDC_OPTIONAL_PROVIDERS, provider);
            dialog.Select(IDC_OPTIONAL_FONTS, font);
            dialog.Ok();
        });
    }

    OptionalFont GetStored(const OString& name) {
        const OptionalFontList& fonts = GetDriver().GetOptionalFonts();
        const int index = fonts.FindByName(name);
        EXPECT_GE(index, 0) << name;
        // A missing name fails the check and yields a default font instead of reading fonts[-1].
        // The result is a copy, so it outlives the next run.
        return index < 0 ? OptionalFont() : *fonts[index];
    }

    // The same printer with other model data.
    void UseModel(const std::string& file, const std::string& lines) {
        // The model is kept in the fixture, so it lasts for the whole test; emplace drops an
        // earlier one first.
        UsePrinter(model.emplace(kRfidModel).Set(file, lines).Install());
    }

    std::optional<CustomModel> model;
};

TEST_F(OptionalFonts, APredefinedFontIsAddedEditedAndDeleted) {
    RunFonts([&](Dialog& page) {
        AddPredefined(page, "Industry Standard", "MICR E-13B");
        Open(page, IDM_FONTS_ADD_OPTIONAL, [&](Dialog& dialog) {
            // Industry Standard is gone from the offer, now that MICR E-13B has been added.
            EXPECT_EQ(dialog.GetItems(IDC_OPTIONAL_PROVIDERS), (Texts{"Tarnwick", "Other"}));
            dialog.Select(IDC_OPTIONAL_FONTS, "Tarnwick Serif");
            Click(dialog, IDC_OPTIONAL_LOCATION, [](Dialog& storage) {
                storage.Fill(IDC_STORAGE_ID, "SB1");
                storage.Ok();
            });
            EXPECT_EQ(GetDetails(dialog),
                      "Description: Scalable serif font|Type: TrueType|Character set: Latin|Font ID: SB1");
            dialog.Ok();
        });
        page.Ok();
    });
    // The font groups join the model when the fonts are stored, and deleting the fonts doesn't
    // take them out, as the last line of this test checks.
    const StringArray groups{"FontGroup:OptionalMICR.pfg", "FontGroup:OptionalSerif.pfg"};
    EXPECT_EQ(GetDriver().GetModel().GetExpansionFonts(), groups);
    EXPECT_TRUE(GetStored("MICR E-13B").IsBitmap());

    RunFonts([&](Dialog& page) {
        Edit(page, "Tarnwick Serif", [](Dialog& storage) {
            EXPECT_EQ(storage.GetText(IDC_STORAGE_ID), "SB1");
            storage.Fill(IDC_STORAGE_ID, "SB2");
            storage.Ok();
        });
        page.Ok();
    });
    EXPECT_EQ(GetStored("Tarnwick Serif").fontId, "SB2");

    RunFonts([&](Dialog& page) {
        Delete(page, "MICR E-13B");
        Delete(page, "Tarnwick Serif");
        page.Ok();
    });
    EXPECT_TRUE(GetDriver().GetOptionalFonts().IsEmpty());
    EXPECT_EQ(GetDriver().GetModel().GetExpansionFonts(), groups);
}

TEST_F(OptionalFonts, TheOfferStartsAtTheMakerAndEndsWhenTheListIsFull) {
    // The second name differs from the offered Tarnwick Sans only in case, which is enough to
    // raise the question about replacing it.
    for (const char* name : {"Tarnwick*", "tarnwick sans", "Third"}) AddUserFont(name);
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_ADD_OPTIONAL, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetItems(IDC_OPTIONAL_PROVIDERS), (Texts{"Industry Standard", "Tarnwick", "Other"}));
            EXPECT_EQ(dialog.GetItems(IDC_OPTIONAL_FONTS).size(), 3u);
            dialog.Select(IDC_OPTIONAL_FONTS, "Tarnwick Sans");
            ExpectMessage(IDS_REPLACE_FONT, IDCANCEL);
            EXPECT_FALSE(dialog.TryOk());
            ExpectMessage(IDS_REPLACE_FONT);
            dialog.Ok();
        });
        // Replacing keeps the count at three, and the entry takes the offered spelling.
        EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"Tarnwick Sans", "Tarnwick*", "Third"}));
        // This fourth font fills the list, so the command to add another is disabled.
        AddPredefined(page, "Tarnwick", "Tarnwick Gothic");
        ui.ExpectMenu([](Menu& menu) { EXPECT_FALSE(menu.IsEnabled(IDM_FONTS_ADD_OPTIONAL)); });
        page.Click(IDC_FONTS_FONT_MENU);
    });
}

TEST_F(OptionalFonts, AnEmptyOfferAddsNothing) {
    // A provider without fonts and no custom entry leave nothing to choose, yet Ok still closes
    // the dialog.
    UseModel("Font", "~FontOptions.Providers=Nobody\n~FontOptions.Custom=false");
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_ADD_OPTIONAL, [](Dialog& dialog) {
            EXPECT_EQ(GetDetails(dialog), "");
            EXPECT_FALSE(dialog.IsEnabled(IDC_OPTIONAL_LOCATION));
            dialog.Ok();
        });
        EXPECT_FALSE(page.CanApply());
    });
}

TEST_F(OptionalFonts, AFontDefinedFromTheOfferReplacesNothingUntilTheLastOk) {
    AddUserFont("Logo", "S50");
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_ADD_OPTIONAL, [&](Dialog& dialog) {
            dialog.Select(IDC_OPTIONAL_PROVIDERS, "Other");
            EXPECT_FALSE(dialog.IsEnabled(IDOK));
            dialog.Screenshot("Optional font undefined");
            Click(dialog, IDC_OPTIONAL_LOCATION, [](Dialog& own) {
                own.Fill(IDC_USER_FONT_NAME, "Logo");
                own.Fill(IDC_USER_FONT_ID, "S51");
                own.Ok();
            });
            EXPECT_EQ(GetDetails(dialog), "Name: Logo|Type: Scalable|Script: Western|Font ID: S51");
            dialog.Screenshot("Optional font defined");
            // The inner Ok handed S51 to the dialog around it, but the list still has S50. The
            // question comes with the outer Ok.
            EXPECT_EQ(GetStored("Logo").fontId, "S50");
            ExpectMessage(IDS_REPLACE_FONT);
            dialog.Ok();
        });
        page.Ok();
    });
    EXPECT_EQ(GetDriver().GetOptionalFonts().GetSize(), 1);
    EXPECT_EQ(GetStored("Logo").fontId, "S51");
}

TEST_F(OptionalFonts, AUserDefinedFontIsAddedEditedAndDeleted) {
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_ADD_USER_DEFINED, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_SCREEN_FONT), "Arial");
            // The spaces around the name are dropped, since it is found as Logo later.
            dialog.Fill(IDC_USER_FONT_NAME, " Logo ");
            // The ID is still missing. Once it is there but too long, another message box refuses
            // it.
            ExpectMessage(IDS_USER_FONT_INCOMPLETE);
            EXPECT_FALSE(dialog.TryOk());
            dialog.Fill(IDC_USER_FONT_ID, "too long");
            ui.ExpectMessageBox([](Dialog& refusal) { EXPECT_EQ(refusal.GetCaption(), "Invalid Font ID"); });
            EXPECT_FALSE(dialog.TryOk());

            dialog.Fill(IDC_USER_FONT_ID, "S50");
            dialog.Select(IDC_USER_FONT_CHARACTER_SET, "Cyrillic");
            Click(dialog, IDC_USER_FONT_SELECT, [](Dialog& screen) {
                EXPECT_EQ(screen.GetText(IDC_FONT_WIDTH), "100%");
                // The style is chosen before the family and has to survive the change of family.
                screen.Select(IDC_FONT_STYLE, "Bold Italic");
                screen.Select(IDC_DISPLAY_FONT_FAMILY, "Liberation Serif");
                screen.Fill(IDC_FONT_WIDTH, "1");
                EXPECT_EQ(screen.GetText(IDC_FONT_WIDTH), "2.5%");
                screen.Select(IDC_FONT_WIDTH, "50%");
                screen.Screenshot("Screen font chosen");
                screen.Ok();
            });
            // Type doesn't leave the field, so it is Ok that brings 5000 down to 4000%.
            dialog.Type(IDC_USER_FONT_HORIZONTAL, "5000");
            dialog.Ok();
        });
        page.Ok();
    });
    EXPECT_EQ(GetStored("Logo").codePage, 1251);

    RunFonts([&](Dialog& page) {
        page.Select(IDC_FONTS_LIST, "Logo");
        EXPECT_EQ(
            GetDetails(page),
            "Type: Optional|Provider: User-defined font|Format: Scalable|Script: Cyrillic|Font ID: S50|Screen font: "
            "Liberation Serif Bold Italic|Nominal width: 50%|Horizontal scale: 4000%|Vertical scale: 100%");
        Edit(page, "Logo", [](Dialog& dialog) { dialog.Ok(); });
        EXPECT_FALSE(page.CanApply());
        Edit(page, "Logo", [](Dialog& dialog) {
            EXPECT_EQ(dialog.GetItems(IDC_USER_FONT_POINT_SIZE), Texts());
            // Turning to a bitmap font fills the list of sizes and puts the scale and the
            // character set back to their defaults, 4000% to 100% and Cyrillic to Western.
            dialog.Check(IDC_USER_FONT_BITMAP);
            EXPECT_EQ(dialog.GetItems(IDC_USER_FONT_POINT_SIZE).size(), 19u);
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_HORIZONTAL), "100%");
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_CHARACTER_SET), "ANSI 1252 (Western)");
            dialog.Select(IDC_USER_FONT_CHARACTER_SET, "OEM 866 (Cyrillic)");
            dialog.Fill(IDC_USER_FONT_ID, "120");
            dialog.Fill(IDC_USER_FONT_POINT_SIZE, "2");
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_POINT_SIZE), "3");
            dialog.Screenshot("User-defined bitmap font");
            dialog.Type(IDC_USER_FONT_POINT_SIZE, "100");
            dialog.Ok();
        });
        page.Ok();
    });
    const OptionalFont bitmap = GetStored("Logo");
    EXPECT_TRUE(bitmap.IsBitmap());
    EXPECT_EQ(bitmap.baseSize, 720u);
    EXPECT_EQ(bitmap.characterSet, "OEM 866 (Cyrillic)");
    // The table leads from a character code to Unicode: 0x80 is the Cyrillic capital A in code
    // page 866.
    EXPECT_EQ(bitmap.encodingTable.GetAt(0x80), 0x0410);

    RunFonts([&](Dialog& page) {
        Delete(page, "Logo");
        page.Ok();
    });
    EXPECT_TRUE(GetDriver().GetOptionalFonts().IsEmpty());
}

TEST_F(OptionalFonts, RenamingToATakenNameAsksFirst) {
    // This letter and the one typed below differ only in case, so the comparison has to ignore
    // case beyond ASCII too.
    AddUserFont(L"\u00C4rger", "S50");
    AddUserFont("Logo", "S51");
    RunFonts([&](Dialog& page) {
        Edit(page, "Logo", [&](Dialog& dialog) {
            dialog.Fill(IDC_USER_FONT_NAME, L"\u00E4rger");
            ExpectMessage(IDS_REPLACE_FONT, IDCANCEL);
            EXPECT_FALSE(dialog.TryOk());
            ExpectMessage(IDS_REPLACE_FONT);
            dialog.Ok();
        });
        page.Ok();
    });
    EXPECT_EQ(GetDriver().GetOptionalFonts().GetSize(), 1);
    // The renamed font stays with its own ID, and the one that had the name is gone.
    EXPECT_EQ(GetStored(L"\u00E4rger").fontId, "S51");
}

TEST_F(OptionalFonts, AModelThatCannotScaleHasBitmapFontsWithCustomSets) {
    UseModel("Drawing", "Text.Scaling=None");
    AddUserFont("Logo", "120");
    // Kanji has an empty table over a double-byte code page and can't be modified; Signs has a
    // table and can.
    GetDriver().GetCustomCharacterSets().Add(CustomCharacterSet("Kanji", 932, {}));
    GetDriver().GetCustomCharacterSets().Add(CustomCharacterSet("Signs", 1253, {0, 0x2122}));
    RunFonts([&](Dialog& page) {
        Edit(page, "Logo", [](Dialog& dialog) {
            EXPECT_TRUE(dialog.IsChecked(IDC_USER_FONT_BITMAP));
            EXPECT_FALSE(dialog.IsEnabled(IDC_USER_FONT_SCALABLE));
            dialog.Select(IDC_USER_FONT_CHARACTER_SET, "Kanji");
            EXPECT_FALSE(dialog.IsEnabled(IDC_USER_FONT_MODIFY));
            dialog.Select(IDC_USER_FONT_CHARACTER_SET, "Signs");
            EXPECT_TRUE(dialog.IsEnabled(IDC_USER_FONT_MODIFY));
            dialog.Ok();
        });
        page.Ok();
    });
    const OptionalFont font = GetStored("Logo");
    // A custom set is stored with code page 0. Its base goes to sourceCodePage, and entry 1 of the
    // table is the second value given above.
    EXPECT_EQ(font.codePage, 0);
    EXPECT_EQ(font.sourceCodePage, 1253);
    EXPECT_EQ(font.encodingTable.GetAt(1), 0x2122);
}

TEST_F(OptionalFonts, AScreenFontThatLacksTheScriptIsReplaced) {
    AddUserFont("Logo").screenFont = "Not installed";
    RunFonts([&](Dialog& page) {
        Edit(page, "Logo", [](Dialog& dialog) {
            // A screen font that isn't installed is shown as it is; only a change of script has it
            // replaced.
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_SCREEN_FONT), "Not installed");
            dialog.Select(IDC_USER_FONT_CHARACTER_SET, "Greek");
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_SCREEN_FONT), "Arial");
        });
    });
}

TEST_F(OptionalFonts, TheScreenFontDialogFallsBackAndCanInsistOnAChoice) {
    // FW_LIGHT is not a style of the dialog, so it falls back to normal weight, while italic is
    // kept.
    ScreenFontSelect choice{.hideCancel = true,
                            .kindFilter = FontEnumerator::kOnlyTrueType,
                            .orientationFilter = FontEnumerator::kHorizontal,
                            .charsets = {ANSI_CHARSET},
                            .face = "Liberation Mono",
                            .weight = FW_LIGHT,
                            .italic = true};
    ui.ExpectDialog([](Dialog& dialog) {
        EXPECT_FALSE(dialog.IsVisible(IDCANCEL));
        // With Cancel hidden this command must not close the dialog, or the next lines would have
        // nothing to work on.
        SendMessageW(dialog.GetWindow(), WM_COMMAND, IDCANCEL, 0);  // As Escape does.
        dialog.Type(IDC_FONT_WIDTH, "120 %");
        dialog.Ok();
    });
    EXPECT_TRUE(RunDisplayFontDialog(UPage(GetDriver(), nullptr), choice));
    EXPECT_EQ(choice.weight, u32{FW_NORMAL});
    EXPECT_TRUE(choice.italic);
    EXPECT_FLOAT_EQ(choice.width, 1.2f);
}

TEST_F(OptionalFonts, AnotherLanguageGetsFileNamesModulesAndItsCommand) {
    FileSystemDriver other;
    RunFontsOf(other, [&](Dialog& page) {
        Open(page, IDM_FONTS_ADD_OPTIONAL, [&](Dialog& dialog) {
            // Each offered font brings its own file name, ID and module, so choosing another
            // changes all three.
            dialog.Select(IDC_OPTIONAL_FONTS, "Tarnwick Sans");
            EXPECT_TRUE(GetDetails(dialog).EndsWith("File name: SANS|Font ID: SA0|Stored in: Flash"));
            dialog.Select(IDC_OPTIONAL_FONTS, "Tarnwick Serif");
            EXPECT_TRUE(GetDetails(dialog).EndsWith("Stored in: Card"));
            Click(dialog, IDC_OPTIONAL_LOCATION, [](Dialog& storage) {
                EXPECT_EQ(storage.GetText(IDC_STORAGE_PATH), "/fonts/SERIF");
                storage.Fill(IDC_STORAGE_NAME, "ROMAN");
                storage.Select(IDC_STORAGE_LOCATION, "Flash");
                storage.Ok();
            });
            dialog.Ok();
        });
        EXPECT_TRUE(GetDetails(page).EndsWith("File name: ROMAN|Font ID: SB0|Stored in: Flash"));

        Open(page, IDM_FONTS_ADD_USER_DEFINED, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_USER_FONT_LOCATION), "Card");
            dialog.Fill(IDC_USER_FONT_NAME, "Logo");
            // A name without an ID or a file name is incomplete. Then ValidateUserFont refuses the
            // question mark in what?, and at last logo is enough without an ID.
            ExpectMessage(IDS_USER_FONT_INCOMPLETE);
            EXPECT_FALSE(dialog.TryOk());
            dialog.Fill(IDC_USER_FONT_FILE_NAME, "what?");
            ui.ExpectMessage("Invalid Font ID");
            EXPECT_FALSE(dialog.TryOk());
            dialog.Fill(IDC_USER_FONT_FILE_NAME, "logo");
            dialog.Select(IDC_USER_FONT_LOCATION, "Flash");
            EXPECT_EQ(dialog.AnswerCommand(IDC_USER_FONT_LOCATION, CBN_SELCHANGE), FALSE) << "taken";
            dialog.Ok();
        });
        EXPECT_GE(GetDetails(page).Find("File name: LOGO|Font ID: |Stored in: Flash"), 0);

        // OnFontsPageCommand counts its calls, so 1 shows that the menu reached it once.
        Choose(page, IDC_FONTS_TOOLS_MENU, IDM_FONTS_MODEL_COMMAND);
        EXPECT_EQ(other.commandsRun, 1);
    });
}

}  // namespace
