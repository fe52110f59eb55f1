#include "core/fontui/font_queries.h"
#include "core/fontui/fonts_fixture.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/fonts/rfid_data_font.h"
#include "host/stand_ins/demo.h"
#include "resources/mapping_dialogs_ids.h"

namespace {

using Status = DownloadedFont::Status;
using Commands = std::vector<int>;

class Fonts : public FontsTest {
protected:
    DownloadedFont& AddDownloaded(const OString& face, const OString& id, Status status = Status::kDownloaded) {
        DownloadedFont& font = *GetDriver().GetDownloadedFonts().Add(
            DownloadedFont{.type = FontType::kTrueType, .status = status, .faceName = face});
        font.SetFullName(face);
        font.SetFileId(id);
        return font;
    }

    template <typename Font>
    Font& AddDataFont(const OString& name) {
        auto font = std::make_unique<Font>();
        font->SetName(name);
        return static_cast<Font&>(*GetDriver().GetDataFonts().Add(std::move(font)));
    }

    void AddOneOfEachKind() {
        DownloadedFont& bitmap = AddDownloaded("Bitmap", "120", Status::kMissing);
        bitmap.type = FontType::kBitmap;
        bitmap.pointSize = 125;
        bitmap.scaleFactor = 0x18000;
        bitmap.info.dataSize = 4711;
        bitmap.SetFileName("BITS");
        AddDataFont<BarCodeDataFont>("carton").SetSymbology(Symbology::kCode128);
        RfidDataFont& tag = AddDataFont<RfidDataFont>("Tag");
        tag.SetTagType(RfidTagType::kEpcGen2Class1, GetDriver().GetModel());
        tag.SetCodePage(CP_UTF8);
        AddSubstitution("Verdana", "DPL - Font 1").horizontalRatio = 0.875f;
        AddAlias("Address", "Smooth").nominalWidth = 1.5f;
        OptionalFont& own = AddUserFont("Logo");
        own.description = "Our own";
        own.provider = "Us";
        own.characterSet = "Western";
        own.weight = FW_BOLD;
    }
};

TEST_F(Fonts, ListsAndDescribesEveryKind) {
    UseDemoFonts(rendering);
    rendering.deviceFonts = {{.faceName = "DPL - Font 1"},
                             {.faceName = "Soft*", .isBitmap = false},
                             {.faceName = "Not resident", .kind = 2}};
    AddOneOfEachKind();
    RunFonts([&](Dialog& page) {
        EXPECT_EQ(GetDetails(page), "Fonts listed: 6");
        Choose(page, IDC_FONTS_VIEW_MENU, IDM_FONTS_SHOW_RESIDENT);
        EXPECT_EQ(GetRows(page), (Rows{{"Address", "Alias", "Smooth"},
                                       {"Bitmap 12.5 (150%)", "Downloaded", "Not in the printer"},
                                       {"carton", "Bar Code", "Code 128"},
                                       {"Font 1", "Resident", "Bitmap"},
                                       {"Logo", "Optional", "Our own"},
                                       {"Soft*", "Resident", "Scalable"},
                                       {"Tag", "RFID", "EPC Gen 2 Class 1"},
                                       {"Verdana", "Substitution", "Font 1"}}));
        const char* const details[] = {
            "Type: Alias|Stands for: Smooth|Listed as: Bitmap|Nominal width: 150%|Horizontal scale: 100%|"
            "Vertical scale: 100%",
            "Type: Downloaded Bitmap|Font ID: 120|File name: BITS|Size in bytes: 4711",
            "Type: Bar Code|Symbology: Code 128|Narrow bar: 16.7 mils|Character set: Western|Code page: 1252",
            "Type: Resident Bitmap",
            "Type: Optional|Provider: Us|Description: Our own|Format: Scalable|Script: Western|Font ID: S50|"
            "Screen font: Arial Bold|Nominal width: 100%|Horizontal scale: 100%|Vertical scale: 100%",
            "Type: Downloaded Scalable",
            "Type: RFID|Tag type: EPC Gen 2 Class 1|Character set: Unicode|Code page: UTF-8",
            "Type: Substitution|Printed with: DPL - Font 1|Horizontal scale: 87.5%|Vertical scale: 100%",
        };
        for (int row = 0; row < std::ssize(details); ++row) {
            page.SelectIndex(IDC_FONTS_LIST, row);
            EXPECT_EQ(GetDetails(page), details[row]);
        }
        page.SelectIndex(IDC_FONTS_LIST, 4);
        page.Screenshot("Fonts of every kind");
        page.SelectIndexes(IDC_FONTS_LIST, {0, 2});
        EXPECT_EQ(GetDetails(page), "Fonts selected: 2");
        EXPECT_FALSE(page.CanApply());
    });
    EXPECT_EQ(rendering.GetOpenContextCount(), 0);
}

TEST_F(Fonts, ABitmapFontIsNamedWithItsSizeAndAnyScale) {
    const struct {
        const char* face;
        u16 pointSize;
        u32 scaleFactor;
    } fonts[] = {{"A", 120, 0x10000}, {"B", 100, 0xC0000000}};
    for (const auto& [face, pointSize, scaleFactor] : fonts) {
        DownloadedFont& font = AddDownloaded(face, face);
        font.type = FontType::kBitmap;
        font.pointSize = pointSize;
        font.scaleFactor = scaleFactor;
    }
    RunFonts([&](Dialog& page) { EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"A 12", "B 10 (4915200%)"})); });
}

