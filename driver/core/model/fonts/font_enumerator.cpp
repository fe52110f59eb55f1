#include "core/model/fonts/font_enumerator.h"

#include "core/library/platform.h"

namespace {

struct KindRequirement {
    u32 filter;
    u32 kind;
};
constexpr KindRequirement kKindRequirements[] = {
    {FontEnumerator::kOnlyDevice, FontFace::kDevice},     {FontEnumerator::kOnlyNotDevice, FontFace::kNotDevice},
    {FontEnumerator::kOnlyVector, FontFace::kVector},     {FontEnumerator::kOnlyRaster, FontFace::kRaster},
    {FontEnumerator::kOnlyTrueType, FontFace::kTrueType},
};

// The character sets of scripts for which fonts are made that carry Latin letters only on the side.
constexpr u8 kScriptCharsets[] = {SHIFTJIS_CHARSET,    HANGUL_CHARSET, JOHAB_CHARSET,     GB2312_CHARSET,
                                  CHINESEBIG5_CHARSET, GREEK_CHARSET,  HEBREW_CHARSET,    ARABIC_CHARSET,
                                  RUSSIAN_CHARSET,     THAI_CHARSET,   EASTEUROPE_CHARSET};

u32 ClassifyFont(DWORD fontType, const NEWTEXTMETRICW& metrics) {
    u32 format = 0;
    // Only NT reports the flags of every font.
    if (IsNtPlatform()) {
        if (metrics.ntmFlags & NTM_TYPE1) format |= FontFace::kType1;
        if (metrics.ntmFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE)) format |= FontFace::kOpenType;
    }
    // Windows calls PostScript outlines device fonts, though it draws them itself.
    const bool device = (fontType & DEVICE_FONTTYPE) && !format;
    return format | (device ? FontFace::kDevice : FontFace::kNotDevice) |
           (fontType & RASTER_FONTTYPE ? FontFace::kRaster : FontFace::kVector) |
           (fontType & TRUETYPE_FONTTYPE ? FontFace::kTrueType : 0);
}

int CALLBACK CollectFont(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType, LPARAM faces) {
    reinterpret_cast<Array<FontFace>*>(faces)->Add(MakeFontFace(
        *reinterpret_cast<const ENUMLOGFONTEXW*>(font), *reinterpret_cast<const NEWTEXTMETRICW*>(metrics), fontType));
    return TRUE;
}

void AddDistinct(ByteArray& charsets, u8 charset) {
    if (!charsets.Contains(charset)) charsets.Add(charset);
}

}  // namespace

bool FontFace::HasStyleOf(const LOGFONTW& pattern) const {
    return GetLogFont().lfWeight == pattern.lfWeight && (GetLogFont().lfItalic != 0) == (pattern.lfItalic != 0);
}

FontFace MakeFontFace(const ENUMLOGFONTEXW& font, const NEWTEXTMETRICW& metrics, DWORD fontType) {
    FontFace face{.kinds = ClassifyFont(fontType, metrics), .font = font};
    MemCopy(&face.metrics, &metrics, fontType & DEVICE_FONTTYPE ? sizeof(TEXTMETRICW) : sizeof face.metrics);
    return face;
}

