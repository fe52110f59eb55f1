#include "core/fontui/settings/encoding.h"

#include "core/fontui/settings/encoding_description.h"
#include "core/fontui/settings/encoding_properties.h"
#include "core/library/drawing.h"
#include "core/ui/controls/drag_list.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "host/stand_ins/demo.h"
#include "resources/encoding_ids.h"
#include "resources/encoding_properties_ids.h"
#include "stored_font_values.h"
#include "support/page_fixture.h"

namespace {

using namespace std::literals;

constexpr const char* kOrderKey = "Settings:Fonts/Encoding";
constexpr const char* kWidthsKey = "UserSettings:Font Encoding/Column Widths";

class Encoding : public PageTest {
protected:
    void SetUp() override {
        UsePrinter(model
                       .Put("Encodings.d",
                            "[DPL]\n850.Classes=Bitmap\n437.Classes=Bitmap\n1252.Classes=Bitmap\nJIS.Classes=Bitmap\n"
                            "ISO-8859-12.Description=finish  and   Sami\nOdd.Description=Westernmost signs\n")
                       .Install());
        UseDemoFonts(rendering);
    }
    void TearDown() override { CloseDriver(); }

    void Choose(Dialog& sheet, int row, int command) {
        sheet.SelectIndex(IDC_ENCODING_LIST, row);
        ui.ExpectMenu(command);
        sheet.RightClick(IDC_ENCODING_LIST);
    }
    std::vector<int> GetEnabledCommands(Dialog& sheet, const std::vector<int>& selection) {
        std::vector<int> enabled;
        sheet.SelectIndexes(IDC_ENCODING_LIST, selection);
        ui.ExpectMenu([&](Menu& menu) {
            enabled = menu.GetCommands();
            std::erase_if(enabled, [&](int command) { return !menu.IsEnabled(command); });
        });
        sheet.RightClick(IDC_ENCODING_LIST);
        return enabled;
    }
    void ShowProperties(const OString& name, Script script) {
        const UPage parent(GetDriver(), nullptr);
        ui.ExpectDialog(std::move(script));
        ShowEncodingProperties(parent, {name, "Its description"});
    }

    RenderingStandIn rendering;
    CustomModel model{kDesktopModel};
};

TEST_F(Encoding, StoresAChangedOrderUntilTheDefaultIsRestored) {
    RunPage(GetEncodingPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetItems(IDC_ENCODING_LIST), (Texts{"850", "437", "1252", "JIS"}));
        Choose(sheet, 0, IDM_ENCODING_TO_BOTTOM);
        Choose(sheet, 1, IDM_ENCODING_UP);
        EXPECT_EQ(sheet.GetRow(IDC_ENCODING_LIST, 0), (Texts{"1252", "Western (ANSI)"}));
        sheet.Click(IDC_ENCODING_BY_ORDER);
        ListView_SetColumnWidth(sheet.GetItem(IDC_ENCODING_LIST), 0, 91);
        sheet.Ok();
    });
    EXPECT_EQ(ReadStoredFontValues(GetSettings()),
              (StoredValues{{"Encoding", StoredText(REG_MULTI_SZ, L"1252\000437\000JIS\000850\000"s)},
                            {"Code Page Select Logic", {REG_BINARY, "\1\0\0\0"s}}}));
    EXPECT_EQ((GetSettings().GetRecord<std::array<u32, 2>>(kWidthsKey)), (std::array<u32, 2>{91, 200}));

    RunPage(GetEncodingPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetItems(IDC_ENCODING_LIST), (Texts{"1252", "437", "JIS", "850"}));
        EXPECT_TRUE(sheet.IsChecked(IDC_ENCODING_BY_ORDER));
        EXPECT_EQ(ListView_GetColumnWidth(sheet.GetItem(IDC_ENCODING_LIST), 0), 91);
        sheet.Click(IDC_ENCODING_RESTORE);
        EXPECT_TRUE(sheet.IsChecked(IDC_ENCODING_BY_CHARACTER_SET));
        sheet.Ok();
    });
    EXPECT_EQ(ReadStoredFontValues(GetSettings()),
              (StoredValues{{"Code Page Select Logic", {REG_BINARY, "\0\0\0\0"s}}}));
}

