/*
 * Scales by picking one source pixel for each destination pixel, so no colours are blended.
 * ImageStretchBlock does this from plain fields, and ImageStretch fills those fields from its own
 * header copy and buffer. SetSource has to come before ReverseRowOrder, which works on the header
 * copy, bits and stride set there. Without a usable source or destination, Stretch returns and
 * writes nothing.
 */
#include "core/library/image_stretch.h"

#include <cstdlib>

namespace {

constexpr int kBytesPerPixel = 3;

u32 ReadLittleEndian(const u8* bytes, int count) {
    u32 value = 0;
    while (count--) value = value << 8 | bytes[count];
    return value;
}

// Repeats the top bits of each 5-bit level in the low bits, so that the full range is reached: 31
// becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
u32 Expand555(u32 pixel) {
    u32 color = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const u32 level = pixel >> (5 * channel) & 31;
        color |= (level << 3 | level >> 2) << (8 * channel);
    }
    return color;
}

}  // namespace

u32 ImageStretchBlock::GetSourcePixel(int x, int y) const {
    const u8* row = bits + y * stride;
    // A table inside a bitmap file lies at an odd address.
    const auto lookUp = [&](int index) {
        return colorTable
                   ? ReadLittleEndian(reinterpret_cast<const u8*>(colorTable) + sizeof(u32) * index, kBytesPerPixel)
                   : 0;
    };
    switch (header->biBitCount) {
        // The leftmost pixel is in the highest bit: x = 10 reads byte 1 shifted right by 5.
        case 1: return lookUp(row[x / 8] >> (7 - x % 8) & 1);
        case 4: return lookUp(x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4);
        case 8: return lookUp(row[x]);
        case 16: return Expand555(ReadLittleEndian(row + 2 * x, 2));
        case 24: return ReadLittleEndian(row + 3 * x, kBytesPerPixel);
        case 32: return ReadLittleEndian(row + 4 * x, kBytesPerPixel);
        default: return 0;
    }
}

void ImageStretchBlock::Stretch(u8* dest) const {
    if (!dest || !header || !bits || left < 0 || top < 0 || width < 0 || height < 0) return;
    // A stride shorter than a row would let the last row run past the end of `dest`.
    if (destWidth < 1 || destStride < destWidth * kBytesPerPixel) return;

    int previousY = -1;
    for (int row = 0; row < destHeight; ++row, dest += destStride) {
        // Counts the rows from the end, since the source is bottom-up. With top 0, height 4 and
        // destHeight 2, row 0 reads y = 2 and row 1 reads y = 0.
        const int y = top + (destHeight - 1 - row) * height / destHeight;
        // When enlarging, a repeated source row is copied from the row just written. The start
        // value -1 matches no y, so the first row never reads in front of `dest`.
        if (std::exchange(previousY, y) == y) {
            MemCopy(dest, dest - destStride, destStride);
            continue;
        }
        int previousX = -1;
        u32 color = 0;
        for (int column = 0; column < destWidth; ++column) {
            const int x = left + width * column / destWidth;
            if (std::exchange(previousX, x) != x) color = GetSourcePixel(x, y);
            std::copy_n(AsBytes(color).data(), kBytesPerPixel, dest + column * kBytesPerPixel);
        }
    }
}

void ImageStretch::SetSource(const BITMAPINFOHEADER& sourceHeader, const void* sourceBits, const u32* sourceColors) {
    headerCopy = sourceHeader;
    header = &headerCopy;
    bits = static_cast<const u8*>(sourceBits);
    colorTable = sourceColors;
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which take 16
    // bytes.
    storedStride = stride = static_cast<i16>((i64{headerCopy.biBitCount} * headerCopy.biWidth + 31) / 32 * 4);
}

void ImageStretch::ReverseRowOrder() {
    // Starts at the last stored row and steps backwards. A second call restores the first order.
    bits += (std::abs(headerCopy.biHeight) - 1) * stride;
    stride = static_cast<i16>(-stride);
}

void ImageStretch::SetSourceRect(const RECT& rect) {
    left = static_cast<i16>(rect.left);
    top = static_cast<i16>(rect.top);
    width = static_cast<i16>(std::abs(rect.right - rect.left));
    height = static_cast<i16>(std::abs(rect.bottom - rect.top));
}

void ImageStretch::SetDestinationSize(SIZE size) {
    destWidth = static_cast<i16>(size.cx);
    destHeight = static_cast<i16>(size.cy);
    destStride = static_cast<i16>(destWidth * kBytesPerPixel);
    // Clearing makes data() null, which Stretch ignores and StretchToBuffer hands to the caller.
    if (destStride < 1 || destHeight < 1 || !buffer.SetSize(destStride * destHeight)) buffer.Clear();
    destination = buffer.data();
}

u8* ImageStretch::StretchToBuffer() {
    Stretch(destination);
    return destination;
}
