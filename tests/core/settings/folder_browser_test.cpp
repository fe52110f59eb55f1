#include "core/settings/folder_browser.h"

#include <shlobj.h>

#include "support/test_support.h"

namespace {

// Runs the dialog and presses a button as soon as it takes messages.
int RunAndPress(FolderBrowser& browser, int button) {
    static int pressed;
    pressed = button;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        if (const HWND dialog = FindWindowW(MAKEINTATOM(32770), nullptr)) PostMessageW(dialog, WM_COMMAND, pressed, 0);
    });
    const ScopeExit stop([timer] { KillTimer(nullptr, timer); });
    return browser.Run(nullptr);
}

TEST(FolderBrowser, OpensOnThePathAndReplacesItOnlyWhenConfirmed) {
    FolderBrowser browser{"C:\\WINDOWS"};
    EXPECT_EQ(RunAndPress(browser, IDCANCEL), IDCANCEL);
    EXPECT_EQ(browser.path, "C:\\WINDOWS");
    EXPECT_EQ(RunAndPress(browser, IDOK), IDOK);
    EXPECT_EQ(browser.path, "C:\\windows");
}

TEST(FolderBrowser, UsesWhatTheShellOffers) {
    constexpr u32 kAlways = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    EXPECT_EQ(FolderBrowser::GetDialogFlags(0x00040046), kAlways);
    EXPECT_EQ(FolderBrowser::GetDialogFlags(0x00040047), kAlways | BIF_EDITBOX);
    EXPECT_EQ(FolderBrowser::GetDialogFlags(GetDllVersion("Shell32.dll")), kAlways | BIF_EDITBOX | BIF_NEWDIALOGSTYLE);
    EXPECT_EQ(GetDllVersion("kernel32.dll"), 0u);
    EXPECT_EQ(GetDllVersion("missing.dll"), 0u);
}

}  // namespace
