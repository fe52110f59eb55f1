/*
 * Reads, measures and moves windows through plain Win32 calls and keeps no state. Sizes are those
 * of the whole window with its frame. Child windows are placed in the client coordinates of their
 * parent, which GetRectInParent works out from the screen.
 */
#include "core/ui/framework/window_helpers.h"

#include "core/library/drawing.h"

namespace {

// A size larger than the area gives a corner outside it: 400 wide on an area from 50 to 250 gives
// 50 + (200 - 400) / 2 = -50.
POINT CenterIn(const RECT& area, SIZE size) {
    return {area.left + (GetWidth(area) - size.cx) / 2, area.top + (GetHeight(area) - size.cy) / 2};
}

}  // namespace

OString ReadWindowText(HWND window) {
    // One more character holds the terminating null. The reported length can exceed the real one,
    // so the result is cut at the first null.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

OString ReadWindowClass(HWND window) {
    constexpr int kLongestClassName = 256;
    wchar_t name[kLongestClassName + 1] = L"";
    GetClassNameW(window, name, std::size(name));
    return name;
}

HWND FindVisibleAncestor(HWND window) {
    HWND ancestor = GetParent(window);
    while (ancestor && !IsWindowVisible(ancestor)) ancestor = GetParent(ancestor);
    return ancestor;
}

void CenterWindow(HWND window, HWND reference) {
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return;
    const SIZE size{GetWidth(bounds), GetHeight(bounds)};
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

    POINT corner = CenterIn(screen, size);
    if (RECT area; IsWindow(reference) && GetWindowRect(reference, &area)) {
        const POINT wanted = CenterIn(area, size);
        // The place on `reference` is dropped as soon as one edge would leave the primary screen,
        // as with the -50 above.
        if (wanted.x >= 0 && wanted.y >= 0 && wanted.x + size.cx <= screen.right &&
            wanted.y + size.cy <= screen.bottom) {
            corner = wanted;
        }
    }
    MoveWindow(window, corner.x, corner.y, size.cx, size.cy, TRUE);
}

RECT GetRectInParent(HWND child) {
    RECT bounds{};
    // The rectangle is mapped as two points, from the screen (null) to the parent.
    if (GetWindowRect(child, &bounds)) MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

void OffsetWindow(HWND child, int dx, int dy) {
    const RECT bounds = GetRectInParent(child);
    SetWindowPos(child, nullptr, bounds.left + dx, bounds.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GrowWindow(HWND window, int dx, int dy) {
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return;
    SetWindowPos(window, nullptr, 0, 0, GetWidth(bounds) + dx, GetHeight(bounds) + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
