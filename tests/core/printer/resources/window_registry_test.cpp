#include "core/printer/resources/window_registry.h"

#include "support/test_support.h"

namespace {

TEST(WindowRegistry, FindsLivingWindowsUnderTheNamesThatOtherProgramsUse) {
    const OString key = OString("Dock 1") + kManageCacheWindow;
    const HWND window = CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    RegisterWindow(key, window);
    EXPECT_EQ(GetPropW(GetDesktopWindow(), L"Tarnwick:Drivers:Window:Dock 1:ManageCache"), window);
    EXPECT_EQ(ActivateRegisteredWindow(key), window);
    EXPECT_EQ(ActivateRegisteredWindow(OString("Dock 2") + kManageCacheWindow), nullptr);

    DestroyWindow(window);
    EXPECT_EQ(ActivateRegisteredWindow(key), nullptr);
    UnregisterWindow(key);
    EXPECT_EQ(FindRegisteredWindow(key), nullptr);
}

}  // namespace
