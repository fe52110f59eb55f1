#include "core/library/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include "core/library/byte_reader.h"

namespace {

constexpr u32 kContainerMagic = 0x42494C5A;  // "ZLIB"
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

struct ContainerHeader {
    u32 magic;
    u32 size;
    u32 compressedSize;
};
static_assert(sizeof(ContainerHeader) == 12);
constexpr u32 kHeaderSize = sizeof(ContainerHeader);

// The header of a container that fills `bytes` exactly.
std::optional<ContainerHeader> ReadHeader(Bytes bytes) {
    ByteReader reader(bytes);
    const auto header = reader.Read<ContainerHeader>();
    const bool sound = header && header->magic == kContainerMagic && header->compressedSize == reader.GetRemaining();
    return sound ? header : std::nullopt;
}

// zlib refuses a null output even when it has nothing to write, so `spare` stands in for an empty one.
z_stream MakeStream(const void* src, u32 len, void* dst, u32 dstLen, u8& spare) {
    z_stream stream = {};
    stream.next_in = static_cast<const Bytef*>(src);
    stream.avail_in = len;
    stream.next_out = dst ? static_cast<Bytef*>(dst) : &spare;
    stream.avail_out = dst ? dstLen : 0;
    return stream;
}

}  // namespace

bool LZ77::Encode(const void* src, u32 len, void* dst, u32* dstLen) {
    if (!dst || !dstLen || *dstLen < kHeaderSize) return false;
    uLongf produced = *dstLen - kHeaderSize;
    if (compress(static_cast<Bytef*>(dst) + kHeaderSize, &produced, static_cast<const Bytef*>(src), len) != Z_OK) {
        return false;
    }
    const ContainerHeader header = {kContainerMagic, len, static_cast<u32>(produced)};
    MemCopy(dst, &header, kHeaderSize);
    *dstLen = kHeaderSize + header.compressedSize;
    return true;
}

bool LZ77::Decode(const void* src, u32 len, void* dst, u32* dstLen) {
    const auto header = ReadHeader(AsBytes(src, len));
    if (!header || !dstLen || header->size > *dstLen) return false;

    u8 spare = 0;
    z_stream stream =
        MakeStream(static_cast<const u8*>(src) + kHeaderSize, header->compressedSize, dst, *dstLen, spare);
    if (inflateInit(&stream) != Z_OK) return false;
    const bool ended = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (ended) *dstLen = stream.total_out;
    return ended && stream.total_out == header->size;
}

bool LZ77::RawEncode(const void* src, u32 len, void* dst, u32* dstLen) {
    if (!dstLen) return false;
    u8 spare = 0;
    z_stream stream = MakeStream(src, len, dst, *dstLen, spare);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return false;
    }
    const bool ended = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflateEnd(&stream);
    if (ended) *dstLen = stream.total_out;
    return ended;
}

bool LZ77::RawDecode(const void* src, u32 len, void* dst, u32* dstLen) {
    if (!dstLen) return false;
    u8 spare = 0;
    z_stream stream = MakeStream(src, len, dst, *dstLen, spare);
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return false;

    const int result = inflate(&stream, Z_FINISH);
    bool complete = result == Z_STREAM_END;
    if (result == Z_BUF_ERROR && stream.avail_in == 0 && stream.avail_out == 0) {
        // A stream that lacks only its end mark is good, provided that it has nothing more to give.
        stream.next_out = &spare;
        stream.avail_out = 1;
        complete = inflate(&stream, Z_FINISH) != Z_DATA_ERROR && stream.avail_out == 1;
    }
    inflateEnd(&stream);
    if (complete) *dstLen = stream.total_out;
    return complete;
}

bool LZ77::CanInflateTo(u32 compressedSize, u32 size) {
    constexpr u64 kBestRatio = 1032;  // Two bits for a match of 258 bytes.
    return size <= compressedSize * kBestRatio;
}

bool CompressInto(Bytes source, ByteBuffer& destination) {
    const u32 length = static_cast<u32>(source.size());
    ByteBuffer container(size_t{kHeaderSize} + compressBound(length));
    u32 size = container.size();
    if (!LZ77::Encode(source.data(), length, container.data(), &size)) return false;
    container.SetSize(size);
    destination = std::move(container);
    return true;
}

bool DecompressInto(Bytes source, ByteBuffer& destination) {
    const auto header = ReadHeader(source);
    if (!header || !LZ77::CanInflateTo(header->compressedSize, header->size)) return false;
    ByteBuffer content(header->size);
    u32 size = content.size();
    if (!LZ77::Decode(source.data(), static_cast<u32>(source.size()), content.data(), &size)) return false;
    destination = std::move(content);
    return true;
}
