#include "core/printer/properties_hook.h"

#include "host/stand_ins/rendering_stand_in.h"
#include "support/test_driver.h"

namespace {

// A page with buttons of the given ids.
class Page : NonCopyable {
public:
    Page(std::initializer_list<INT_PTR> ids = {3001, 3007}) {
        for (const INT_PTR id : ids) {
            CreateWindowW(WC_BUTTONW, L"", WS_CHILD, 0, 0, 0, 0, window, reinterpret_cast<HMENU>(id), nullptr, nullptr);
        }
    }
    ~Page() { DestroyWindow(window); }

    void FillIn() const { SetDlgItemTextW(window, 3001, L"Name"); }
    void Tick(int id) const { CheckDlgButton(window, id, BST_CHECKED); }
    void ClickTestPage() const { SendMessageW(window, WM_COMMAND, 3007, 0); }
    bool IsTakenOver() const { return GetWindowLongPtrW(window, GWLP_WNDPROC) != ownProcedure; }

private:
    HWND window = CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    LONG_PTR ownProcedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
};

bool IsWatching() {
    const Page page;
    page.FillIn();
    return page.IsTakenOver();
}

TEST(PropertiesHook, WatchesUntilThePageIsFoundOrPassedOrTheDriverGoes) {
    TestDriver driver;
    ASSERT_TRUE(InstallPropertiesSheetHook(*driver));
    const Page other{3001, 3227};
    other.FillIn();
    other.Tick(3227);
    EXPECT_FALSE(other.IsTakenOver());
    EXPECT_TRUE(IsWatching());
    EXPECT_FALSE(IsWatching());

    driver.Reopen();
    ASSERT_TRUE(InstallPropertiesSheetHook(*driver));
    Page{3227, 3228}.Tick(3228);
    EXPECT_FALSE(IsWatching());

    driver.Reopen();
    ASSERT_TRUE(InstallPropertiesSheetHook(*driver));
    driver.Close();
    EXPECT_FALSE(IsWatching());
}

TEST(PropertiesHook, EachPageTestsThePrinterOfItsOwnSheetWhileThatIsOpen) {
    RenderingStandIn rendering;
    TestDriver missed, first, second;
    const Page firstPage, secondPage;
    InstallPropertiesSheetHook(*missed);
    InstallPropertiesSheetHook(*first);
    firstPage.FillIn();
    InstallPropertiesSheetHook(*second);
    firstPage.FillIn();
    secondPage.FillIn();

    firstPage.ClickTestPage();
    first.Close();
    EXPECT_FALSE(firstPage.IsTakenOver());
    firstPage.ClickTestPage();
    secondPage.ClickTestPage();
    ASSERT_EQ(rendering.jobs.size(), 2);
    EXPECT_EQ(rendering.jobs[0].printerName, first.GetPrinter().GetName());
    EXPECT_EQ(rendering.jobs[1].printerName, second.GetPrinter().GetName());
}

}  // namespace
