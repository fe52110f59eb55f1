#pragma once

#include "core/library/win32.h"

// A size or a point.
struct SizePair {
    i32 first = 0;   // x, or the width.
    i32 second = 0;  // y, or the length.

    void Set(i32 x, i32 y) { *this = {x, y}; }
    // From the two signed halves of a mouse message's parameter.
    void SetFromLParam(LPARAM packed) { Set(static_cast<i16>(LOWORD(packed)), static_cast<i16>(HIWORD(packed))); }
    bool operator==(const SizePair&) const = default;
};
