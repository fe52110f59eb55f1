// The two packagings of zlib data: the container, which records both sizes, and raw deflate streams.
#pragma once

#include "core/library/memory.h"

// On entry *dstLen is the size of dst; on success it is the number of bytes produced.
namespace LZ77 {
[[nodiscard]] bool Encode(const void* src, u32 len, void* dst, u32* dstLen);
[[nodiscard]] bool Decode(const void* src, u32 len, void* dst, u32* dstLen);
[[nodiscard]] bool RawEncode(const void* src, u32 len, void* dst, u32* dstLen);
[[nodiscard]] bool RawDecode(const void* src, u32 len, void* dst, u32* dstLen);

// Whether a deflate stream of that length could give so many bytes. Ask before allocating a claimed size.
bool CanInflateTo(u32 compressedSize, u32 size);
}  // namespace LZ77

// To and from the container. On failure the destination is unchanged.
[[nodiscard]] bool CompressInto(Bytes source, ByteBuffer& destination);
[[nodiscard]] bool DecompressInto(Bytes source, ByteBuffer& destination);
[[nodiscard]] inline bool CompressBuffer(ByteBuffer& buffer) { return CompressInto(buffer, buffer); }
[[nodiscard]] inline bool DecompressBuffer(ByteBuffer& buffer) { return DecompressInto(buffer, buffer); }
