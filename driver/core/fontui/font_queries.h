// What the rendering part tells about the printer's own fonts and about RFID tag types.
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/model/fonts/font_values.h"

// The start of the answer to EscapeCode::kDescribePrinterFont.
struct PrinterFontDescription {
    enum class Kind : u16 { kResident = 1, kDownloaded = 2, kData = 5 };
    static constexpr u8 kBitmapFlag = 0x01;

    bool IsBitmap() const { return flags & kBitmapFlag; }
    bool IsTextFont() const { return kind == Kind::kResident || kind == Kind::kDownloaded; }
    // Whether the characters are neither widened nor narrowed.
    bool HasNaturalWidth() const { return IsBitmap() ? xMagnification == yMagnification : widthFactor == kFixedOne; }

    u8 unread1[4];
    Kind kind;
    u8 flags;
    u8 unread2[5];
    u16 xMagnification;  // Of a bitmap font.
    u16 yMagnification;
    u32 widthFactor;  // Of a scalable font.
};
static_assert(sizeof(PrinterFontDescription) == 20 && offsetof(PrinterFontDescription, flags) == 6 &&
              offsetof(PrinterFontDescription, xMagnification) == 12);

// Nothing without an answer, or with one that is too short.
std::optional<PrinterFontDescription> QueryPrinterFont(HDC printer, const LOGFONTW& font);

struct RfidTagTypeName {
    u32 tagType;
    OString name;
};

// The entries of an answer to EscapeCode::kListRfidTagTypes that lie within it.
Array<RfidTagTypeName> ReadRfidTagTypes(Bytes answer);
// Empty without an answer.
Array<RfidTagTypeName> QueryRfidTagTypes(HDC printer);
// Empty for a tag type that is not among them.
OString GetRfidTagTypeName(const Array<RfidTagTypeName>& tagTypes, u32 tagType);
