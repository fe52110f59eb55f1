// Turns the characters of a font into the dots that the rendering part takes.
#pragma once

#include <optional>

#include "core/printer/escapes.h"

// In quarter turns clockwise.
enum class GlyphOrientation : u16 { kUpright, kTurned };

struct Glyph {
    GlyphHeader header;
    Bytes dots;  // Valid until the next glyph is rendered.
};

class GlyphRenderer {
public:
    // The font is the one that is selected into the memory device context.
    GlyphRenderer(HDC memoryDC, u16 fontCellHeight, u16 fontAscent)
        : dc(memoryDC), cellHeight(fontCellHeight), ascent(fontAscent) {}

    // 0 for a character that takes no room.
    int MeasureAdvance(wchar_t character) const;
    // Nothing when memory runs out, or when the glyph is too large for the 16-bit fields of its header.
    std::optional<Glyph> RenderGlyph(u16 code, wchar_t character, GlyphOrientation orientation);

private:
    bool DrawCell(wchar_t character, int advance);
    void CopyRow(int y, int width, MutableBytes row) const;
    void RotateColumn(int x, MutableBytes row) const;

    HDC dc;
    u16 cellHeight;
    u16 ascent;
    ByteBuffer cell;  // A monochrome bitmap's bits, in which a clear bit is ink.
    size_t cellStride = 0;
    ByteBuffer dots;
};
