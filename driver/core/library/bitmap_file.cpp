#include "core/library/bitmap_file.h"

#include "core/library/byte_reader.h"

namespace {

constexpr u16 kSignature = 'B' | 'M' << 8;
constexpr u16 kBitCounts[] = {1, 4, 8, 16, 24, 32};
constexpr u16 kMaxIndexedBits = 8;
// The stretcher counts the bytes of a 24-bit row in 16 bits, and smooth dithering doubles the size.
constexpr i32 kMaxWidth = INT16_MAX / 3;
constexpr i32 kMaxHeight = INT16_MAX / 2;

bool IsSupported(const BITMAPINFOHEADER& header) {
    if (header.biSize < sizeof header || header.biCompression != BI_RGB) return false;
    if (std::ranges::count(kBitCounts, header.biBitCount) == 0) return false;
    if (header.biWidth < 1 || header.biWidth > kMaxWidth) return false;
    if (header.biHeight == 0 || header.biHeight < -kMaxHeight || header.biHeight > kMaxHeight) return false;
    return GetDibStride(header.biWidth, header.biBitCount) <= INT16_MAX;
}

u32 CountUsedColors(const BITMAPINFOHEADER& header) {
    if (header.biBitCount > kMaxIndexedBits) return 0;
    const u32 all = 1u << header.biBitCount;
    return header.biClrUsed != 0 ? std::min<u32>(header.biClrUsed, all) : all;
}

}  // namespace

std::optional<BitmapFile> BitmapFile::Parse(Bytes file) {
    ByteReader reader(file);
    BITMAPFILEHEADER fileHeader;
    BitmapFile bitmap;
    BITMAPINFOHEADER& header = bitmap.header;
    if (!reader.Read(fileHeader) || fileHeader.bfType != kSignature) return std::nullopt;
    if (!reader.Read(header) || !IsSupported(header) || !reader.Skip(header.biSize - sizeof header))
        return std::nullopt;

    const std::optional<Bytes> table = reader.ReadBytes(CountUsedColors(header) * sizeof(RGBQUAD));
    if (!table || !reader.Seek(fileHeader.bfOffBits)) return std::nullopt;
    MemCopy(bitmap.colors.data(), table->data(), table->size());

    const SIZE size = bitmap.GetSize();
    const std::optional<Bytes> rows = reader.ReadBytes(GetDibStride(size.cx, header.biBitCount) * size.cy);
    if (!rows) return std::nullopt;
    bitmap.rows = *rows;
    return bitmap;
}
