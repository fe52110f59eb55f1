/*
 * Turns a sample picture into a bitmap that shows how the dithering engine would print it.
 * SetSample stretches the picture once to its shown size and keeps the result as unpadded 24-bit
 * rows. Draw then dithers a copy of those rows and hands it to MakeBitmap, so it can be called
 * again with other parameters without loading the picture anew. FitInto works out a size that a
 * caller may pass to SetSample.
 */
#include "core/ui/pages/dither_preview.h"

#include "core/library/image_stretch.h"
#include "core/library/numbers.h"

namespace {

constexpr int kBitCount = 24;
constexpr int kBytesPerPixel = kBitCount / 8;
constexpr int kNearMissPixels = 10;

// A section, because a 24-bit bitmap of the device-dependent kind can be drawn only on a 24-bit screen.
UniqueBitmap MakeBitmap(Bytes pixels, SIZE size) {
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = size.cx,
                                        .biHeight = -size.cy,
                                        .biPlanes = 1,
                                        .biBitCount = kBitCount}};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};

    const size_t rowSize = size.cx * kBytesPerPixel;
    // Section rows are padded to four bytes and the source rows are not: at a width of 5, a row of
    // 15 bytes goes into a stride of 16.
    const size_t stride = GetDibStride(size.cx, kBitCount);
    for (int y = 0; y < size.cy; ++y) MemCopy(static_cast<u8*>(bits) + y * stride, &pixels[y * rowSize], rowSize);
    return bitmap;
}

}  // namespace

SIZE DitherPreview::FitInto(SIZE picture, SIZE area) {
    const i32 heightAtFullWidth = MulDivRound(picture.cy, area.cx, picture.cx);
    const i32 widthAtFullHeight = MulDivRound(picture.cx, area.cy, picture.cy);
    // A 400 x 300 picture in a 200 x 100 area would be 150 high at full width, over the limit of
    // 110, so it becomes 133 x 100. In a 200 x 145 area both sides stay within the ten spare
    // pixels, and the area is filled with a slight distortion.
    if (heightAtFullWidth > area.cy + kNearMissPixels) return {std::max(widthAtFullHeight, 1), area.cy};
    if (widthAtFullHeight > area.cx + kNearMissPixels) return {area.cx, std::max(heightAtFullWidth, 1)};
    return area;
}

void DitherPreview::SetSample(const BitmapFile& sample, SIZE shownSize) {
    ImageStretch stretch;
    stretch.SetSource(sample.header, sample.rows.data(), sample.colors.data());
    if (sample.IsTopDown()) stretch.ReverseRowOrder();
    stretch.SetSourceRect({0, 0, sample.GetSize().cx, sample.GetSize().cy});
    stretch.SetDestinationSize(shownSize);
    size = shownSize;
    pixels = ByteBuffer(AsBytes(stretch.StretchToBuffer(), size.cx * kBytesPerPixel * size.cy));
}

UniqueBitmap DitherPreview::Draw(const DitherParameters& parameters, std::span<const u32> palette) const {
    // The engine works in place, so it gets a copy; the kept pixels must stay undithered for the
    // next call.
    ByteBuffer dithered = pixels;
    if (dithered.empty()) return {};

    ImageDither engine;
    engine.SetImage(dithered.data(), size.cx, size.cy);
    engine.SetParameters(parameters);
    engine.SetPalette(palette);
    engine.SetColorMode(palette.empty() ? DitherColorMode::kGrey : DitherColorMode::kPalette, false);
    engine.DitherSmooth();
    return MakeBitmap(dithered, size);
}
