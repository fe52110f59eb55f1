// Scales a rectangle of a device-independent bitmap, nearest neighbour, into 24-bit rows.
#pragma once

#include "core/library/handles.h"
#include "core/library/memory.h"

// The 16-bit driver fills this block itself, so its layout is fixed.
struct ImageStretchBlock {
    // Writes the rows top-down from a bottom-up source. `dest` has room for destHeight * destStride bytes.
    void Stretch(u8* dest) const;
    // Blue, green and red in the low three bytes; black for an unknown pixel format.
    u32 GetSourcePixel(int x, int y) const;

    const BITMAPINFOHEADER* header;
    const u32* colorTable;
    const u8* bits;
    i16 left;
    i16 top;  // In the order in which the rows are stored.
    i16 width;
    i16 height;
    i16 storedStride;
    i16 stride;
    i16 destWidth;
    i16 destHeight;
    i16 destStride;
    i16 reserved;
    u8* destination;
};
static_assert(sizeof(void*) != 4 || (sizeof(ImageStretchBlock) == 36 && offsetof(ImageStretchBlock, stride) == 22));

// The block with its own copy of the header and its own destination.
class ImageStretch : public ImageStretchBlock, NonCopyable {
public:
    ImageStretch() : ImageStretchBlock{} {}

    // The bits and the colour table stay the caller's.
    void SetSource(const BITMAPINFOHEADER& sourceHeader, const void* sourceBits, const u32* sourceColors);
    void ReverseRowOrder();
    void SetSourceRect(const RECT& rect);
    // The rows have no padding.
    void SetDestinationSize(SIZE size);
    // Null when the destination could not be allocated.
    u8* StretchToBuffer();

private:
    BITMAPINFOHEADER headerCopy = {};
    ByteBuffer buffer;
};