Array<FontFace> ListFonts(HDC dc, const OString& faceName, u8 charset) {
    LOGFONTW pattern{.lfCharSet = charset};
    faceName.CopyTo(pattern.lfFaceName);
    Array<FontFace> faces;
    if (dc) EnumFontFamiliesExW(dc, &pattern, CollectFont, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

bool IsLeftWithAnsiOnly(ByteArray familyCharsets, const ByteArray& excluded) {
    const int removed = familyCharsets.RemoveIf(
        [&](u8 charset) { return excluded.Contains(charset) && std::ranges::count(kScriptCharsets, charset) != 0; });
    return removed > 0 && familyCharsets == ByteArray{ANSI_CHARSET};
}

void FontEnumerator::SetPrinterName(const OString& name) {
    if (name != printerName) dc.Reset();
    printerName = name;
}

void FontEnumerator::SelectDeviceFonts(const OString& printer) {
    SetPrinterName(printer);
    SetKindFilter(kOnlyDevice);
}

HDC FontEnumerator::GetDC() {
    if (!dc) {
        dc = printerName.IsEmpty() ? CreateMemoryDC()
                                   : UniqueDC(CreateDCW(L"WINSPOOL", printerName.GetWide(), nullptr, nullptr));
    }
    return dc.Get();
}

void FontEnumerator::SetKindFilter(u32 filter) {
    Reset();
    kindFilter = filter;
}

void FontEnumerator::SetOrientationFilter(u32 filter) {
    Reset();
    orientationFilter = filter;
}

void FontEnumerator::SetCharsetFilter(const ByteArray& included) {
    Reset();
    includeCharsets = included;
}

void FontEnumerator::SetExcludedCharsets(const ByteArray& excluded, bool wholeFamilies) {
    Reset();
    excludeCharsets = excluded;
    excludeFamilies = wholeFamilies;
}

void FontEnumerator::Reset() {
    dc.Reset();
    families.Clear();
    charsets.RemoveAll();
    familiesEnumerated = false;
    charsetsEnumerated = false;
}

bool FontEnumerator::PassesFilters(const FontFace& face) const {
    for (const KindRequirement& requirement : kKindRequirements) {
        if ((kindFilter & requirement.filter) && !(face.kinds & requirement.kind)) return false;
    }
    const u32 orientation = face.font.elfFullName[0] == '@' ? kVertical : kHorizontal;
    return (orientationFilter & orientation) && !excludeCharsets.Contains(face.GetCharset());
}

Array<FontFace> FontEnumerator::ListFilteredFonts(const OString& faceName) {
    Array<FontFace> faces;
    for (const u8 charset : includeCharsets) faces.Append(ListFonts(GetDC(), faceName, charset));
    faces.RemoveIf([this](const FontFace& face) { return !PassesFilters(face); });
    return faces;
}

FontFamily& FontEnumerator::AddToFamily(const OString& name, const FontFace& face) {
    FontFamily* family = families.Lookup(name);
    if (!family) family = &families.Set(name, {});
    family->kinds |= face.kinds;
    return *family;
}

StringArray FontEnumerator::GetFamilyNames() const {
    StringArray names;
    for (const auto& family : families) names.Add(family.key);
    return names;
}

ByteArray FontEnumerator::GetFaceCharsets(const OString& faceName) {
    ByteArray found;
    for (const FontFace& face : ListFonts(GetDC(), faceName, DEFAULT_CHARSET)) AddDistinct(found, face.GetCharset());
    return found;
}

StringArray FontEnumerator::GetFamilies() {
    if (!familiesEnumerated) {
        for (const FontFace& face : ListFilteredFonts({})) AddToFamily(face.GetFaceName(), face);
        familiesEnumerated = true;
    }
    if (excludeFamilies) {
        for (const OString& name : GetFamilyNames()) {
            if (IsLeftWithAnsiOnly(GetFaceCharsets(name), excludeCharsets)) families.Remove(name);
        }
    }
    return GetFamilyNames();
}

Array<const FontFace*> FontEnumerator::GetFaces(const OString& familyName) {
    // To Windows the empty name means every family.
    if (familyName.IsEmpty()) return {};

    const FontFamily* family = families.Lookup(familyName);
    if (!family || family->faces.IsEmpty()) {
        for (const FontFace& face : ListFilteredFonts(familyName)) {
            AddToFamily(familyName, face).faces.Add(std::make_unique<FontFace>(face));
        }
        family = families.Lookup(familyName);
    }
    if (!family) return {};

    Array<const FontFace*> faces;
    for (const auto& face : family->faces) faces.Add(face.get());
    return faces;
}

ByteArray FontEnumerator::GetCharsets() {
    if (!charsetsEnumerated) {
        for (const FontFace& face : ListFonts(GetDC(), {}, DEFAULT_CHARSET)) {
            if (PassesFilters(face)) AddDistinct(charsets, face.GetCharset());
        }
        charsetsEnumerated = true;
    }
    return charsets;
}

u8 FontEnumerator::GetFirstCharset(const OString& faceName) { return GetFaceCharsets(faceName).GetAt(0); }

bool FontEnumerator::FaceExists(const LOGFONTW& pattern) {
    return std::ranges::any_of(ListFonts(GetDC(), OString::FromField(pattern.lfFaceName), pattern.lfCharSet),
                               [&](const FontFace& face) { return face.HasStyleOf(pattern); });
}
