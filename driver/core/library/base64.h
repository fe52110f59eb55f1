// Base64, and blob text: the form of binary values in settings files.
#pragma once

#include "core/library/memory.h"
#include "core/library/ostring.h"

namespace Base64 {
// Writes 4 * ceil(len / 3) characters, without terminator or line breaks.
void Encode(const u8* src, u32 len, char* dst, u32* outLen);
// Ends at padding, at any other character outside the alphabet, and at a lone last character.
void Decode(const char* src, u32 len, u8* dst, u32* outLen);
// The index in the alphabet, or -1.
int DecodeChar(char c);
}  // namespace Base64

// False only when memory runs out.
bool Base64EncodeBuffer(Bytes in, ByteBuffer& out);
bool Base64DecodeBuffer(Bytes in, ByteBuffer& out);
inline bool Base64EncodeInPlace(ByteBuffer& buffer) { return Base64EncodeBuffer(buffer, buffer); }
inline bool Base64DecodeInPlace(ByteBuffer& buffer) { return Base64DecodeBuffer(buffer, buffer); }

// Blob text is the compression container in Base64.
OString EncodeBlobText(Bytes data);
// False, with `data` empty, when the text holds no sound container.
[[nodiscard]] bool DecodeBlobText(const OString& text, ByteBuffer& data);
