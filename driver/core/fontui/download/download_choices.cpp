#include "core/fontui/download/download_choices.h"

#include "core/fontui/code_page_list.h"
#include "core/library/code_page.h"
#include "core/library/platform.h"
#include "core/model/fonts/true_type.h"
#include "core/model/printer_model.h"
#include "core/printer/font_download.h"
#include "core/ui/framework/page.h"
#include "resources/code_page_ids.h"
#include "resources/download_font_ids.h"

namespace {

// A script without a Windows code page is offered when the font has its first letter.
struct Script {
    u16 codePage;
    u32 nameId;
    u16 firstLetter;
};

constexpr Script kScripts[] = {
    {64001, IDS_SCRIPT_ARMENIAN, 0x0531},   {64003, IDS_SCRIPT_SYRIAC, 0x0710},  {64006, IDS_SCRIPT_THAANA, 0x0780},
    {57002, IDS_SCRIPT_DEVANAGARI, 0x0905}, {57003, IDS_SCRIPT_BENGALI, 0x0985}, {57011, IDS_SCRIPT_GURMUKHI, 0x0A05},
    {57010, IDS_SCRIPT_GUJARATI, 0x0A85},   {57007, IDS_SCRIPT_ORIYA, 0x0B05},   {57004, IDS_SCRIPT_TAMIL, 0x0B85},
    {57005, IDS_SCRIPT_TELUGU, 0x0C05},     {57008, IDS_SCRIPT_KANNADA, 0x0C85}, {57009, IDS_SCRIPT_MALAYALAM, 0x0D05},
    {64007, IDS_SCRIPT_SINHALA, 0x0D85},    {64004, IDS_SCRIPT_LAO, 0x0E81},     {64002, IDS_SCRIPT_GEORGIAN, 0x10A0},
    {64005, IDS_SCRIPT_KHMER, 0x1780},
};
constexpr u16 kLastIsciiCodePage = 57011;

// A symbol font keeps its glyphs in this page of the private use area.
constexpr u16 kSymbolPage = 0xF000;

ByteArray ListExcludedTrueTypeCharsets(const PrinterModel& model) {
    ByteArray excluded;
    if (!model.UsesUnicodeCharacterSet()) {
        excluded = {ANSI_CHARSET,    BALTIC_CHARSET,     CHINESEBIG5_CHARSET, EASTEUROPE_CHARSET, GB2312_CHARSET,
                    GREEK_CHARSET,   HANGUL_CHARSET,     MAC_CHARSET,         RUSSIAN_CHARSET,    SHIFTJIS_CHARSET,
                    TURKISH_CHARSET, VIETNAMESE_CHARSET, JOHAB_CHARSET,       HEBREW_CHARSET,     THAI_CHARSET};
        excluded.RemoveIf([&](u8 charset) { return model.GetCharacterSets().Contains(charset); });
        excluded.Append({DEFAULT_CHARSET, ARABIC_CHARSET});
    }
    if (!model.CanDownloadSymbolFonts()) excluded.Add(SYMBOL_CHARSET);
    return excluded;
}

ByteArray ListExcludedBitmapCharsets() {
    return {CHINESEBIG5_CHARSET, GB2312_CHARSET,     HANGUL_CHARSET, JOHAB_CHARSET,
            ARABIC_CHARSET,      VIETNAMESE_CHARSET, OEM_CHARSET};
}

EncodingChoice MakeChoice(const OString& script, const OString& standard, u16 codePage) {
    return {script + " (" + standard + ')', codePage};
}

void AddCodePages(Array<EncodingChoice>& choices, const UPage& page, u8 charset) {
    if (charset == SYMBOL_CHARSET) {
        choices.Add(MakeChoice(page.LoadString(IDS_SCRIPT_SYMBOL), page.LoadString(IDS_CUSTOM), kSymbolCodePage));
    }
    for (const u16 codePage : ListCodePages(charset)) {
        choices.Add(MakeChoice(page.GetCharsetName(charset), GetCodePageName(codePage), codePage));
    }
}

void AddScripts(Array<EncodingChoice>& choices, const UPage& page, const LOGFONTW& font) {
    TrueTypeFontReader reader;
    reader.SelectFont(font);
    for (const Script& script : kScripts) {
        if (!reader.GetGlyphIndex(script.firstLetter)) continue;
        const OString standard = script.codePage <= kLastIsciiCodePage ? "ISCII" : page.LoadString(IDS_CUSTOM);
        choices.Add(MakeChoice(page.LoadString(script.nameId), standard, script.codePage));
    }
}

void ClearMissingCharacters(WordArray& table, const LOGFONTW& font) {
    TrueTypeFontReader reader;
    reader.SelectFont(font);
    // The space stays, glyph or not.
    for (int code = ' ' + 1; code < table.GetSize(); ++code) {
        const u16 character = font.lfCharSet == SYMBOL_CHARSET ? kSymbolPage | LOBYTE(table[code]) : table[code];
        if (!reader.GetGlyphIndex(character)) table[code] = 0;
    }
}

}  // namespace

void FilterDownloadableFonts(FontEnumerator& fonts, const PrinterModel& model, FontType type) {
    const bool bitmap = type == FontType::kBitmap;
    ByteArray excluded = bitmap ? ListExcludedBitmapCharsets() : ListExcludedTrueTypeCharsets(model);
    if (!IsNtPlatform() && !excluded.Contains(DEFAULT_CHARSET)) excluded.Add(DEFAULT_CHARSET);
    fonts.SetKindFilter(bitmap ? FontEnumerator::kOnlyVector : FontEnumerator::kOnlyTrueType);
    fonts.SetExcludedCharsets(excluded, !excluded.IsEmpty());
}

Array<EncodingChoice> ListBitmapEncodings(const UPage& page, FontFaces faces, FontStyle style) {
    Array<EncodingChoice> choices;
    for (const FontFace* face : faces) {
        if (FontStyle::Of(face->GetLogFont()) == style) AddCodePages(choices, page, face->GetCharset());
    }
    if (IsVersion3Directory() && !faces.empty()) {
        AddScripts(choices, page, MakeLogFont(faces.front()->GetFaceName(), style, faces.front()->GetCharset()));
    }
    return choices;
}

void BuildEncodingTable(DownloadedFont& font, FontFaces faces, u16 codePage) {
    const FontStyle style{font.weight, font.italic};
    font.charset = GetCharsetOfCodePage(codePage);
    if (font.charset == kNoCharset) font.charset = GetCharsetOfStyle(faces, style);

    font.encodingTable = BuildCodePageToUnicodeTable(codePage);
    if (std::ranges::any_of(faces, [](const FontFace* face) { return face->kinds & FontFace::kTrueType; })) {
        ClearMissingCharacters(font.encodingTable, MakeLogFont(font.faceName, style, font.charset));
    }
}
