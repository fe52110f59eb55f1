// The fonts that Windows offers for a printer or for the screen.
#pragma once

#include "core/library/array.h"
#include "core/library/handles.h"
#include "core/library/string_map.h"

// One font as Windows reports it.
struct FontFace {
    // The bits of `kinds`.
    static constexpr u32 kNotDevice = 0x01;
    static constexpr u32 kDevice = 0x02;
    static constexpr u32 kRaster = 0x04;
    static constexpr u32 kVector = 0x08;
    static constexpr u32 kTrueType = 0x10;
    static constexpr u32 kType1 = 0x20;
    static constexpr u32 kOpenType = 0x40;

    const LOGFONTW& GetLogFont() const { return font.elfLogFont; }
    OString GetFaceName() const { return OString::FromField(font.elfLogFont.lfFaceName); }
    OString GetFullName() const { return OString::FromField(font.elfFullName); }
    u8 GetCharset() const { return font.elfLogFont.lfCharSet; }
    // Whether weight and slant are the pattern's.
    bool HasStyleOf(const LOGFONTW& pattern) const;

    u32 kinds;
    ENUMLOGFONTEXW font;
    NEWTEXTMETRICW metrics;  // A device font has only the fields of a TEXTMETRICW.
};

// From what an enumeration reports; the font type is DEVICE_FONTTYPE and so on.
FontFace MakeFontFace(const ENUMLOGFONTEXW& font, const NEWTEXTMETRICW& metrics, DWORD fontType);
// The fonts of a face in a character set. An empty name gives one font of every family, DEFAULT_CHARSET every set.
Array<FontFace> ListFonts(HDC dc, const OString& faceName, u8 charset);

struct FontFamily {
    u32 kinds = 0;  // Of all its fonts that have been seen.
    OwningArray<FontFace> faces;
};
using FontFamilyMap = StringMap<FontFamily>;

// Enumerates when first asked, and keeps the answers until a filter is set.
class FontEnumerator : NonCopyable {
public:
    // The kind filter: a font must meet every bit that is set.
    static constexpr u32 kOnlyDevice = 0x01;
    static constexpr u32 kOnlyNotDevice = 0x02;
    static constexpr u32 kOnlyVector = 0x04;
    static constexpr u32 kOnlyRaster = 0x08;
    static constexpr u32 kOnlyTrueType = 0x10;
    // The orientation filter. Vertical faces are the "@" faces of far-east fonts.
    static constexpr u32 kHorizontal = 0x01;
    static constexpr u32 kVertical = 0x02;

    // Empty means the screen. Set it before the first question: the answers are not dropped.
    void SetPrinterName(const OString& name);
    // The printer's own fonts only.
    void SelectDeviceFonts(const OString& printer);
    // Null when the context cannot be made; all answers are then empty.
    HDC GetDC();

    void SetKindFilter(u32 filter);
    void SetOrientationFilter(u32 filter);
    void SetCharsetFilter(const ByteArray& included);
    void ResetCharsetFilter() { SetCharsetFilter({DEFAULT_CHARSET}); }
    // With `wholeFamilies`, a family made for an excluded script goes altogether when only ANSI would be left of it.
    void SetExcludedCharsets(const ByteArray& excluded, bool wholeFamilies);
    void ClearExcludedCharsets() { SetExcludedCharsets({}, false); }
    void Reset();

    // What passes the filters. Families come in no useful order.
    StringArray GetFamilies();
    // Valid until a filter is set.
    Array<const FontFace*> GetFaces(const OString& familyName);
    const FontFace* GetFirstFace(const OString& familyName) { return GetFaces(familyName).GetAt(0); }
    ByteArray GetCharsets();

    // These ignore the filters. The first character set of an unknown face is 0.
    u8 GetFirstCharset(const OString& faceName);
    bool FaceExists(const LOGFONTW& pattern);

private:
    bool PassesFilters(const FontFace& face) const;
    Array<FontFace> ListFilteredFonts(const OString& faceName);
    FontFamily& AddToFamily(const OString& name, const FontFace& face);
    StringArray GetFamilyNames() const;
    ByteArray GetFaceCharsets(const OString& faceName);

    UniqueDC dc;
    OString printerName;

    u32 kindFilter = 0;
    u32 orientationFilter = kHorizontal | kVertical;
    ByteArray includeCharsets{DEFAULT_CHARSET};
    ByteArray excludeCharsets;
    bool excludeFamilies = false;

    bool familiesEnumerated = false;
    bool charsetsEnumerated = false;
    FontFamilyMap families;
    ByteArray charsets;
};

// Whether a family with these distinct character sets has only ANSI left once the excluded scripts are taken away.
bool IsLeftWithAnsiOnly(ByteArray familyCharsets, const ByteArray& excluded);
