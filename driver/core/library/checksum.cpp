#include "core/library/checksum.h"

#include <zlib.h>

u16 CRC16(const void* data, u32 size, u16 crc) {
    for (const u8 byte : AsBytes(data, size)) {
        u32 x = (crc >> 8 | crc << 8) ^ byte;
        x ^= (x & 0xFF) >> 4;
        x ^= x << 12;
        x ^= (x & 0xFF) << 5;
        crc = static_cast<u16>(x);
    }
    return crc;
}

u32 CRC32(const void* data, u32 size, u32 crc) {
    // zlib answers a null buffer with its start value instead of `crc`.
    return data ? static_cast<u32>(crc32(crc, static_cast<const Bytef*>(data), size)) : crc;
}

u32 Crc32Accumulator::AddString(const OString& text) {
    const std::wstring_view units = text.GetWideView();
    return AddBytes(units.data(), static_cast<u32>((units.size() + 1) * sizeof(wchar_t)));
}

u32 Crc32Accumulator::AddStringArray(const StringArray& texts) {
    for (const OString& text : texts) AddString(text);
    return value;
}
