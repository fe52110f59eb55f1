/*
 * Draws a character into a one-bit bitmap and repacks its bits into the rows that the printer
 * takes. RenderGlyph measures the character, lets DrawCell fill `cell` and `cellStride`, and then
 * builds `dots` row by row with CopyRow or RotateColumn, which both need DrawCell's result. The
 * two buffers are reused from glyph to glyph and only grow.
 */
#include "core/printer/glyph_renderer.h"

#include "core/library/handles.h"

namespace {

constexpr int kDotsPerByte = 8;

// Rounds up: 17 dots take 3 bytes.
constexpr size_t CountBytes(size_t dotCount) { return (dotCount + kDotsPerByte - 1) / kDotsPerByte; }
constexpr u8 GetDotMask(int position) { return 0x80 >> position % kDotsPerByte; }

bool Reserve(ByteBuffer& buffer, size_t size) { return buffer.size() >= size || buffer.SetSize(size); }

}  // namespace

// A failed measurement counts as 0, which RenderGlyph turns into no glyph.
int GlyphRenderer::MeasureAdvance(wchar_t character) const {
    SIZE extent{};
    return GetTextExtentPoint32W(dc, &character, 1, &extent) ? std::max<int>(extent.cx, 0) : 0;
}

std::optional<Glyph> GlyphRenderer::RenderGlyph(u16 code, wchar_t character, GlyphOrientation orientation) {
    const int advance = MeasureAdvance(character);
    if (advance > UINT16_MAX) return std::nullopt;

    const bool upright = orientation == GlyphOrientation::kUpright;
    // Turning swaps the sides. With an advance of 20 and a cell height of 33, the upright glyph
    // has 33 rows of 3 bytes, the turned one 20 rows of 5.
    const u16 rows = upright ? cellHeight : static_cast<u16>(advance);
    const size_t bytesPerRow = CountBytes(upright ? advance : cellHeight);
    const size_t size = rows * bytesPerRow;
    if (size == 0 || size > UINT16_MAX || !Reserve(dots, size) || !DrawCell(character, advance)) return std::nullopt;

    for (int i = 0; i < rows; ++i) {
        const MutableBytes row = MutableBytes(dots).subspan(i * bytesPerRow, bytesPerRow);
        if (upright) {
            CopyRow(i, advance, row);
        } else {
            RotateColumn(i, row);
        }
    }
    const GlyphHeader header{.code = code,
                             .advance = static_cast<u16>(advance),
                             .cellHeight = cellHeight,
                             .baseline = ascent,
                             .orientation = static_cast<u16>(orientation),
                             .dataSize = static_cast<u16>(size),
                             .rows = rows,
                             .bytesPerRow = static_cast<u16>(bytesPerRow)};
    return Glyph{header, Bytes(dots).first(size)};
}

// Each glyph gets a bitmap of its own width, since a character can be wider than its font's stated maximum.
bool GlyphRenderer::DrawCell(wchar_t character, int advance) {
    cellStride = (CountBytes(advance) + 1) & ~size_t{1};  // GDI pads rows to 16 bits.
    const LONG size = static_cast<LONG>(cellStride) * cellHeight;
    const UniqueBitmap bitmap(CreateBitmap(advance, cellHeight, 1, 1, nullptr));
    const ScopedSelect selected(dc, bitmap.Get());
    // A new bitmap has undefined contents, so it is painted white before the text is drawn.
    return selected && Reserve(cell, size) && PatBlt(dc, 0, 0, advance, cellHeight, WHITENESS) &&
           TextOutW(dc, 0, 0, &character, 1) && GetBitmapBits(bitmap.Get(), size, cell.data()) == size;
}

void GlyphRenderer::CopyRow(int y, int width, MutableBytes row) const {
    for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<u8>(~cell[y * cellStride + i]);
    // The inversion has turned the unused bits at the end of the row into ink or noise. For a
    // width of 17, 7 bits are cleared and only the top bit of the third byte is kept.
    const size_t padding = row.size() * kDotsPerByte - width;
    row.back() &= 0xFF << padding;
}

// The column is read from the bottom up.
void GlyphRenderer::RotateColumn(int x, MutableBytes row) const {
    // The loop only sets bits, and the buffer still holds the previous glyph.
    std::ranges::fill(row, 0);
    for (int i = 0; i < cellHeight; ++i) {
        const u8 source = cell[(cellHeight - 1 - i) * cellStride + x / kDotsPerByte];
        if (!(source & GetDotMask(x))) row[i / kDotsPerByte] |= GetDotMask(i);
    }
}
