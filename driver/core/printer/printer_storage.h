// What a printer language says about the printer's memory, and about the names of the fonts kept in it.
#pragma once

#include "core/library/array.h"
#include "core/model/fonts/font_values.h"

struct StorageModule {
    u32 code = 0;  // One letter.
    OString name;

    bool operator==(const StorageModule&) const = default;
};
using StorageModules = Array<StorageModule>;

struct CacheModuleInfo {
    struct Range {
        u32 lowest = 0;
        u32 highest = 0;
    };

    u32 capacity = 0;  // In kilobytes; 0 when the printer has no cache.
    Range graphicNumbers;
    Range formatNumbers;
    StorageModules cachingModules;
    StorageModules otherModules;
};

// Which printer-side names a font of some type has.
struct FontPolicy {
    bool usesId = false;            // An ID, which the driver can suggest.
    bool idIsFixed = false;         // The ID is made from the font's full name and cannot be edited.
    bool usesFileName = false;      // A file name and a path.
    bool idOrNameSuffices = false;  // One of the two may stay empty.
    int maxNameLength = 0;
    u32 defaultModule = 0;
    StorageModules modules;
};

// The printer-side names of one font. A check that accepts them may rewrite them in their normal form.
struct FontCheckRecord {
    FontType type = FontType::kUnknown;
    u32 location = 0;
    OString id;
    OString fileName;
    OString path;
    // Why a check refused, where it says.
    OString message;
    OString caption;
};
