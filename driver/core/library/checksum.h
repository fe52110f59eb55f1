#pragma once

#include "core/library/array.h"

// Polynomial 0x1021, most significant bit first, no final inversion.
u16 CRC16(const void* data, u32 size, u16 crc);
// The CRC-32 of ZIP. Passing an earlier result continues it.
u32 CRC32(const void* data, u32 size, u32 crc = 0);
inline u32 CRC32(Bytes bytes, u32 crc = 0) { return CRC32(bytes.data(), static_cast<u32>(bytes.size()), crc); }

// A running CRC32, for change hashes. Every addition gives the new value.
class Crc32Accumulator {
public:
    explicit Crc32Accumulator(u32 initial = 0) : value(initial) {}

    u32 GetValue() const { return value; }
    u32 AddBytes(const void* data, u32 size) { return value = CRC32(data, size, value); }
    u32 AddBytes(Bytes bytes) { return value = CRC32(bytes, value); }
    u32 AddByte(u8 number) { return AddBytes(AsBytes(number)); }
    u32 AddWord(u16 number) { return AddBytes(AsBytes(number)); }
    u32 AddDword(u32 number) { return AddBytes(AsBytes(number)); }
    // The UTF-16 units with their terminator.
    u32 AddString(const OString& text);
    u32 AddStringArray(const StringArray& texts);

private:
    u32 value;
};
