// The frame of a grid's cell and of a font sample.
#pragma once

#include "core/library/drawing.h"

// One pixel of `outer` on the left and top, and of `inner` on the right and bottom.
inline void DrawCellFrame(HDC dc, const RECT& rect, COLORREF outer, COLORREF fill, COLORREF inner) {
    FillSolidRect(dc, rect, outer);
    FillSolidRect(dc, {rect.left + 1, rect.top + 1, rect.right, rect.bottom}, inner);
    FillSolidRect(dc, Inset(rect, 1), fill);
}
