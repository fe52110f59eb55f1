// Rectangles and plain fills.
#pragma once

#include "core/library/handles.h"

constexpr int GetWidth(const RECT& rect) { return rect.right - rect.left; }
constexpr int GetHeight(const RECT& rect) { return rect.bottom - rect.top; }
constexpr RECT Inset(const RECT& rect, int pixels) {
    return {rect.left + pixels, rect.top + pixels, rect.right - pixels, rect.bottom - pixels};
}

inline void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    FillRect(dc, &rect, UniqueBrush(CreateSolidBrush(color)).Get());
}

// Undoes all selections and settings of a device context when the scope ends.
class [[nodiscard]] ScopedDCState : NonCopyable {
public:
    explicit ScopedDCState(HDC target) : dc(target), state(SaveDC(target)) {}
    ~ScopedDCState() { RestoreDC(dc, state); }

private:
    HDC dc;
    int state;
};
