// The list of the objects in the printer's cache, apart from the page that shows it.
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/printer/cache_records.h"
#include "core/printer/resources/length_format.h"

// In the order of the list's columns.
enum class CacheColumn { kObject, kSize, kAge, kUses, kLocation };

struct CacheDirectory {
    // Nothing for an answer without a whole header. Its length and count go no further than its bytes.
    static std::optional<CacheDirectory> Parse(Bytes answer);

    // The largest and the most used come first, otherwise the lowest; equals go by kind and number.
    void Sort(CacheColumn column, bool reversed);
    // Null when there is no such object.
    const CacheObject* Find(u32 id) const;

    u32 checksum = 0;
    u32 usedBytes = 0;
    u32 freeBytes = 0;
    Array<CacheObject> objects;
};

// "1.5 K"; without a decimal for nothing at all and from 100 K on.
OString FormatCacheSize(u32 bytes, const NumberFormat& format);
