#include "core/model/devmode/devmode_layout.h"
#include "host/stand_ins/driver16_stand_in.h"
#include "host/stand_ins/stand_ins.h"
#include "resources/page_setup_ids.h"
#include "resources/tools_ids.h"
#include "support/test_devmode.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"
#include "system/driver_directory.h"

namespace {

using Messages = std::vector<Driver16StandIn::Message>;
// The request comes first and the end last. An OK that hands back a DEVMODE has {2, TRUE} between
// them; a cancelled sheet has nothing there.
constexpr Driver16StandIn::Message kRequest{1, 0}, kEndedWithOk{3, IDOK}, kCancelled{3, IDCANCEL};

// To a page of the library's sheet that stands for one of the 16-bit sheet.
constexpr UINT kShowLibrarySheet = WM_USER + 2;
constexpr UINT kPrintTestPage = WM_USER + 3;

class Bridge : public testing::Test {
protected:
    // Gives the messages that the channel got.
    Messages Serve(const char* channelId = Driver16StandIn::kChannelId) {
        library.Call("X16_DocumentProperties", HWND{}, HINSTANCE{}, channelId, 0);
        UiDriver::Settle();
        // Taking the list also empties it, so a test that serves several times sees only the
        // messages of the latest call.
        return std::exchange(driver16.messages, {});
    }

    // Has the 16-bit side ask for a printer whose sheets open on the About page.
    void UseAboutAsDefault() {
        // The model is kept with the printer that is installed from it and is declared before it,
        // so the printer is destroyed first.
        model.emplace(kDesktopModel);
        driver16.printerName =
            otherPrinter.emplace(model->Set("OEM", "About.Default=true").Install(library.GetPath())).GetName();
    }

    void AskForProperties() {
        driver16.properties = driver16.editsDefaults = true;
        driver16.onSheetOpened = [this] { ui.Adopt(driver16.GetSheet()); };
    }