TEST_F(Fonts, SelectingManyRowsRefreshesOnlyAfterTheLast) {
    for (const char* name : {"a", "b", "c"}) AddAlias(name, "Smooth");
    RunFonts([&](Dialog& page) {
        ListView_SetItemState(page.GetItem(IDC_FONTS_LIST), -1, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(GetDetails(page), "Fonts listed: 3");
        UiDriver::Settle();
        EXPECT_EQ(GetDetails(page), "Fonts selected: 3");
    });
}

TEST_F(Fonts, RemembersItsOrderAndWhatItShows) {
    AddAlias("b", "Smooth");
    AddAlias("C", "Smooth");
    AddSubstitution("a", "Smooth");
    AddUserFont("d");
    RunFonts([&](Dialog& page) {
        page.ClickColumn(IDC_FONTS_LIST, 0);
        EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"d", "C", "b", "a"}));
        page.ClickColumn(IDC_FONTS_LIST, 1);
        EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"b", "C", "d", "a"}));
        page.ClickColumn(IDC_FONTS_LIST, 1);
        Choose(page, IDC_FONTS_VIEW_MENU, IDM_FONTS_SHOW_OPTIONAL);
        ListView_SetColumnWidth(page.GetItem(IDC_FONTS_LIST), 1, 55);
        page.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword("UserSettings:Fonts/View Type"), 126u - 32);
    RunFonts([&](Dialog& page) {
        EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"a", "C", "b"}));
        EXPECT_EQ(ListView_GetColumnWidth(page.GetItem(IDC_FONTS_LIST), 1), 55);
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_TRUE(menu.IsChecked(IDM_FONTS_SHOW_SUBSTITUTIONS));
            EXPECT_FALSE(menu.IsChecked(IDM_FONTS_SHOW_OPTIONAL));
        });
        page.Click(IDC_FONTS_VIEW_MENU);
    });
}

