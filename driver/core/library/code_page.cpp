#include "core/library/code_page.h"

#include <algorithm>

namespace {

struct CharsetRow {
    u32 number;
    u8 charset;
};

constexpr CharsetRow kAnsiCodePages[] = {
    {874, THAI_CHARSET},        {932, SHIFTJIS_CHARSET},    {936, GB2312_CHARSET},   {949, HANGUL_CHARSET},
    {950, CHINESEBIG5_CHARSET}, {1250, EASTEUROPE_CHARSET}, {1251, RUSSIAN_CHARSET}, {1252, ANSI_CHARSET},
    {1253, GREEK_CHARSET},      {1254, TURKISH_CHARSET},    {1255, HEBREW_CHARSET},  {1256, ARABIC_CHARSET},
    {1257, BALTIC_CHARSET},     {1258, VIETNAMESE_CHARSET}, {1361, JOHAB_CHARSET},   {2, SYMBOL_CHARSET},
};

constexpr CharsetRow kOemCodePages[] = {
    {437, ANSI_CHARSET},       {737, GREEK_CHARSET},   {775, BALTIC_CHARSET},  {850, ANSI_CHARSET},
    {852, EASTEUROPE_CHARSET}, {855, RUSSIAN_CHARSET}, {857, TURKISH_CHARSET}, {858, ANSI_CHARSET},
    {860, ANSI_CHARSET},       {861, ANSI_CHARSET},    {862, HEBREW_CHARSET},  {863, ANSI_CHARSET},
    {864, ARABIC_CHARSET},     {865, ANSI_CHARSET},    {866, RUSSIAN_CHARSET}, {869, GREEK_CHARSET},
};

constexpr CharsetRow kIso8859Sets[] = {
    {1, ANSI_CHARSET},   {2, EASTEUROPE_CHARSET}, {3, ANSI_CHARSET},   {4, ANSI_CHARSET},    {5, RUSSIAN_CHARSET},
    {6, ARABIC_CHARSET}, {7, GREEK_CHARSET},      {8, HEBREW_CHARSET}, {9, TURKISH_CHARSET}, {10, ANSI_CHARSET},
    {11, THAI_CHARSET},  {13, BALTIC_CHARSET},    {14, ANSI_CHARSET},  {15, ANSI_CHARSET},
};

// The national variants of ISO 646, all Western.
constexpr u32 kIsoRegistrations[] = {4, 6, 11, 15, 17, 21, 60, 69};
constexpr u32 kDbcsCodePages[] = {932, 936, 949, 950, 1361};

u8 FindCharset(std::span<const CharsetRow> rows, u32 number) {
    const auto row = std::ranges::find(rows, number, &CharsetRow::number);
    return row == rows.end() ? kNoCharset : row->charset;
}

}  // namespace

u32 CharsetToCodePage(u8 charset) {
    const auto* row = std::ranges::find(kAnsiCodePages, charset, &CharsetRow::charset);
    return row == std::end(kAnsiCodePages) ? 0 : row->number;
}

u8 CodePageToCharset(u32 codePage) { return FindCharset(kAnsiCodePages, codePage); }
u8 OemCodePageToCharset(u32 codePage) { return FindCharset(kOemCodePages, codePage); }
u8 Iso8859PartToCharset(u32 part) { return FindCharset(kIso8859Sets, part); }
u8 IsoRegistrationToCharset(u32 number) {
    return std::ranges::count(kIsoRegistrations, number) ? ANSI_CHARSET : kNoCharset;
}
bool IsDbcsCodePage(u32 codePage) { return std::ranges::count(kDbcsCodePages, codePage) != 0; }

u8 EncodingNameToCharset(const OString& name) {
    if (name.EqualsNoCase("JIS")) return SHIFTJIS_CHARSET;
    return name.EqualsNoCase("Mac-Western") ? ANSI_CHARSET : kNoCharset;
}

std::string WideToUtf8(std::wstring_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    const auto put = [&](int value) { utf8 += static_cast<char>(value); };
    for (const wchar_t unit : text) {
        if (unit < 0x80) {
            put(unit);
            continue;
        }
        if (unit < 0x800) {
            put(0xC0 | unit >> 6);
        } else {
            put(0xE0 | unit >> 12);
            put(0x80 | (unit >> 6 & 0x3F));
        }
        put(0x80 | (unit & 0x3F));
    }
    return utf8;
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    while (!text.empty()) {
        const u8 lead = text[0];
        const size_t size = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF8) == 0xF0 ? 4 : 3;
        if (size > text.size()) break;

        u32 value = size == 1 ? lead : lead & (0x7F >> size);
        for (size_t i = 1; i < size; ++i) value = value << 6 | (text[i] & 0x3F);
        text.remove_prefix(size);

        if (value == 0) break;
        if (value > 0x10FFFF) value = 0xFFFD;
        if (value > 0xFFFF) {
            wide += static_cast<wchar_t>(0xD800 + ((value - 0x10000) >> 10));
            value = 0xDC00 + (value & 0x3FF);
        }
        wide += static_cast<wchar_t>(value);
    }
    return wide;
}
