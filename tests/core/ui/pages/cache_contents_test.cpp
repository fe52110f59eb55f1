/*
 * Checks the page that lists the graphics and formats in a printer's cache and acts on them.
 * RenderingStandIn plays the printer's side: it answers the page's escapes, from demo data or from
 * bytes set by a test, and records requests and jobs. The page refreshes on a timer, and Poll
 * sends that timer message at once, so a changed answer shows only after a poll. Tests compare the
 * list, the details text and the last request. The fixture chooses the printer and the demo data
 * before a sheet opens.
 */
#include "core/ui/pages/cache_contents.h"

#include "core/ui/pages/cache_settings.h"
#include "host/stand_ins/demo.h"
#include "resources/cache_contents_ids.h"
#include "support/page_fixture.h"

namespace {

// The star marks a protected object; it goes when the protection is lifted.
const Texts kGraphics{"Graphic 1 *", "Graphic 2", "Graphic 3"};
const Texts kFormats{"Format 1", "Format 2"};

class CacheContents : public PageTest {
protected:
    CacheContents() {
        UsePrinter(kIndustrialModel);
        UseDemoCache(rendering);
    }
    ~CacheContents() override { CloseDriver(); }

    void Run(Script script) { RunSheet({GetCacheContentsPage(), GetCacheSettingsPage()}, std::move(script)); }

    // Spares the wait for the next second.
    static void Poll(Dialog& sheet) { SendMessageW(sheet.GetPage(), WM_TIMER, 1, 0); }

    static OString GetDetails(Dialog& sheet) {
        // Turns line breaks into bars and drops tabs, so that the details can be compared as one
        // line.
        OString text = sheet.GetText(IDC_CACHE_DETAILS);
        text.Replace("\r\n", "|");
        text.Replace("\t", "");
        return text;
    }

    // Needs at least one recorded request, as back() on an empty list is undefined.
    ByteBuffer GetLastRequest() const { return rendering.GetEscapes(EscapeCode{15034}).back().input; }

    RenderingStandIn rendering;
};

TEST_F(CacheContents, DescribesTheCacheAndItsObjects) {
    Run([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetRow(IDC_CACHE_OBJECTS, 0), (Texts{"Graphic 1 *", "12.2 K", "4", "212", "C:LOGO"}));
        // Without a selection the text sums up the cache: 18.1 K used and 45.9 K free make 64.0 K,
        // the amount that is free after a clear.
        EXPECT_EQ(GetDetails(sheet), "Memory used:18.1 K|Memory free:45.9 K|Objects:5");
        sheet.Select(IDC_CACHE_OBJECTS, "Format 1");
        EXPECT_EQ(GetDetails(sheet),
                  "Type:Format|Object:1|Location:Module C (Default)|Size:840|Protected:No|Age:1|Uses:148|ID:40D7A6B8");
        sheet.Screenshot("Cache Contents selected");
    });
}

TEST_F(CacheContents, SortsAndFiltersAroundTheSelection) {
    Run([&](Dialog& sheet) {
        sheet.Select(IDC_CACHE_OBJECTS, "Graphic 2");
        // The command is a switch: formats were shown, so choosing it hides them.
        Choose(sheet, IDC_CACHE_VIEW_MENU, IDM_CACHE_SHOW_FORMATS);
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS), kGraphics);
        Choose(sheet, IDC_CACHE_VIEW_MENU, IDM_CACHE_SORT_BY_AGE);
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS), (Texts{"Graphic 2", "Graphic 1 *", "Graphic 3"}));
        sheet.ClickColumn(IDC_CACHE_OBJECTS, 2);
        // Graphic 2 came first by age and is last after the click on column 2. The selection
        // follows the object and not the row number.
        EXPECT_EQ(sheet.GetSelectedIndexes(IDC_CACHE_OBJECTS), std::vector{2});
        sheet.ClickColumn(IDC_CACHE_OBJECTS, 0);

        // Graphics were the only kind shown. Hiding them brings the formats back, where the list
        // would otherwise be empty.
        Choose(sheet, IDC_CACHE_VIEW_MENU, IDM_CACHE_SHOW_GRAPHICS);
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS), kFormats);
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_TRUE(menu.IsChecked(IDM_CACHE_SORT_BY_OBJECT) && !menu.IsChecked(IDM_CACHE_SORT_BY_AGE));
            EXPECT_TRUE(menu.IsChecked(IDM_CACHE_SHOW_FORMATS) && !menu.IsChecked(IDM_CACHE_SHOW_GRAPHICS));
            menu.Choose(IDM_CACHE_SHOW_GRAPHICS);
        });
        sheet.RightClick(IDC_CACHE_OBJECTS);
        // The choice in the menu turned graphics on again beside the formats: 3 and 2 make 5.
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS).size(), 5);
    });
}