    UiDriver ui;
    DriverDirectory library{"system"};
    RenderingStandIn rendering{library.GetModule()};
    ModelPrinter printer{kDesktopModel};
    Driver16StandIn driver16{printer.GetName()};
    std::optional<CustomModel> model;
    std::optional<TestPrinter> otherPrinter;
};

TEST_F(Bridge, TheShadowCycleCarriesAChangeToAnotherClient) {
    MonitorStandIn monitor;
    ASSERT_TRUE(monitor.InstallIn(library.GetPath()));
    const TestPrinter first(RemoteOptionsFor("one")), second(RemoteOptionsFor("two"));
    library.Call("X16_CreateShadow", first.GetName().GetNarrow());
    first.GetKey().SetDword("Settings:Speed", 6);
    library.Call("X16_CommitShadow", first.GetName().GetNarrow());
    // The commit has sent the 6 away from the first printer, but the second client has nothing
    // until a shadow is created for it.
    EXPECT_FALSE(second.GetKey().GetDword("Settings:Speed"));
    library.Call("X16_CreateShadow", second.GetName().GetNarrow());
    EXPECT_EQ(second.GetKey().GetDword("Settings:Speed"), 6u);

    monitor.requests.clear();
    // Without a printer's name the monitor is not even asked.
    for (const char* name : {"X16_CreateShadow", "X16_CommitShadow"}) library.Call(name, nullptr);
    EXPECT_TRUE(monitor.requests.empty());
}

TEST_F(Bridge, WithoutAChannelOrAPrinterNoSheetOpens) {
    // On a channel that does not exist, or without one, there is nobody to ask, so no message
    // arrives. With an unknown printer the request is made and then answered with a cancel. No
    // sheet is expected in any of these, so one that opened would fail the test.
    EXPECT_EQ(Serve("Another Channel"), Messages{});
    EXPECT_EQ(Serve(nullptr), Messages{});
    driver16.printerName = "No Such Printer";
    EXPECT_EQ(Serve(), (Messages{kRequest, kCancelled}));
}

TEST_F(Bridge, ASheetTakesTheAnsiDevModeAndHandsBackTheWideOne) {
    DevModeRef original = printer.MakeDefault();
    original.SetCopies(5);
    const ByteBuffer whole = ToAnsiBytes(original);
    const ByteBuffer cutShort(Bytes(whole).first(whole.size() - 1));
    driver16.editsDefaults = true;

    // Only the whole DEVMODE brings its 5 copies along. One that lacks its last byte counts as
    // none, just like the empty one, and the sheet starts from the default of 1.
    for (const auto& [incoming, copies] : {std::pair(whole, 5), {cutShort, 1}, {ByteBuffer(), 1}}) {
        driver16.devMode = incoming;
        // Without this, a default stored by the OK of the round before could bring its 5 copies
        // into a round that expects 1.
        printer.GetKey().Delete("DATA:Default DevMode", false);
        ui.ExpectDialog([&](Dialog& sheet) {
            EXPECT_EQ(GetParent(sheet.GetWindow()), driver16.GetOwner());
            EXPECT_GE(sheet.GetCaption().Find(printer.GetName()), 0);
            sheet.Check(IDC_SETUP_LANDSCAPE);
            sheet.Ok();
        });
        EXPECT_EQ(Serve(), (Messages{kRequest, {2, TRUE}, kEndedWithOk}));
        const ByteBuffer edited = driver16.GetEditedDevMode();
        // The wide DEVMODE has 220 public bytes, and 1280 of the driver's own follow.
        ASSERT_EQ(edited.size(), 1500);
        EXPECT_EQ(AsWholeDevMode<DEVMODEW>(edited)->dmCopies, copies);
        EXPECT_EQ(AsWholeDevMode<DEVMODEW>(edited)->dmOrientation, DMORIENT_LANDSCAPE);
    }
}

TEST_F(Bridge, TheChannelAndAOneShotRequestChooseThePages) {
    UseAboutAsDefault();
    // Without a request the two flags of the channel choose the pages. The requests 1 and 4 bring
    // their own short lists and open on the first page of them, although the model's default is
    // About; with 0 and 9 that default holds.
    const struct {
        bool editsDefaults, advancedSetup;
        u32 request;
        Texts pages;
        OString first;
    } cases[] = {
        {false, false, 0, {"Page Setup", "Graphics", "Stock", "Options", "About"}, "About"},
        {true, true, 9, {"Graphics", "Fonts", "Tools", "Stock", "Options", "About"}, "About"},
        {false, false, 1, {"Fonts", "Tools", "About"}, "Fonts"},
        {true, false, 4, {"Cache Settings", "Cache Contents", "About"}, "Cache Settings"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.request);
        driver16.editsDefaults = expected.editsDefaults;
        driver16.advancedSetup = expected.advancedSetup;
        if (expected.request) otherPrinter->GetKey().SetDword("DATA:QN Message", expected.request);
        ui.ExpectDialog([&](Dialog& sheet) {
            EXPECT_EQ(sheet.GetPageTitles(), expected.pages);
            EXPECT_EQ(sheet.GetPageTitle(), expected.first);
        });
        EXPECT_EQ(Serve(), (Messages{kRequest, kCancelled}));
        // The sheet has used the request up, so the next one opens as usual.
        EXPECT_FALSE(otherPrinter->GetKey().GetDword("DATA:QN Message"));
    }
}

// Only here do Page Setup and Tools share a sheet.
TEST_F(Bridge, PageSetupFollowsTheDriverSettingsEvenWhenTheyAreCancelled) {
    driver16.editsDefaults = true;
    ui.ExpectDialog([&](Dialog& sheet) {
        // A row that the page did not write shows whether it has filled its list anew.
        const HWND stocks = GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet.GetWindow()), IDC_SETUP_STOCK);
        // The index 1 says that the list had one row before. With the stale one it has two, so the
        // count of 1 at the end can only come from a list that was filled again.
        ASSERT_EQ(SendMessageW(stocks, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Stale")), 1);
        sheet.OpenPage("Tools");
        // Expected before the click, because the click does not return until the settings are
        // closed.
        ui.ExpectDialog([](Dialog& settings) { settings.Cancel(); });
        sheet.Click(IDC_TOOLS_DRIVER_SETTINGS);
        EXPECT_EQ(SendMessageW(stocks, CB_GETCOUNT, 0, 0), 1);
    });
    EXPECT_EQ(Serve(), (Messages{kRequest, kCancelled}));
}

TEST_F(Bridge, ThePropertiesSheetsTakeTurnsAsIfTheyWereOne) {
    AskForProperties();
    const auto isInFront = [](HWND front, HWND back) {
        return IsWindowVisible(front) && IsWindowEnabled(front) && !IsWindowVisible(back) && !IsWindowEnabled(back);
    };
    // Runs while the 16-bit sheet is in front and the library's is hidden. Both messages go to the
    // current page of the hidden sheet and are handled before the next line runs, so the test page
    // is printed before the sheets change places.
    driver16.onSheetInFront = [&](HWND librarySheet) {
        EXPECT_TRUE(isInFront(driver16.GetSheet(), librarySheet));
        EXPECT_TRUE(GetPropW(driver16.GetSheet(), L"X16:Initialized"));
        SendMessageW(PropSheet_GetCurrentPageHwnd(librarySheet), kPrintTestPage, 0, 0);
        SendMessageW(PropSheet_GetCurrentPageHwnd(librarySheet), kShowLibrarySheet, 0, 0);
    };
    ui.ExpectDialog([&](Dialog& sheet) {
        const HWND sibling = driver16.GetSheet();
        EXPECT_TRUE(isInFront(sheet.GetWindow(), sibling));
        EXPECT_EQ(GetParent(sheet.GetWindow()), driver16.GetOwner());
        EXPECT_EQ(sheet.GetPageTitles(), Texts(driver16.tabs.begin(), driver16.tabs.end()));
        EXPECT_EQ(sheet.GetPageTitle(), "About");

        // An apply that the 16-bit sheet passes on does not come back to it.
        SetPropW(sibling, L"X16:Applying", sibling);
        PropSheet_Apply(sheet.GetWindow());
        RemovePropW(sibling, L"X16:Applying");
        EXPECT_EQ(driver16.applies, 0);
        // With the mark gone, the same call is passed on to the 16-bit sheet, once.
        PropSheet_Apply(sheet.GetWindow());
        EXPECT_EQ(driver16.applies, 1);

        // The second tab belongs to the 16-bit sheet. Choosing it hides the library's sheet and
        // shows the other one at the same place with Details selected, so the user sees one
        // window.
        PropSheet_SetCurSel(sheet.GetWindow(), nullptr, 1);
        EXPECT_TRUE(isInFront(sibling, sheet.GetWindow()));
        EXPECT_EQ(Dialog(sibling).GetPageTitle(), "Details");
        RECT own, other;
        GetWindowRect(sheet.GetWindow(), &own);
        GetWindowRect(sibling, &other);
        EXPECT_EQ(std::pair(own.left, own.top), std::pair(other.left, other.top));
        PropSheet_PressButton(sheet.GetWindow(), PSBTN_CANCEL);
    });
    // The sheet was left with Cancel, yet for the properties the channel is told OK.
    EXPECT_EQ(Serve().back(), kEndedWithOk);
    EXPECT_EQ(driver16.closes, 1);
    ASSERT_EQ(rendering.jobs.size(), 1);
    EXPECT_EQ(rendering.jobs[0].name, "Printer Test");

    // The names read from the 16-bit sheet are stored with the printer, where a later sheet finds
    // them, as the next test shows.
    StringArray learned;
    printer.GetKey().GetStringList("MODEL:X16/Tab Names", learned);
    EXPECT_EQ(Texts(learned.begin(), learned.end()), (Texts{"General", "Details", "Color Management"}));
}

TEST_F(Bridge, StoredTabNamesAreUsedAndThePropertiesCanOpenOnAbout) {
    UseAboutAsDefault();
    AskForProperties();
    otherPrinter->GetKey().SetStringList("MODEL:X16/Tab Names", {"Allgemein", "Einzelheiten"});
    ui.ExpectDialog([&](Dialog& sheet) {
        const Texts titles = sheet.GetPageTitles();
        // The stored names replace those of the first two tabs, and the number of tabs stays that
        // of the 16-bit sheet.
        EXPECT_EQ(Texts(titles.begin(), titles.begin() + 2), (Texts{"Allgemein", "Einzelheiten"}));
        EXPECT_EQ(titles.size(), driver16.tabs.GetSize());
        EXPECT_EQ(sheet.GetPageTitle(), "About");
    });
    EXPECT_EQ(Serve().back(), kEndedWithOk);
    EXPECT_EQ(driver16.closes, 1);
}

TEST_F(Bridge, ASheetWithFewTabsIsNoSiblingAndAQuitEndsTheWait) {
    AskForProperties();
    // With a single page the 16-bit sheet is not taken for a sibling. The library's sheet then has
    // no parent, and the request 4 gives it the cache pages instead of the shared tabs.
    driver16.ownPages = {"General"};
    printer.GetKey().SetDword("DATA:QN Message", 4);
    driver16.onSheetOpened = [this] {
        ui.Adopt(driver16.GetSheet());
        PostQuitMessage(0);
    };
    ui.ExpectDialog([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetPageTitles(), (Texts{"Cache Settings", "Cache Contents", "About"}));
        EXPECT_FALSE(GetParent(sheet.GetWindow()));
    });
    EXPECT_EQ(Serve().back(), kEndedWithOk);
}

TEST_F(Bridge, TheLibrarysSheetStaysInViewWhenItCannotFindItsSibling) {
    AskForProperties();
    driver16.onSheetOpened = [this] {
        // The new title still begins with the printer's name, so it takes more than that beginning
        // to recognise the sibling.
        SetWindowTextW(ui.Adopt(driver16.GetSheet()).GetWindow(), (printer.GetName() + ", titled otherwise").GetWide());
    };
    ui.ExpectDialog([](Dialog& sheet) { EXPECT_EQ(sheet.GetPageTitle(), "General"); });
    EXPECT_EQ(Serve().back(), kEndedWithOk);
}

}  // namespace
