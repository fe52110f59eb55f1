#include "core/settings/folder_browser.h"

#include <shlobj.h>

#include "support/test_support.h"

namespace {

int buttonToPress = 0;

void CALLBACK PressButton(HWND, UINT, UINT_PTR, DWORD) {
    if (const HWND dialog = FindWindowW(WC_DIALOG, nullptr)) PostMessageW(dialog, WM_COMMAND, buttonToPress, 0);
}

// Runs the dialog and presses a button as soon as it takes messages.
int RunAndPress(FolderBrowser& browser, int button) {
    buttonToPress = button;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, PressButton);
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
