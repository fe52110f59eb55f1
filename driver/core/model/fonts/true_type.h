// What GDI does not tell directly about a TrueType font.
#pragma once

#include <optional>

#include "core/library/handles.h"
#include "core/library/memory.h"

// The Windows Unicode subtable (platform 3, format 4) of a 'cmap' table.
class CharacterMap {
public:
    // Maps nothing when the table has no sound subtable of that kind.
    explicit CharacterMap(Bytes cmapTable);

    // 0 for a character that is not mapped.
    u16 GetGlyphIndex(u16 character) const;

private:
    Buffer<u16> words;  // What follows the header of the subtable, in host order.
    u32 segmentCount = 0;
};

class TrueTypeFontReader : NonCopyable {
public:
    // Only the first font counts.
    void SelectFont(const LOGFONTW& description);
    // 0 when the character is not mapped, or the font has no character map.
    u16 GetGlyphIndex(u16 character);
    // The first character set in which the face has the pattern's weight and slant; DEFAULT_CHARSET when there is none.
    u8 GetCharset(const LOGFONTW& pattern);

private:
    HDC GetDC();

    UniqueDC dc;
    UniqueFont font;
    std::optional<ScopedSelect> selection;
    std::optional<CharacterMap> characterMap;
};
