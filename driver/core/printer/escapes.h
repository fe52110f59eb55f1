// The private escapes to the rendering part of the driver, and the records that go with them.
#pragma once

#include "core/library/memory.h"

// "Sized" answers are fetched with QueryEscape.
enum class EscapeCode : int {
    kDrawBar = 11010,                // In: BarRecord.
    kCacheCommand = 11020,           // In: CacheCommand.
    kDescribePrinterFont = 11035,    // In: LOGFONTW. Sized answer.
    kListRfidTagTypes = 12005,       // Sized answer.
    kListRfidSubTypes = 12006,       // In: u32 tag type. Sized answer.
    kRawData = 15001,                // In: u16 length and the bytes.
    kFontCommand = 15011,            // In: FontInfo.
    kFontData = 15012,               // In: u16 length and at most kMaxFontDataChunk bytes.
    kGlyph = 15013,                  // In: GlyphHeader and the dots.
    kGetEncodingTable = 15014,       // In: the encoding's narrow name with its NUL. Sized answer.
    kGetCacheConfiguration = 15031,  // Out: the cache configuration.
    kSetCacheConfiguration = 15032,  // In: the cache configuration.
    kGetCacheDirectory = 15033,      // Sized answer.
    kCacheObjectAction = 15034,      // In: CacheObjectRequest.
    kNoData = 15040,                 // Precedes the print-head test.
    kOutputGoesToPrinter = 15041,    // In: one byte, 1 when the document has no output file.
    kPerformanceTest = 16001,        // In: PerformanceTestRequest. The result is the time in milliseconds.
    kNeedsFontsNotice = 19901,       // A result above 0 on Windows 9x: fonts cannot be managed.
    kDeviceContextCreated = 19902,   // In: the handle of the new device context, 4 bytes.
};

// Lengths are device dots. Across the bar, x or y gives the centre line.
struct BarRecord {
    enum Direction : u16 { kHorizontal, kVertical };

    u16 size = sizeof(BarRecord);
    u16 x = 0;
    u16 y = 0;
    u16 length = 0;
    u16 thickness = 0;
    u16 reserved = 0;
    Direction direction = kHorizontal;
    u16 padding[5] = {};
};
static_assert(sizeof(BarRecord) == 24 && offsetof(BarRecord, direction) == 12);

struct CacheCommand {
    enum Code : u32 { kClear = 0, kResetConfiguration = 2, kClearModule = 4 };

    Code command = kClear;
    u32 argument = 0;  // The module's letter, for kClearModule.
};
static_assert(sizeof(CacheCommand) == 8);

struct CacheObjectRequest {
    enum Action : u32 { kPrint, kDelete, kProtect, kUnprotect };

    u32 objectId = 0;
    Action action = kPrint;
};
static_assert(sizeof(CacheObjectRequest) == 8);

struct PerformanceTestRequest {
    u32 test = 0;
    u32 repetitions = 10;
};
static_assert(sizeof(PerformanceTestRequest) == 8);

constexpr u32 kMaxFontDataChunk = 16384;

// Followed by dataSize bytes: rows of dots, most significant bit first, 1 for ink, each padded to whole bytes.
struct GlyphHeader {
    u16 code = 0;
    u16 advance = 0;
    u16 cellHeight = 0;
    u16 baseline = 0;
    u16 orientation = 0;
    u16 dataSize = 0;
    u16 rows = 0;
    u16 bytesPerRow = 0;
};
static_assert(sizeof(GlyphHeader) == 16);

// Gives the result of ExtEscape; 0 without a device context.
int SendEscape(HDC dc, EscapeCode code, Bytes input = {}, MutableBytes output = {});
// Sends the two as one input. Below 0 when memory runs out.
int SendEscapeWithHeader(HDC dc, EscapeCode code, Bytes header, Bytes data);
// Sends the bytes behind their 16-bit length. Below 0 when they do not fit.
int SendCountedEscape(HDC dc, EscapeCode code, Bytes data);
// Asks for the size of the answer, then for the answer. On failure `answer` is unchanged.
[[nodiscard]] bool QueryEscape(HDC dc, EscapeCode code, Bytes input, ByteBuffer& answer);
