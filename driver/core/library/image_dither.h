// Reduces 24-bit pictures, in place, to the few colours of a printer.
#pragma once

#include <span>

#include "core/library/win32.h"

enum class DitherMethod : i16 {
    kThreshold = 0,
    kMatrix = 1,
    kPattern = 2,
    kScreen = 3,
    kDiffusion = 4,
    kDiffusionAlias = 5,
    // Any other value applies the colour adjustments only.
};

enum class DitherColorMode : u32 {
    kGrey = 0,
    kPalette = 1,
    kEightColors = 2,
    kEightColorsWithBlack = 3,
    kEightColorsWithBlackAlias = 4,
};

struct DitherParameters {
    static constexpr u32 kMirror = 1;
    static constexpr u32 kFlip = 2;
    static constexpr u32 kInvert = 4;
    static constexpr i16 kMaxScreen = 19;

    DitherMethod method;
    i16 brightness;
    i16 contrast;  // Percent, added to 100.
    i16 redOffset;
    i16 greenOffset;
    i16 blueOffset;
    i16 matrix;     // 0 to 2: 2, 4 or 8 cells wide.
    i16 pattern;    // 0 to 3: 2, 4, 6 or 8 cells wide.
    i16 weightSet;  // 0 is Floyd-Steinberg and 1 Jarvis-Judice-Ninke; others spread no error.
    i16 screen;
    u32 flags;
};
static_assert(sizeof(DitherParameters) == 24);

// The 16-bit driver fills this block itself, so its layout is fixed and none of its values can be trusted.
struct ImageDither {
    static constexpr int kMaxPaletteSize = 16;

    // Rows of blue, green and red bytes without padding, the top row first.
    void SetImage(u8* image, u32 imageWidth, u32 imageHeight, u32 bytesPerRow = 0);
    // Ignored unless there are 1 to 16 colours, each a COLORREF.
    void SetPalette(std::span<const u32> colors);
    void SetParameters(const DitherParameters& values) { parameters = values; }
    // Packed output leaves an ink code or palette index in the first byte of each pixel.
    void SetColorMode(DitherColorMode mode, bool packedOutput);
    static void GetScreenSteps(u32 index, u32* a, u32* b, u32* c);

    void Dither();
    // Dithers at twice the resolution and averages back, which shows the pattern as grey levels.
    void DitherSmooth();
    // Colours are three bytes, blue first. Any output may be null, but `second` needs `nearest`. Where the palette
    // has one colour only, the second is the nearest.
    void FindNearestColor(const u8* pixel, u8* nearest, u8* second, u32* nearestDistance, u32* secondDistance);

    u8* pixels = nullptr;
    i32 width = 0;
    i32 height = 0;
    i32 stride = 0;
    u32 palette[kMaxPaletteSize] = {};
    i32 paletteCount = 0;
    DitherColorMode colorMode = DitherColorMode::kGrey;
    u32 packed = 0;
    i32 nearestIndex = -1;
    i32 secondIndex = -1;
    i32 xOffset = 0;
    i32 yOffset = 0;
    DitherParameters parameters = {};
};
static_assert(sizeof(void*) != 4 || (sizeof(ImageDither) == 132 && offsetof(ImageDither, paletteCount) == 80 &&
                                     offsetof(ImageDither, parameters) == 108));
