// The records in which the rendering part describes the printer's cache of graphics and formats.
#pragma once

#include <cstddef>

#include "core/library/win32.h"

// Of EscapeCode::kGetCacheConfiguration and kSetCacheConfiguration.
struct CacheConfiguration {
    // The numbers under which objects of one kind are stored.
    struct Numbers {
        u32 lowest = 0;
        u32 highest = 0;
    };

    u32 size = 0;  // In bytes.
    Numbers formats;
    Numbers graphics;
    u32 cachingModule = 0;
    u32 otherModule = 0;  // For the objects that are not cached.
};
static_assert(sizeof(CacheConfiguration) == 28 && offsetof(CacheConfiguration, graphics) == 12);

// The answer to EscapeCode::kGetCacheDirectory is this header, followed by the objects.
struct CacheDirectoryHeader {
    u16 reserved1 = 0;
    u16 length = 0;  // Of the whole directory.
    u16 count = 0;
    u16 reserved2 = 0;
    u32 usedBytes = 0;
    u32 freeBytes = 0;
};
static_assert(sizeof(CacheDirectoryHeader) == 16);

struct CacheObject {
    enum Kind : u16 { kGraphic, kFormat };

    u32 id;
    Kind kind;
    u16 isProtected;
    i32 number;
    u32 module;
    u32 size;  // In bytes.
    u16 age;
    u16 uses;
    char name[32];  // Where it is stored. Need not be terminated.
};
static_assert(sizeof(CacheObject) == 56 && offsetof(CacheObject, name) == 24);
