// The RFID tag types that a model writes.
#pragma once

#include <array>

#include "core/library/win32.h"

// One bit each; the values are stored in data fonts.
namespace RfidTagType {
constexpr u32 kTagIt = 0x4;
constexpr u32 kIso15693Generic = 0x8;
constexpr u32 kICode1 = 0x10;
constexpr u32 kPicotag = 0x20;
constexpr u32 kIso15693MyD = 0x40;
constexpr u32 kIso15693TagIt = 0x80;
constexpr u32 kIso15693ICode = 0x100;
constexpr u32 kTagSys = 0x200;
constexpr u32 kIso18000Type6B = 0x400;
constexpr u32 kEpcClass0Plus = 0x800;
constexpr u32 kEpcClass1 = 0x1000;
constexpr u32 kEpcClass0 = 0x2000;
constexpr u32 kUcodeEpc119 = 0x10000;
constexpr u32 kEpcGen2Class1 = 0x20000;
constexpr u32 kEpcGen2Class2 = 0x40000;
constexpr u32 kEpcGen2Class3 = 0x80000;
constexpr u32 kUcodeHsl = 0x100000;
}  // namespace RfidTagType

namespace RfidSegment {
constexpr u16 kAll = 0x0001;
constexpr u16 kHeader = 0x0002;
constexpr u16 kData = 0x0004;
constexpr u16 kEpc = 0x0100;
constexpr u16 kTid = 0x0200;
constexpr u16 kUser = 0x0400;
constexpr u16 kControl = 0x0800;
constexpr u16 kReserved = 0x1000;
}  // namespace RfidSegment

// The tag types of a family share a row of the table.
enum class RfidFamily {
    kTagIt,
    kIso15693,
    kICode1,
    kPicotag,
    kTagSys,
    kIso18000,
    kEpc,
    kUcodeEpc119,
    kEpcGen2,
    kUcodeHsl,
};

// Anything that is no known tag type counts as EPC.
RfidFamily RfidTagTypeToRow(u32 tagType);

struct RfidTagTypeRow {
    static constexpr u32 kWriteProtect = 0x01;
    static constexpr u32 kStartBlock = 0x02;

    bool present;
    u16 defaultStartBlock;
    u32 flags;  // The two above, and RestrictedMethod.
    u32 tagTypes;
    u16 segments;
    u16 defaultSegment;  // 0 when the model names none.
};

struct RfidCapabilities {
    u32 defaultTagType;  // 0 without RFID.
    std::array<RfidTagTypeRow, 10> rows;

    const RfidTagTypeRow& GetTableRow(u32 tagType) const {
        return rows[static_cast<size_t>(RfidTagTypeToRow(tagType))];
    }
};

// All the tag types that the model writes.
u32 GetRfidTagTypeMask(const RfidCapabilities& capabilities);
