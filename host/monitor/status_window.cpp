/*
 * Runs the window as long as its opener lives in the message loop, and lets other processes
 * command it. They share no handle: each finds the window by class and title through FindWindowW,
 * the title being read from the environment. Only "open" creates a window, and only when none is
 * found.
 */
#include "host/monitor/status_window.h"

#include "host/monitor/monitor_link.h"

namespace {

constexpr wchar_t kWindowClass[] = L"StatusMonitorStandIn";
constexpr int kWidth = 280;
constexpr int kHeight = 90;

void RunWindow(const wchar_t* title, bool visible) {
    const WNDCLASSW windowClass{
        .lpfnWndProc = DefWindowProcW, .hCursor = LoadCursorW(nullptr, IDC_ARROW), .lpszClassName = kWindowClass};
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, kWindowClass, title, WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, 0, kWidth,
                                        kHeight, nullptr, nullptr, nullptr, nullptr);
    RECT inside{};
    GetClientRect(window, &inside);
    CreateWindowExW(0, L"Static", L"The printer is ready.", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE, 0, 0,
                    inside.right, inside.bottom, window, nullptr, nullptr, nullptr);
    if (visible) ShowWindow(window, SW_SHOWNOACTIVATE);

    // DefWindowProcW destroys the window on WM_CLOSE but posts no WM_QUIT, so IsWindow has to end
    // the loop.
    MSG message;
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

}  // namespace

void RunStatusWindowCommand(std::wstring_view commandLine, bool startVisible) {
    wchar_t title[MAX_PATH] = L"";
    if (!GetEnvironmentVariableW(kStatusWindowTitleVariable, title, MAX_PATH)) return;

    const HWND window = FindWindowW(kWindowClass, title);
    if (!window) {
        if (commandLine.starts_with(L"open")) RunWindow(title, startVisible);
    } else if (commandLine.starts_with(L"close")) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        // A second "open" also ends up here, and only shows or hides the existing window.
        ShowWindowAsync(window, startVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}
