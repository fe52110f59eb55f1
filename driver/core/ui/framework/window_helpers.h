// Small operations on any window.
#pragma once

#include "core/library/handles.h"
#include "core/library/ostring.h"

using UniqueWindow = UniqueResource<HWND, DestroyWindow>;

OString ReadWindowText(HWND window);
OString ReadWindowClass(HWND window);
// The nearest visible parent or owner; null when there is none.
HWND FindVisibleAncestor(HWND window);
// On `reference` where that keeps the whole window on the screen, else on the screen.
void CenterWindow(HWND window, HWND reference);
// Of a child window, in its parent's client coordinates.
RECT GetRectInParent(HWND child);
void OffsetWindow(HWND child, int dx, int dy);
// The top left corner stays.
void GrowWindow(HWND window, int dx, int dy);

// Keeps a window from being drawn: a sheet while its pages are turned, or a list while it is filled.
class [[nodiscard]] ScopedNoRedraw : NonCopyable {
public:
    explicit ScopedNoRedraw(HWND target) : window(target) { SendMessageW(window, WM_SETREDRAW, FALSE, 0); }
    ~ScopedNoRedraw() { SendMessageW(window, WM_SETREDRAW, TRUE, 0); }

private:
    HWND window;
};
