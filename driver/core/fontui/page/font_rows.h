// The rows of the fonts page's list.
#pragma once

#include <variant>

#include "core/fontui/font_dialogs.h"

// The bits of the stored view type.
namespace FontView {
constexpr u32 kResident = 0x01;
constexpr u32 kDownloaded = 0x02;
constexpr u32 kBarCodes = 0x04;
constexpr u32 kRfid = 0x08;
constexpr u32 kSubstitutions = 0x10;
constexpr u32 kOptional = 0x20;
constexpr u32 kAliases = 0x40;
constexpr u32 kAllButResident = kDownloaded | kBarCodes | kRfid | kSubstitutions | kOptional | kAliases;
}  // namespace FontView

// Stored as the sort column.
enum class FontColumn : u32 { kName = 1, kType, kDescription };

struct PrinterFontEntry {
    OString faceName;
    bool isBitmap = false;

    bool operator==(const PrinterFontEntry&) const = default;
};

// The records belong to the Driver's lists, so the rows must be built again after one has been deleted.
using FontRecord =
    std::variant<PrinterFontEntry, DownloadedFont*, BarCodeDataFont*, RfidDataFont*, FontMapping*, OptionalFont*>;

struct FontRow {
    FontRecord record;
    OString name;
    OString type;
    OString description;
};
using FontRowArray = Array<FontRow>;

// A row for each font of the kinds in `viewType`.
FontRowArray BuildRows(const UPage& page, u32 viewType);
// Rows that are equal in the column go by name, and then by type.
void SortRows(FontRowArray& rows, FontColumn column, bool reverse);
// "DPL - Font 3" becomes "Font 3".
OString StripFontsPrefix(const OString& name, const OString& prefix);
