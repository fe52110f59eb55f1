// Describing and measuring a Windows font.
#pragma once

#include <compare>

#include "core/library/ostring.h"

struct FontStyle {
    static FontStyle Of(const LOGFONTW& font) { return {static_cast<u16>(font.lfWeight), font.lfItalic != 0}; }
    // The item data of a style list.
    static FontStyle FromKey(u32 key) { return {HIWORD(key), LOWORD(key) != 0}; }
    u32 GetKey() const { return static_cast<u32>(weight) << 16 | italic; }
    auto operator<=>(const FontStyle&) const = default;

    u16 weight = FW_NORMAL;
    bool italic = false;
};

// The face name is cut to fit.
LOGFONTW MakeLogFont(const OString& faceName, FontStyle style, u8 charset, LONG height = 0);
// The lfHeight of characters of that size.
LONG GetFontHeight(HDC dc, u32 tenthsOfPoint);
// All zero when the font cannot be measured.
TEXTMETRICW MeasureFont(HDC dc, const LOGFONTW& font);
// The font with its characters widened or narrowed by a 16.16 factor.
LOGFONTW ScaleFontWidth(HDC dc, LOGFONTW font, u32 factor);