TEST_F(CacheContents, PrintsProtectsDeletesAndClears) {
    Run([&](Dialog& sheet) {
        ui.ExpectMenu([](Menu& menu) { EXPECT_FALSE(menu.IsEnabled(IDM_CACHE_PRINT)); });
        sheet.Click(IDC_CACHE_OBJECT_MENU);

        sheet.Select(IDC_CACHE_OBJECTS, "Graphic 1 *");
        ui.ExpectMenu([](Menu& menu) {
            // A protected object cannot be deleted, so the test lifts the protection before it
            // comes to Delete.
            EXPECT_FALSE(menu.IsEnabled(IDM_CACHE_DELETE));
            EXPECT_TRUE(menu.IsChecked(IDM_CACHE_PROTECT));
            menu.Choose(IDM_CACHE_PROTECT);
        });
        sheet.RightClick(IDC_CACHE_OBJECTS);
        // The first four bytes stay the same for one object, and the next number changes with the
        // command: 3 lifts the protection, 0 prints, 1 deletes and 2 protects.
        EXPECT_EQ(GetLastRequest(), HexBytes("7EC0315A 03000000"));
        // No Poll is sent, so the list has to refresh by itself. The object stays selected
        // although its name loses the star.
        UiDriver::WaitUntil([&] { return sheet.GetSelectedItems(IDC_CACHE_OBJECTS) == Texts{"Graphic 1"}; });

        Choose(sheet, IDC_CACHE_OBJECT_MENU, IDM_CACHE_PRINT);
        EXPECT_EQ(GetLastRequest(), HexBytes("7EC0315A 00000000"));
        Choose(sheet, IDC_CACHE_OBJECT_MENU, IDM_CACHE_DELETE);
        EXPECT_EQ(GetLastRequest(), HexBytes("7EC0315A 01000000"));
        sheet.Select(IDC_CACHE_OBJECTS, "Format 2");
        Choose(sheet, IDC_CACHE_OBJECT_MENU, IDM_CACHE_PROTECT);
        EXPECT_EQ(GetLastRequest(), HexBytes("85136F2E 02000000"));

        Choose(sheet, IDC_CACHE_TOOLS_MENU, IDM_CACHE_CLEAR);
        Poll(sheet);
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS), Texts());
        EXPECT_EQ(GetDetails(sheet), "Memory used:0 K|Memory free:64.0 K|Objects:0");
    });
    Texts jobs;
    for (const RecordedJob& job : rendering.jobs) jobs.push_back(job.name);
    // Changing the protection twice sent requests but made no job.
    EXPECT_EQ(jobs, (Texts{"Print Object", "Delete Object", "Clear Cache"}));
}

TEST_F(CacheContents, SelectsAnObjectAgainWhenItComesBack) {
    Run([&](Dialog& sheet) {
        sheet.Select(IDC_CACHE_OBJECTS, "Format 2");
        rendering.SetAnswer(EscapeCode::kGetCacheDirectory, HexBytes("0000 1000 0000 0000 00000000 00000000"));
        Poll(sheet);
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS), Texts());
        EXPECT_EQ(GetDetails(sheet), "Memory used:0 K|Memory free:0 K|Objects:0");
        UseDemoCache(rendering);
        Poll(sheet);
        // The selected object had vanished from the list in between, so the page must have
        // remembered it.
        EXPECT_EQ(sheet.GetSelectedItems(IDC_CACHE_OBJECTS), Texts{"Format 2"});
        EXPECT_TRUE(GetDetails(sheet).StartsWith("Type:Format|Object:2|"));
    });
}

TEST_F(CacheContents, PollsOnlyWhileShownAndRefillsOnlyAfterAChange) {
    Run([&](Dialog& sheet) {
        ListView_DeleteItem(sheet.GetItem(IDC_CACHE_OBJECTS), 0);  // A refill would bring it back.
        Poll(sheet);
        rendering.SetAnswer(EscapeCode::kGetCacheDirectory, HexBytes("0000 FFFF FFFF"));
        Poll(sheet);
        // Neither the unchanged answer nor the unusable one refilled the list: 5 objects less the
        // deleted row leave 4.
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS).size(), 4);

        // Taken before the switch, because GetPage would then give the window of the other page.
        const HWND page = sheet.GetPage();
        sheet.OpenPage("Cache Settings");
        // KillTimer fails when there is no such timer, which proves that the hidden page has
        // stopped its own.
        EXPECT_FALSE(KillTimer(page, 1));
    });
    Run([](Dialog& sheet) {
        // The unusable answer is still set, so a new page has nothing to show, whereas the earlier
        // one kept its old rows.
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS), Texts());
        EXPECT_EQ(GetDetails(sheet), "");
    });
}

TEST_F(CacheContents, KeepsTheColumnWidths) {
    Run([](Dialog& sheet) {
        ListView_SetColumnWidth(sheet.GetItem(IDC_CACHE_OBJECTS), 1, 99);
        sheet.Ok();
    });
    using Widths = std::array<u32, 5>;
    // Only the second width differs from the others' defaults: column 1 was set to 99 and stored
    // by Ok.
    EXPECT_EQ(GetSettings().GetRecord<Widths>("UserSettings:Cache Contents/Column Widths"),
              (Widths{80, 99, 40, 40, 120}));
    Run([](Dialog& sheet) { EXPECT_EQ(ListView_GetColumnWidth(sheet.GetItem(IDC_CACHE_OBJECTS), 1), 99); });
}

TEST_F(CacheContents, ARestrictedUserCanOnlyLook) {
    RestrictUser();
    Run([](Dialog& sheet) {
        Poll(sheet);
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS).size(), 5);
        // Not even the list is enabled, yet the poll above still fills it with 5 objects.
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector<int>());
    });
}

}  // namespace