TEST_F(Fonts, OffersWhatTheModelAndTheSelectionAllow) {
    UsePrinter(kDesktopModel);
    AddDownloaded("Never listed", "S50");
    AddAlias("Address", "Smooth");
    RunFonts([&](Dialog& page) {
        EXPECT_EQ(GetEnabledCommands(page, IDC_FONTS_VIEW_MENU),
                  (Commands{IDM_FONTS_SHOW_RESIDENT, IDM_FONTS_SHOW_OPTIONAL, IDM_FONTS_SHOW_BAR_CODES,
                            IDM_FONTS_SHOW_SUBSTITUTIONS}));
        Choose(page, IDC_FONTS_VIEW_MENU, IDM_FONTS_SHOW_RESIDENT);
        ASSERT_EQ(page.GetItems(IDC_FONTS_LIST), (Texts{"Address", "Font 1", "Smooth"}));

        const Commands creating{IDM_FONTS_NEW_BAR_CODE, IDM_FONTS_NEW_SUBSTITUTION};
        page.SelectIndexes(IDC_FONTS_LIST, {0, 1});
        EXPECT_EQ(GetEnabledCommands(page, IDC_FONTS_FONT_MENU), creating);
        page.Select(IDC_FONTS_LIST, "Smooth");
        EXPECT_EQ(GetEnabledCommands(page, IDC_FONTS_FONT_MENU), creating);
        page.DoubleClick(IDC_FONTS_LIST);

        page.Select(IDC_FONTS_LIST, "Address");
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_EQ(menu.GetCommands(), (Commands{IDM_FONTS_PROPERTIES, IDM_FONTS_DELETE, IDM_FONTS_NEW_BAR_CODE,
                                                    IDM_FONTS_NEW_SUBSTITUTION, IDM_FONTS_DOWNLOAD,
                                                    IDM_FONTS_ADD_OPTIONAL, IDM_FONTS_ADD_USER_DEFINED}));
            menu.Choose(IDM_FONTS_PROPERTIES);
        });
        ui.ExpectDialog([](Dialog& alias) { EXPECT_EQ(alias.GetText(IDC_MAPPING_ALIAS), "Address"); });
        page.RightClick(IDC_FONTS_LIST);
    });
}

TEST_F(Fonts, AMappingOfAKindWithoutADialogIsNotOpened) {
    FontMapping& mapping = AddSubstitution("Verdana", "Smooth");
    RunFonts([&](Dialog& page) {
        mapping.kind = FontMapping::Kind{2};  // After the row was made.
        page.Select(IDC_FONTS_LIST, "Verdana");
        page.DoubleClick(IDC_FONTS_LIST);  // A dialog would fail the test.
        Choose(page, IDC_FONTS_FONT_MENU, IDM_FONTS_PROPERTIES);
    });
}

TEST_F(Fonts, DeletesExactlyTheSelectedFontsAfterOneQuestion) {
    AddUserFont("Arial");
    AddUserFont("A*");
    AddDataFont<BarCodeDataFont>("Carton");
    AddAlias("Label", "Smooth");
    RunFonts([&](Dialog& page) { page.Ok(); });

    RunFonts([&](Dialog& page) {
        page.SelectIndexes(IDC_FONTS_LIST, {0, 2, 3});
        for (const int answer : {IDCANCEL, IDOK}) {
            EXPECT_EQ(page.GetItems(IDC_FONTS_LIST).size(), 4u);
            ui.ExpectMenu(IDM_FONTS_DELETE);
            ui.ExpectMessageBox([&](Dialog& question) {
                EXPECT_FALSE(IsWindowEnabled(page.GetWindow()));
                question.Click(answer);
            });
            page.Click(IDC_FONTS_FONT_MENU);
        }
        EXPECT_TRUE(page.CanApply());
        page.Ok();
    });
    RunFonts([&](Dialog& page) { Delete(page, "Arial"); });
    RunFonts([&](Dialog& page) { EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), Texts{"Arial"}); });
}

TEST_F(Fonts, DeletingADownloadedFontTellsThePrinterAndOutlastsCancel) {
    AddDownloaded("Present", "S50");
    AddDownloaded("Missing", "S51", Status::kMissing);
    AddDownloaded("Kept", "S52");
    RunFonts([&](Dialog& page) {
        Delete(page, "Missing");
        EXPECT_TRUE(rendering.jobs.empty());
        Delete(page, "Present");
        page.Cancel();
    });
    ASSERT_EQ(rendering.jobs.size(), 1u);
    EXPECT_EQ(rendering.jobs[0].name, "Delete Font");
    const auto sent = rendering.GetEscapes(EscapeCode::kFontCommand).at(0).As<FontInfo>();
    EXPECT_EQ(sent.command, FontCommand::kDelete);
    EXPECT_STREQ(sent.fileId, "S50");
    RunFonts([&](Dialog& page) { EXPECT_EQ(page.GetItems(IDC_FONTS_LIST), Texts{"Kept"}); });
}

