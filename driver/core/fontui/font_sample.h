// The framed sample text of the font dialogs.
#pragma once

#include "core/model/fonts/log_font.h"

// In tenths of a point.
constexpr u32 kFontSampleSize = 240;

// Whether the item is the sample, IDC_FONT_SAMPLE, and is to be drawn whole.
bool IsFontSample(const DRAWITEMSTRUCT& item);
void DrawFontSample(const DRAWITEMSTRUCT& item, const LOGFONTW& font);
