// The framed sample text of the font dialogs.
#pragma once

#include "core/library/win32.h"

// In tenths of a point.
constexpr u32 kFontSampleSize = 240;

// Whether the item is the sample, IDC_FONT_SAMPLE, and is to be drawn whole.
bool IsFontSample(const DRAWITEMSTRUCT& item);
// The lfHeight of characters of that size.
LONG GetFontHeight(HDC dc, u32 tenthsOfPoint);
// All zero when the font cannot be measured.
TEXTMETRICW MeasureFont(HDC dc, const LOGFONTW& font);
void DrawFontSample(const DRAWITEMSTRUCT& item, const LOGFONTW& font);