TEST_F(Fonts, DownloadingAllMarksOnlyWhatWasSent) {
    AddDownloaded("Liberation Sans", "S50", Status::kMissing);
    AddDownloaded("Unsendable", "S51", Status::kMissing).type = FontType::kSpeedo;
    AddDownloaded("Liberation Mono", "S52", Status::kPending);
    RunFonts([&](Dialog& page) { Choose(page, IDC_FONTS_TOOLS_MENU, IDM_FONTS_DOWNLOAD_ALL); });
    EXPECT_EQ(rendering.jobs.size(), 1u);
    RunFonts([&](Dialog& page) {
        EXPECT_EQ(GetRows(page), (Rows{{"Liberation Mono", "Downloaded", ""},
                                       {"Liberation Sans", "Downloaded", ""},
                                       {"Unsendable", "Downloaded", "Not in the printer"}}));
    });
}

TEST_F(Fonts, ARestrictedUserLooksAndChangesNothing) {
    AddOneOfEachKind();
    GetDriver().GetOptionalFonts().Add(OptionalFont{.name = "Pack", .fontId = "SA0", .fontGroup = "Pack.pfg"});
    GetDriver().SaveSettings();
    CloseDriver();
    RestrictUser();
    const auto exportPrinterData = [&] {
        StringArray lines;
        for (const char* node : {"Settings:", "DATA:Alias Fonts", "DATA:Font Substitutions", "DATA:Optional Fonts"}) {
            EXPECT_TRUE(GetSettings().ExportRegText(node, lines)) << node;
        }
        return lines.Join("\n");
    };
    const OString before = exportPrinterData();

    RunFonts([&](Dialog& page) {
        for (const char* font : {"Address", "carton", "Logo", "Pack", "Tag", "Verdana"}) {
            SCOPED_TRACE(font);
            Edit(page, font, [](Dialog& dialog) {
                EXPECT_EQ(dialog.GetEnabledControls(), std::vector<int>());
                dialog.Ok();
            });
        }
        page.Select(IDC_FONTS_LIST, "Logo");
        EXPECT_EQ(GetEnabledCommands(page, IDC_FONTS_FONT_MENU), Commands{IDM_FONTS_PROPERTIES});
        ui.ExpectMenu([](Menu& menu) { EXPECT_EQ(menu.GetText(IDM_FONTS_PROPERTIES), "View..."); });
        page.RightClick(IDC_FONTS_LIST);
        ui.ExpectMenu([](Menu& menu) { EXPECT_FALSE(menu.IsEnabled(IDM_FONTS_DOWNLOAD_ALL)); });
        page.Click(IDC_FONTS_TOOLS_MENU);
        page.ClickColumn(IDC_FONTS_LIST, 2);
        EXPECT_FALSE(page.CanApply());
        page.Ok();
    });
    EXPECT_EQ(exportPrinterData(), before);
    EXPECT_EQ(GetSettings().GetDword("UserSettings:Fonts/Sort Column"), 3u);
}

TEST_F(Fonts, DamagedAnswersCountAsAbsent) {
    GetSettings().SetDword("UserSettings:Fonts/View Type", 127);
    rendering.SetAnswer(EscapeCode::kDescribePrinterFont, HexBytes("00000000 0100 01"));
    rendering.SetAnswer(EscapeCode::kListRfidTagTypes, HexBytes("0000000000000000 FF"));
    AddDataFont<RfidDataFont>("Tag");
    RunFonts([&](Dialog& page) { EXPECT_EQ(GetRows(page), (Rows{{"Tag", "RFID", ""}})); });
    EXPECT_TRUE(rendering.GetEscapes(EscapeCode::kDescribePrinterFont).at(0).input.empty());

    // Nine entries are announced. The first name lies outside, and the second has no terminator.
    const GuardedBuffer answer(HexBytes("0000000000000000 0900 0000  01000000 1E00 0000  02000000 1C00 0000  4142"));
    const Array<RfidTagTypeName> tagTypes = ReadRfidTagTypes(answer);
    EXPECT_EQ(tagTypes.GetSize(), 1);
    EXPECT_EQ(GetRfidTagTypeName(tagTypes, 2), "AB");
}

}  // namespace
