// The options of SettingsKey::ExportRegText and ImportRegText, which move nodes as lines in the style of .reg files.
#pragma once

#include "core/library/array.h"

// The value in which an export stores its checksum. It is never exported itself.
inline constexpr wchar_t kChecksumValueName[] = L"(CRC32)";

enum RegExportFlags : u32 {
    kRegExportPlain = 0,
    kRegExportDeleteFirst = 1,    // Begins with a deletion line, so that an import replaces the node.
    kRegExportStoreChecksum = 2,  // Stores the CRC32 of the appended lines in the node.
};

enum RegImportFlags : u32 {
    kRegImportMerge = 0,
    kRegImportEmptyNodes = 1,  // Removes the values and sub-nodes of each node when its section opens.
};

// A node that an import may change, with everything below it.
struct ImportRoot {
    OString key;
    // Sub-nodes that are out of bounds. With any of them the node itself is too, since emptying it would hit them.
    StringArray excludedSubNodes;
};
using ImportRoots = Array<ImportRoot>;