TEST_F(Encoding, AnOrderThatEndsAsItBeganIsNotStored) {
    RunPage(GetEncodingPage(), [&](Dialog& sheet) {
        Choose(sheet, 0, IDM_ENCODING_DOWN);
        Choose(sheet, 1, IDM_ENCODING_TO_TOP);
        sheet.Ok();
    });
    EXPECT_FALSE(ReadStoredFontValues(GetSettings()).contains("Encoding"));
}

TEST_F(Encoding, AStoredOrderIsFittedToTheModel) {
    GetSettings().SetStringList(kOrderKey, {"Gone", "jis", "1252"});
    RunPage(GetEncodingPage(), [&](Dialog& sheet) { sheet.Ok(); });
    StringArray stored;
    GetSettings().GetStringList(kOrderKey, stored);
    EXPECT_EQ(stored.Join(" "), "jis 1252 850 437");
}

TEST_F(Encoding, TheMenuOffersWhatTheRowCanDo) {
    RunPage(GetEncodingPage(), [&](Dialog& sheet) {
        EXPECT_EQ(GetEnabledCommands(sheet, {}), std::vector<int>{});
        EXPECT_EQ(GetEnabledCommands(sheet, {0}), (std::vector{40016, 40019, 40020}));
        EXPECT_EQ(GetEnabledCommands(sheet, {3}), (std::vector{40016, 40017, 40018}));
    });
}

TEST_F(Encoding, ARestrictedUserCanOnlyLook) {
    GetSettings().SetStringList(kOrderKey, {"Gone", "437"});
    const StoredValues before = ReadStoredFontValues(GetSettings());
    RestrictUser();
    RunPage(GetEncodingPage(), [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector{IDC_ENCODING_LIST});
        EXPECT_EQ(GetEnabledCommands(sheet, {1}), std::vector{IDM_ENCODING_PROPERTIES});
        auto& list = static_cast<UDragList&>(*UControl::FromWindow(sheet.GetItem(IDC_ENCODING_LIST)));
        NMHDR beginDrag{list.GetWindow(), IDC_ENCODING_LIST, LVN_BEGINDRAG};
        list.OnNotify(&beginDrag);
        EXPECT_FALSE(list.IsDragging());
        sheet.Ok();
    });
    EXPECT_EQ(ReadStoredFontValues(GetSettings()), before);
    EXPECT_EQ(GetSettings().GetValueSize(kWidthsKey), 8);
}

TEST_F(Encoding, Descriptions) {
    const UPage page(GetDriver(), nullptr);
    const std::pair<const char*, const char*> kCases[] = {
        {"866", "Russian (OEM)"},
        {"932", "Japanese (ANSI, ShiftJIS)"},
        {"iso-8859-15", "Western (ISO)"},
        {"ISO-21", "German (7-bit)"},
        {"utf-16", "UTF-16 (Unicode)"},
        {"JIS", "Japanese (JIS)"},
        {"ISO-8859-12", "Finnish and Sami"},
        {"Odd", "Westernmost signs"},
        {"1252x", ""},
        {"4294968548", ""},
        {"ISO-", ""},
    };
    for (const auto& [name, description] : kCases) EXPECT_EQ(DescribeEncoding(page, name), description) << name;
}

// The font's name lies at 6 and the table at 16.
ByteBuffer MakeAnswer(const char* fontName, std::optional<int> lastCode) {
    struct {
        u16 unread = 0;
        u16 fontNameOffset = 6;
        u16 tableOffset = 0;
        char fontName[10] = {};
        u16 table[256] = {};
    } answer;
    OString(fontName).CopyTo(answer.fontName);
    if (lastCode) {
        answer.tableOffset = 16;
        for (int code = 0; code < 256; ++code) answer.table[code] = code <= *lastCode ? code : code % 2 * 0xFFFD;
    }
    return ByteBuffer(AsBytes(answer));
}

