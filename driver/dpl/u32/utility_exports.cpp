// The utilities that the 16-bit driver borrows from this library.

#include "core/library/base64.h"
#include "core/library/checksum.h"
#include "core/library/compression.h"
#include "core/library/file.h"
#include "core/library/image_dither.h"
#include "core/library/image_stretch.h"

extern "C" {

// Base64 makes four characters of three bytes, so 300 bytes need room for at least 400 characters
// in dst.
void WINAPI X16_Base64_Encode(const u8* src, u32 len, char* dst, u32* outLen) { Base64::Encode(src, len, dst, outLen); }

void WINAPI X16_Base64_Decode(const char* src, u32 len, u8* dst, u32* outLen) { Base64::Decode(src, len, dst, outLen); }

bool WINAPI X16_LZ77_Encode(const void* src, u32 len, void* dst, u32* dstLen) {
    return LZ77::Encode(src, len, dst, dstLen);
}

bool WINAPI X16_LZ77_Decode(const void* src, u32 len, void* dst, u32* dstLen) {
    return LZ77::Decode(src, len, dst, dstLen);
}

bool WINAPI X16_LZ77_RawEncode(const void* src, u32 len, void* dst, u32* dstLen) {
    return LZ77::RawEncode(src, len, dst, dstLen);
}

bool WINAPI X16_LZ77_RawDecode(const void* src, u32 len, void* dst, u32* dstLen) {
    return LZ77::RawDecode(src, len, dst, dstLen);
}

// The caller passes the starting value in crc, since nothing is kept here between calls.
u16 WINAPI X16_CRC16(const void* data, u32 len, u16 crc) { return CRC16(data, len, crc); }

u32 WINAPI X16_CRC32(const void* data, u32 len, u32 crc) { return CRC32(data, len, crc); }

// The caller's memory is used as the object itself, without conversion, so it must have exactly
// the layout of ImageDither. Null does nothing.
void WINAPI X16_ImageDither_Dither(ImageDither* block) {
    if (block) block->Dither();
}

void WINAPI X16_ImageDither_DitherSmooth(ImageDither* block) {
    if (block) block->DitherSmooth();
}

// The block is again the caller's own memory, in the layout of ImageStretchBlock. A null block
// leaves dest untouched.
void WINAPI X16_ImageStretch_Stretch(const ImageStretchBlock* block, u8* dest) {
    if (block) block->Stretch(dest);
}

// The times come in the same order as in X16_OFile_SetTime, so those read from one file can be
// handed on for another.
BOOL WINAPI X16_OFile_GetTime(const char* path, FILETIME* created, FILETIME* accessed, FILETIME* written) {
    return OFile::GetTime(path, created, accessed, written);
}

BOOL WINAPI X16_OFile_SetTime(const char* path, const FILETIME* created, const FILETIME* accessed,
                              const FILETIME* written) {
    return OFile::SetTime(path, created, accessed, written);
}

}  // extern "C"
