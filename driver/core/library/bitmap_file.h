#pragma once

#include <array>
#include <optional>

#include "core/library/memory.h"

// The parts of an uncompressed .bmp file that is small enough to be stretched and dithered.
struct BitmapFile {
    // Nothing for any other file, or one that is cut short. The file must outlive the result.
    [[nodiscard]] static std::optional<BitmapFile> Parse(Bytes file);

    bool IsTopDown() const { return header.biHeight < 0; }
    SIZE GetSize() const { return {header.biWidth, IsTopDown() ? -header.biHeight : header.biHeight}; }

    BITMAPINFOHEADER header{};
    // Has an entry for every index; those that the file lacks are black.
    std::array<u32, 256> colors{};
    Bytes rows;
};

// The rows of a device-independent bitmap are padded to whole 32-bit words.
constexpr u64 GetDibStride(u32 width, u32 bitCount) { return (u64{width} * bitCount + 31) / 32 * 4; }
