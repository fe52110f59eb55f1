/*
 * Looks for a Windows font by setting filters on a FontEnumerator and then asking it for families
 * and faces, so the filters have to be set before each query. ChooseScreenFont tries the result of
 * FindDefaultScreenFont first and searches more widely only when that face lacks the character
 * set.
 */
#include "core/fontui/optional/screen_font.h"

#include "core/library/code_page.h"

namespace {

void SelectHorizontalFonts(FontEnumerator& fonts, u32 kindFilter, u8 charset) {
    fonts.SetKindFilter(kindFilter);
    fonts.SetOrientationFilter(FontEnumerator::kHorizontal);
    fonts.SetCharsetFilter({charset});
}

const FontFace* FindFace(FontEnumerator& fonts, const OString& family, FontStyle style) {
    for (const FontFace* face : fonts.GetFaces(family)) {
        // Only an exact match of the style counts; a family without it gives null.
        if (FontStyle::Of(face->GetLogFont()) == style) return face;
    }
    return nullptr;
}

}  // namespace

std::optional<LOGFONTW> FindDefaultScreenFont(FontStyle style) {
    FontEnumerator fonts;
    SelectHorizontalFonts(fonts, FontEnumerator::kOnlyTrueType, CodePageToCharset(GetACP()));
    if (const FontFace* arial = FindFace(fonts, kDefaultFaceName, style)) return arial->GetLogFont();

    for (const OString& family : fonts.GetFamilies()) {
        // The requested style is dropped here: without a bold Arial, a request for bold ends with
        // a regular face.
        if (const FontFace* regular = FindFace(fonts, family, FontStyle())) return regular->GetLogFont();
    }
    return std::nullopt;
}

std::optional<LOGFONTW> ChooseScreenFont(FontStyle style, u8 charset) {
    FontEnumerator fonts;
    if (std::optional<LOGFONTW> preferred = FindDefaultScreenFont(style)) {
        // The face was found for the system's character set, so it is checked again with the
        // wanted one before it is returned.
        preferred->lfCharSet = charset;
        if (fonts.FaceExists(*preferred)) return preferred;
    }

    SelectHorizontalFonts(fonts, FontEnumerator::kOnlyVector, charset);
    const FontFace* first = fonts.GetFirstFace(fonts.GetFamilies().GetAt(0));
    return first ? std::optional(first->GetLogFont()) : std::nullopt;
}

ByteArray EnumerateCharsets(bool forBitmapFont) {
    ByteArray excluded{ARABIC_CHARSET, SYMBOL_CHARSET, OEM_CHARSET};
    if (forBitmapFont) excluded.Add(VIETNAMESE_CHARSET);

    FontEnumerator fonts;
    SelectHorizontalFonts(fonts, FontEnumerator::kOnlyVector, DEFAULT_CHARSET);
    fonts.SetExcludedCharsets(excluded, false);
    return fonts.GetCharsets();
}
