#pragma once

#include "core/library/bitmap_file.h"
#include "core/library/handles.h"
#include "core/library/image_dither.h"

// A sample picture, shown as the dithering engine would print it.
class DitherPreview {
public:
    // The size that fills `area` in the picture's own proportions. A near miss fills it wholly.
    static SIZE FitInto(SIZE picture, SIZE area);

    void SetSample(const BitmapFile& sample, SIZE shownSize);
    // In grey for an empty palette. None without a sample.
    UniqueBitmap Draw(const DitherParameters& parameters, std::span<const u32> palette) const;

private:
    ByteBuffer pixels;  // 24-bit rows without padding, the top row first.
    SIZE size{};
};
