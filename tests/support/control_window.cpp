/*
 * Gives control wrappers a real popup window and keeps a record of what reaches it. The
 * constructor stores the object in the window's user data, where WindowProc finds it for each
 * later message. There the wrappers come first, then the list of commands, then the test's
 * callback, and last the default handling, unless the wrappers have ended the message. The free
 * functions send input and read pixels.
 */
#include "support/control_window.h"

#include "core/library/drawing.h"

ControlWindow::ControlWindow() {
    InitCommonControls();
    // Static, so that all windows share one brush. Registering the class again fails, and the
    // first registration stays in use.
    static const WNDCLASSW windowClass{
        .lpfnWndProc = WindowProc, .hbrBackground = CreateSolidBrush(kBackground), .lpszClassName = L"ControlWindow"};
    RegisterClassW(&windowClass);
    window = CreateWindowW(windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 600, 500, nullptr, nullptr,
                           nullptr, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The cursor would send mouse messages of its own from where the last test left it.
    SetCursorPos(0, 0);
    DeliverMessages();
}

ControlWindow::~ControlWindow() {
    // Cleared first, as DestroyWindow still sends messages and they must not reach an object that
    // is going away.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

HWND ControlWindow::AddItem(int id, const wchar_t* windowClass, u32 style, const RECT& rect, const wchar_t* text) {
    const HWND item = CreateWindowW(windowClass, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                    GetWidth(rect), GetHeight(rect), window, reinterpret_cast<HMENU>(INT_PTR{id}),
                                    GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(item, nullptr) << OString(windowClass);
    SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return item;
}

void ControlWindow::Add(UControl& control, int id, const wchar_t* windowClass, u32 style, const RECT& rect,
                        const wchar_t* text) {
    AddItem(id, windowClass, style, rect, text);
    control.Attach(this, id);
}

LRESULT CALLBACK ControlWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent during CreateWindowW arrive before the pointer is stored.
    if (!host) return DefWindowProcW(window, message, wParam, lParam);

    const bool goesOn = host->PreRouteMessage(message, wParam, lParam);
    if (message == WM_COMMAND) host->commands.push_back({LOWORD(wParam), HIWORD(wParam), lParam});
    if (host->onMessage) host->onMessage(message, wParam, lParam);
    return goesOn ? DefWindowProcW(window, message, wParam, lParam) : 0;
}

void DeliverMessages() {
    // Ends when the queue is empty and does not wait. Keys are not translated, so no WM_CHAR comes
    // of them.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

void SendMouse(HWND window, UINT message, POINT point, u32 keys) {
    SendMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
}

void MoveCursor(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
}

COLORREF ReadPixel(HWND window, POINT point) {
    // Paints what is still invalid first; otherwise the pixel could be an old one.
    UpdateWindow(GetAncestor(window, GA_ROOT));
    return GetPixel(WindowDC(window).Get(), point.x, point.y);
}