TEST_F(Encoding, ADoubleClickShowsTheProperties) {
    RunPage(GetEncodingPage(), [&](Dialog& sheet) {
        sheet.SelectIndex(IDC_ENCODING_LIST, 1);
        ui.ExpectDialog([&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_ENCODING_NAME), "437");
            EXPECT_EQ(dialog.GetText(IDC_ENCODING_DESCRIPTION), "Western (OEM)");
            EXPECT_EQ(dialog.GetText(IDC_ENCODING_FONT), "CP437");
            dialog.Screenshot("Encoding Properties of 437");
            dialog.Ok();
        });
        sheet.DoubleClick(IDC_ENCODING_LIST);
    });
    EXPECT_EQ(ToText(rendering.GetEscapes(EscapeCode::kGetEncodingTable).back().input), "437\0"s);
    EXPECT_EQ(rendering.GetOpenContextCount(), 0);
}

TEST_F(Encoding, ThePropertiesShrinkToWhatThereIsToShow) {
    const struct {
        ByteBuffer answer;
        bool showsFont;
        std::optional<int> gridRows;  // With the header; 0 for the template's empty grid.
    } kCases[] = {
        {MakeAnswer("Latin", 255), true, 15}, {MakeAnswer("~Latin", 160), false, 10}, {MakeAnswer("", 40), false, 7},
        {MakeAnswer("Latin", {}), true, {}},  {MakeAnswer("~", {}), false, {}},       {{}, true, 0},
    };
    int rowHeight = 0;
    for (const auto& test : kCases) {
        const OString title = "Encoding Properties " + OString::FromInt(static_cast<int>(&test - kCases));
        SCOPED_TRACE(title);
        rendering.SetAnswer(EscapeCode::kGetEncodingTable, test.answer);
        ShowProperties("Any", [&](Dialog& dialog) {
            dialog.Screenshot(title);
            EXPECT_EQ(dialog.IsVisible(IDC_ENCODING_FONT), test.showsFont);
            EXPECT_EQ(dialog.IsVisible(IDC_ENCODING_GRID), test.gridRows.has_value());
            const auto boundsOf = [&](int id) { return GetRectInParent(dialog.GetItem(id)); };
            if (test.gridRows > 0) {
                const int height = GetHeight(boundsOf(IDC_ENCODING_GRID));
                if (!rowHeight) rowHeight = height / *test.gridRows;
                EXPECT_EQ(height, rowHeight * *test.gridRows);
            }

            // The buttons follow the lowest frame, inside the dialog.
            RECT client;
            GetClientRect(dialog.GetWindow(), &client);
            const RECT frame = boundsOf(test.gridRows ? IDC_ENCODING_GRID_FRAME : IDC_ENCODING_FIELDS_FRAME);
            const RECT ok = boundsOf(IDOK);
            EXPECT_GT(ok.top, frame.bottom);
            EXPECT_LT(ok.top - frame.bottom, GetHeight(ok));
            EXPECT_LT(ok.bottom, client.bottom);
            EXPECT_LT(client.bottom - ok.bottom, GetHeight(ok));
        });
    }
}

TEST(EncodingTable, IsReadOnlyWithinTheAnswer) {
    const ByteBuffer whole = MakeAnswer("Latin", 255);
    const auto readFirst = [&](size_t size) { return ReadEncodingTable(GuardedBuffer(Bytes(whole).first(size))); };
    EXPECT_EQ(readFirst(whole.size()).characters.GetAt(255), 255);
    EXPECT_TRUE(readFirst(whole.size() - 1).characters.IsEmpty());
    EXPECT_EQ(readFirst(8).fontName, "La");
    EXPECT_EQ(readFirst(6).fontName, "");
    EXPECT_EQ(readFirst(3).fontName, "");
}

}  // namespace
