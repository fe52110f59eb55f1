#include "core/library/base64.h"

#include <array>

#include "core/library/compression.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto kIndexes = [] {
    std::array<i8, 256> indexes = {};
    indexes.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) indexes[kAlphabet[i]] = static_cast<i8>(i);
    return indexes;
}();

}  // namespace

int Base64::DecodeChar(char c) { return kIndexes[static_cast<u8>(c)]; }

void Base64::Encode(const u8* src, u32 len, char* dst, u32* outLen) {
    u32 written = 0;
    for (Bytes rest = AsBytes(src, len); dst && !rest.empty();) {
        const size_t count = std::min<size_t>(rest.size(), 3);
        u32 group = 0;
        for (size_t i = 0; i < count; ++i) group |= rest[i] << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i) dst[written++] = i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
        rest = rest.subspan(count);
    }
    if (outLen) *outLen = written;
}

void Base64::Decode(const char* src, u32 len, u8* dst, u32* outLen) {
    u32 written = 0;
    u32 bits = 0;
    int bitCount = 0;
    for (const u8 c : AsBytes(src, len)) {
        const int index = DecodeChar(static_cast<char>(c));
        if (index < 0 || !dst) break;
        bits = bits << 6 | index;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            dst[written++] = static_cast<u8>(bits >> bitCount);
        }
    }
    if (outLen) *outLen = written;
}

bool Base64EncodeBuffer(Bytes in, ByteBuffer& out) {
    ByteBuffer text;
    if (!text.SetSize((in.size() + 2) / 3 * 4)) return false;
    Base64::Encode(in.data(), static_cast<u32>(in.size()), reinterpret_cast<char*>(text.data()), nullptr);
    out = std::move(text);
    return true;
}

bool Base64DecodeBuffer(Bytes in, ByteBuffer& out) {
    ByteBuffer bytes;
    if (!bytes.SetSize(static_cast<size_t>(u64{in.size()} * 3 / 4))) return false;
    u32 size = 0;
    Base64::Decode(reinterpret_cast<const char*>(in.data()), static_cast<u32>(in.size()), bytes.data(), &size);
    bytes.SetSize(size);
    out = std::move(bytes);
    return true;
}

OString EncodeBlobText(Bytes data) {
    ByteBuffer buffer;
    return CompressInto(data, buffer) && Base64EncodeInPlace(buffer) ? OString::FromBytes(buffer) : OString();
}

bool DecodeBlobText(const OString& text, ByteBuffer& data) {
    if (Base64DecodeBuffer(text.GetNarrowBytes(), data) && DecompressBuffer(data)) return true;
    data.Clear();
    return false;
}
