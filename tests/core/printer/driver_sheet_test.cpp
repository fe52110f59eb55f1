#include "core/model/devmode/devmode_ref.h"
#include "core/printer/resources/ui_resources.h"
#include "core/printer/sheet_host.h"
#include "support/test_driver.h"

namespace {

INT_PTR CALLBACK IdleProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

const PageDefinition kEmptyPage{"EMPTY", IdleProcedure};

class EmptyPageProvider : public ResourceProvider {
    Bytes GetResourceData(const wchar_t*, const wchar_t* name) override {
        return !IS_INTRESOURCE(name) && kEmptyPage.templateName == name ? AsBytes(page) : Bytes();
    }

    struct {
        DLGTEMPLATE header{.style = WS_CHILD, .cx = 10, .cy = 10};
        WORD menuClassAndCaption[3] = {};
    } page;
};

// Plays the Common Property Sheet UI.
class DriverSheet : public testing::Test {
protected:
    DriverSheet() { driver->GetUiResources().AddModule(std::make_unique<EmptyPageProvider>()); }
    ~DriverSheet() override {
        for (const HPROPSHEETPAGE page : pages) DestroyPropertySheetPage(page);
    }

    void Attach() { driver->GetSheetHost().Attach(Callback, this); }

    TestDriver driver;
    Array<HPROPSHEETPAGE> pages;
    // The page's index and the result.
    std::vector<std::pair<int, LPARAM>> results;

private:
    static LONG_PTR CALLBACK Callback(HANDLE sheet, UINT function, LPARAM first, LPARAM second) {
        auto& self = *static_cast<DriverSheet*>(sheet);
        switch (function) {
            case CPSFUNC_INSERT_PSUIPAGEW: {
                const auto& info = *reinterpret_cast<INSERTPSUIPAGE_INFO*>(second);
                EXPECT_EQ(info.Type, 4);
                EXPECT_EQ(info.Mode, 3);
                return self.pages.Add(reinterpret_cast<HPROPSHEETPAGE>(info.dwData1)) + 1;
            }
            case CPSFUNC_GET_PAGECOUNT: return self.pages.GetSize();
            case CPSFUNC_GET_HPSUIPAGES:
                std::copy_n(self.pages.begin(), second, reinterpret_cast<HPROPSHEETPAGE*>(first));
                return second;
            case CPSFUNC_SET_RESULT:
                self.results.emplace_back(self.pages.Find(reinterpret_cast<HPROPSHEETPAGE>(first)), second);
                return 1;
            default: ADD_FAILURE() << "function " << function; return 0;
        }
    }
};

TEST_F(DriverSheet, APageWithoutTemplateOrProcedureIsNotInserted) {
    EXPECT_FALSE(driver->AddSheetPage(kEmptyPage)) << "there is no sheet yet";
    Attach();
    EXPECT_FALSE(driver->AddSheetPage({"MISSING", IdleProcedure}));
    EXPECT_FALSE(driver->AddSheetPage({"", IdleProcedure}));
    EXPECT_FALSE(driver->AddSheetPage({kEmptyPage.templateName, nullptr}));
    EXPECT_TRUE(driver->AddSheetPage(kEmptyPage));
    EXPECT_EQ(pages.GetSize(), 1);
}

TEST_F(DriverSheet, TheResultNamesTheThirdPageFromTheEndOrTheFirst) {
    Attach();
    driver->GetSheetHost().FetchPages();
    EXPECT_TRUE(driver->OnSheetApply());
    EXPECT_TRUE(results.empty());

    for (const int index : {0, 0, 0, 1, 2}) {
        ASSERT_TRUE(driver->AddSheetPage(kEmptyPage));
        driver->GetSheetHost().FetchPages();
        results.clear();
        EXPECT_TRUE(driver->OnSheetApply());
        EXPECT_TRUE(driver->OnSheetReset());
        EXPECT_EQ(results, (decltype(results){{index, CPSUI_OK}, {index, CPSUI_CANCEL}})) << pages.GetSize();
    }
}

TEST_F(DriverSheet, OnlyApplyRenewsTheSnapshot) {
    driver->GetDevMode()->dmCopies = 6;
    EXPECT_TRUE(driver->OnSheetReset());
    EXPECT_EQ(driver->GetDevModeSnapshot()->dmCopies, 1);
    EXPECT_TRUE(driver->OnSheetApply());
    EXPECT_EQ(driver->GetDevModeSnapshot()->dmCopies, 6);
}

TEST_F(DriverSheet, OnWindows9xPagesAndChangesGoToTheBridge) {
    const ScopedPlatform windows9x("system");
    const HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const ScopeExit destroy([&] { DestroyWindow(window); });
    BridgeChannel& bridge = driver->GetBridgeChannel();
    bridge = {.id = "7", .window = window, .editsDefaults = true};
    EXPECT_TRUE(driver->IsPropertySheetHost());

    EXPECT_TRUE(driver->AddSheetPage(kEmptyPage));
    ASSERT_EQ(bridge.pages.size(), 1);
    EXPECT_EQ(bridge.pages[0].templateName, kEmptyPage.templateName);

    MSG message;
    const auto takeMessage = [&] { return PeekMessageW(&message, window, WM_USER + 2, WM_USER + 2, PM_REMOVE); };
    ByteBuffer stored;
    driver->OnSheetApply();
    EXPECT_FALSE(takeMessage());
    EXPECT_FALSE(SettingsKey().GetBinary("LOCAL:X16/7/DevMode 32", stored));

    driver->GetDevMode()->dmCopies = 6;
    driver->OnSheetApply();
    ASSERT_TRUE(takeMessage());
    EXPECT_EQ(message.wParam, 1);
    ASSERT_TRUE(SettingsKey().GetBinary("LOCAL:X16/7/DevMode 32", stored));
    EXPECT_EQ(stored, ByteBuffer(GetDevModeBytes(driver->GetDevMode())));
}

TEST_F(DriverSheet, DefaultsAreEditedWhenTheCallerUpdatesThemOrIsThePrinterFolder) {
    for (const auto& [flags, editsDefaults] :
         {std::pair<u32, bool>(DM_PROMPT | DM_COPY, false), {DM_UPDATE, true}, {kOpenForPrinterFolder, true}}) {
        driver.Reopen(nullptr, flags);
        EXPECT_EQ(driver->IsPropertySheetHost(), editsDefaults) << flags;
    }
}

TEST_F(DriverSheet, TheManufacturerMayAskToOpenOnTheAboutPage) {
    EXPECT_FALSE(driver->IsAboutPageDefault());

    CustomModel model(kDesktopModel);
    TestDriver asking(model.Put("OEM.d", "[ZZ]\r\nAbout.Default=yes\r\n").Install());
    EXPECT_TRUE(asking->IsAboutPageDefault());
    asking->DisableAboutDefault();
    EXPECT_FALSE(asking->IsAboutPageDefault());
}

}  // namespace
