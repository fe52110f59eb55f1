#include "core/model/fonts/log_font.h"

#include "core/library/handles.h"
#include "core/library/numbers.h"
#include "core/model/fonts/font_values.h"

namespace {

constexpr int kTenthsOfPointPerInch = 720;

}  // namespace

LOGFONTW MakeLogFont(const OString& faceName, FontStyle style, u8 charset, LONG height) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = style.weight;
    font.lfItalic = style.italic;
    font.lfCharSet = charset;
    faceName.CopyTo(font.lfFaceName);
    return font;
}

LONG GetFontHeight(HDC dc, u32 tenthsOfPoint) {
    return -MulDivRound(SaturateToInt(tenthsOfPoint), GetDeviceCaps(dc, LOGPIXELSY), kTenthsOfPointPerInch);
}

TEXTMETRICW MeasureFont(HDC dc, const LOGFONTW& font) {
    const UniqueFont handle(CreateFontIndirectW(&font));
    const ScopedSelect selected(dc, handle.Get());
    TEXTMETRICW metrics{};
    return selected && GetTextMetricsW(dc, &metrics) ? metrics : TEXTMETRICW{};
}

LOGFONTW ScaleFontWidth(HDC dc, LOGFONTW font, u32 factor) {
    if (factor == kFixedOne) return font;
    const TEXTMETRICW natural = MeasureFont(dc, font);
    font.lfHeight = natural.tmHeight;
    // A width of 0 would ask for the natural one.
    font.lfWidth = std::max(MulDivRound(natural.tmAveCharWidth, SaturateToInt(factor), kFixedOne), 1);
    return font;
}
