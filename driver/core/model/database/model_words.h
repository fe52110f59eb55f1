// The small types that words of the model data are read into.
#pragma once

#include "core/library/win32.h"

// The point of an object that the printer's coordinates refer to.
enum class ModelAnchor : u8 { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kBaselineLeft, kBaselineRight };

// Where a stroke lies relative to its path.
enum class ThicknessAnchor : u8 { kCenter, kOuter, kInner };

// Where the stock runs under the print head. The numbers are stored in the printer's settings.
enum class StockTracking : u8 { kRight = 0, kLeft = 1, kCenter = 2 };

struct DefaultFontEntry {
    u16 weight;
    u16 size;
    char name[32];
};
static_assert(sizeof(DefaultFontEntry) == 36);
