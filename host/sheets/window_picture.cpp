/*
 * Copies a window into a bitmap in memory and writes that as a PNG file, assembled here with zlib
 * for the compression. SaveWindowPicture repaints, copies and saves; EncodePng turns the pixels
 * into rows and joins the chunks that MakeChunk frames.
 */
#include "host/sheets/window_picture.h"

#include <zlib.h>

#include "core/library/checksum.h"
#include "core/library/drawing.h"
#include "core/library/file.h"

namespace {

using namespace std::string_literals;

// PNG stores its numbers with the highest byte first: 280 becomes 00 00 01 18.
std::string BigEndian(u32 number) {
    const u32 swapped = __builtin_bswap32(number);
    return {reinterpret_cast<const char*>(&swapped), sizeof swapped};
}

std::string MakeChunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type too.
    return BigEndian(data.size()) + body + BigEndian(CRC32(body.data(), body.size()));
}

std::string EncodePng(std::span<const RGBQUAD> pixels, SIZE size) {
    // A row takes one byte for its filter and three for each pixel, so 2 by 2 pixels make 14
    // bytes.
    std::string rows;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % size.cx == 0) rows += '\0';  // No filter.
        for (const u8 channel : {pixels[i].rgbRed, pixels[i].rgbGreen, pixels[i].rgbBlue}) rows += channel;
    }
    // The worst case, so `compress` has room enough; it then sets `length` to the size really
    // used.
    uLongf length = compressBound(rows.size());
    std::string packed(length, '\0');
    compress(reinterpret_cast<u8*>(packed.data()), &length, reinterpret_cast<u8*>(rows.data()), rows.size());
    packed.resize(length);

    // Without the suffix the string would end at its first zero byte, and IHDR would have 10 bytes
    // instead of 13.
    const std::string eightBitRgb = "\x08\x02\0\0\0"s;
    return "\x89PNG\r\n\x1A\n" + MakeChunk("IHDR", BigEndian(size.cx) + BigEndian(size.cy) + eightBitRgb) +
           MakeChunk("IDAT", packed) + MakeChunk("IEND", "");
}

OString MakeFileName(const OString& name) {
    OString file;
    // "preferences 1 fonts" becomes "preferences_1_fonts.png".
    for (const wchar_t c : name.GetWideView()) file += IsCharAlphaNumericW(c) ? c : L'_';
    return file.Trim("_") + ".png";
}

}  // namespace

OString SaveWindowPicture(HWND window, const OString& folder, const OString& name) {
    RECT area;
    if (!GetWindowRect(window, &area)) return {};
    // RDW_UPDATENOW has the painting done before the copy is taken.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);

    const SIZE size{GetWidth(area), GetHeight(area)};
    // The negative height puts the top row first, as PNG wants it. At 32 bits a pixel the rows
    // have no padding, so the bits can be read as one array of RGBQUAD.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    const UniqueDC memory = CreateMemoryDC();
    const ScopedSelect selected(memory.Get(), bitmap.Get());
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE | DCX_WINDOW);  // With the children, whatever the style.
    BitBlt(memory.Get(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
    // GDI may still hold back the BitBlt, and the bits are about to be read directly.
    GdiFlush();

    // The result is not needed: the folder may exist already, and if it is missing the writing
    // fails.
    CreateDirectoryW(folder.GetWide(), nullptr);
    const OString file = MakeFileName(name);
    const std::string png =
        EncodePng({static_cast<const RGBQUAD*>(bits), static_cast<size_t>(size.cx * size.cy)}, size);
    return OFile::WriteAll(folder + '\\' + file, AsBytes(png.data(), png.size())) ? file : OString();
}
