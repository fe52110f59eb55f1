// The records of a ZIP file.
#pragma once

#include "core/library/win32.h"

enum class ZipMethod : u16 { kStored = 0, kDeflated = 8 };

#pragma pack(push, 1)

// What both headers of an entry say about it.
struct ZipEntryFacts {
    u16 versionNeeded;
    u16 flags;
    ZipMethod method;
    u16 dosTime;
    u16 dosDate;
    u32 crc;
    u32 compressedSize;
    u32 size;
    u16 nameLength;
    u16 extraLength;
};

// Followed by the name, the extra field and the data.
struct ZipLocalHeader {
    static constexpr u32 kSignature = 0x04034B50;

    u32 signature;
    ZipEntryFacts facts;
};
static_assert(sizeof(ZipLocalHeader) == 30);

// Followed by the name, the extra field and the comment.
struct ZipCentralHeader {
    static constexpr u32 kSignature = 0x02014B50;

    u32 signature;
    u16 versionMadeBy;
    ZipEntryFacts facts;
    u16 commentLength;
    u16 disk;
    u16 internalAttributes;
    u32 externalAttributes;
    u32 localHeaderOffset;
};
static_assert(sizeof(ZipCentralHeader) == 46);

// Followed by the archive's comment, which ends the file.
struct ZipEndRecord {
    static constexpr u32 kSignature = 0x06054B50;

    u32 signature;
    u16 disk;
    u16 directoryDisk;
    u16 entriesOnDisk;
    u16 entryCount;
    u32 directorySize;
    u32 directoryOffset;
    u16 commentLength;
};
static_assert(sizeof(ZipEndRecord) == 22);

#pragma pack(pop)
