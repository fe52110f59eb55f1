#include "core/ui/controls/control.h"

#include <windowsx.h>

#include "core/ui/framework/control_host.h"
#include "core/ui/framework/window_helpers.h"

namespace {

constexpr wchar_t kWrapperProperty[] = L"UControl";

}  // namespace

UControl::~UControl() {
    if (owner) owner->UnregisterControl(this);
    if (window) DestroyWindow(window);
}

void UControl::Attach(UControlHost* host, int id) {
    owner = host;
    if (id != 0) window = owner->GetDlgItem(id);
    OnAttach();
    // Subclassing a window twice would make the procedure call itself.
    if (window && !FromWindow(window) && SetPropW(window, kWrapperProperty, this)) {
        previousProc =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
    }
    owner->RegisterControl(this);
}

UControl* UControl::FromWindow(HWND window) {
    // Another process's window can carry the property too, with an address that means nothing here.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    return static_cast<UControl*>(GetPropW(window, kWrapperProperty));
}

void UControl::Show(bool show) { ShowWindow(window, show ? SW_SHOW : SW_HIDE); }

void UControl::Enable(bool enable) { EnableWindow(window, enable); }

void UControl::SetFocus() {
    if (window) ::SetFocus(window);
}

bool UControl::HasFocus() const { return window && GetFocus() == window; }

int UControl::GetId() const { return GetDlgCtrlID(window); }

u32 UControl::GetStyle() const { return GetWindowLongW(window, GWL_STYLE); }

void UControl::SetStyle(u32 style) { SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(style)); }

void UControl::SetControlStyle(u16 style) {
    const u32 current = GetStyle();
    if (LOWORD(current) != style) SetStyle(MAKELONG(style, HIWORD(current)));
}

HFONT UControl::GetFont() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }

OString UControl::GetClassName() const { return ReadWindowClass(window); }

RECT UControl::GetClientRect() const {
    RECT rect{};
    ::GetClientRect(window, &rect);
    return rect;
}

void UControl::Invalidate(bool erase) {
    // A null window would stand for every window on the screen.
    if (window) InvalidateRect(window, nullptr, erase);
}

OString UControl::GetText() const { return ReadWindowText(window); }

bool UControl::SetText(const UText& text) {
    if (!window) return false;
    const auto ownWrites = owner->MarkOwnWrites();
    return SetWindowTextW(window, Resolve(text).GetWide());
}

// Systems older than the keyboard cues do not know the message and answer 0.
bool UControl::IsFocusHidden() const { return Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS; }

bool UControl::AreAcceleratorsHidden() const { return Send(WM_QUERYUISTATE) & UISF_HIDEACCEL; }

OString UControl::Resolve(const UText& text) const { return owner ? text.Resolve(*owner) : OString(); }

LRESULT CALLBACK UControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = static_cast<UControl*>(GetPropW(window, kWrapperProperty));
    if (!control) return DefWindowProcW(window, message, wParam, lParam);

    // A message can close the dialog, so the wrapper may be gone when a handler or the control returns.
    const WNDPROC previous = control->previousProc;
    if (control->Dispatch(message, wParam, lParam)) return TRUE;
    const LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);

    if (message == WM_DESTROY) {
        control->OnDestroy();
        control->window = nullptr;
    } else if (message == WM_NCDESTROY) {
        RemovePropW(window, kWrapperProperty);
    }
    return result;
}

bool UControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    const u32 value = static_cast<u32>(wParam);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_MOUSEMOVE: return OnMouseMove(value, point);
        case WM_LBUTTONDOWN: return OnLButtonDown(value, point);
        case WM_LBUTTONUP: return OnLButtonUp(value, point);
        case WM_LBUTTONDBLCLK: return OnLButtonDblClk(value, point);
        case WM_RBUTTONDOWN: return OnRButtonDown(value, point);
        case WM_RBUTTONUP: return OnRButtonUp(value, point);
        case WM_RBUTTONDBLCLK: return OnRButtonDblClk(value, point);
        case WM_KEYDOWN: return OnKeyDown(value, LOWORD(lParam), HIWORD(lParam));
        case WM_KEYUP: return OnKeyUp(value, LOWORD(lParam), HIWORD(lParam));
        case WM_CHAR: return OnChar(value, LOWORD(lParam), HIWORD(lParam));
        case WM_PAINT: return OnPaint();
        case WM_TIMER: return OnTimer(value);
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window) OnCaptureLost();
            return false;
        default: return false;
    }
}
