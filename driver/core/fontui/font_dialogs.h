// The dialogs that the fonts page and its own dialogs open, and the records that they lend to them.
#pragma once

#include "core/library/array.h"
#include "core/printer/shared_objects.h"

class BarCodeDataFont;
class CustomCharacterSetList;
class DataFont;
class RfidDataFont;
class UPage;
struct DownloadedFont;
struct FontMapping;
struct OptionalFont;

// The character sets that a user-defined bitmap font can have, and the font in which to show them.
struct ModifyCharacterSetInfo {
    OString screenFont;
    u32 weight = FW_NORMAL;
    bool italic = false;
    StringArray names;
    // For each name: the code page in the low word (0 for a custom set), the source code page in the high word.
    DWordArray values;
    int selected = 0;  // In and out.
};

// The Windows fonts that may stand for a printer font on the screen, and the choice among them.
struct ScreenFontSelect {
    bool hideCancel = false;
    u32 kindFilter = 0;  // As for FontEnumerator.
    u32 orientationFilter = 0;
    ByteArray charsets;
    ByteArray excludedCharsets;
    u32 sampleSize = 0;  // In tenths of a point.

    // In and out.
    OString face;
    u32 weight = FW_NORMAL;
    bool italic = false;
    float width = 1;  // A factor.
};

constexpr SharedName<DataFont> kSharedDataFont{"DataFont"};
constexpr SharedName<DownloadedFont> kSharedDownloadedFont{"DownloadedFont"};
constexpr SharedName<DownloadedFont> kSharedStoredFont{"DownloadedFont:Storage"};
constexpr SharedName<FontMapping> kSharedFontMapping{"AliasFont"};
constexpr SharedName<FontMapping> kSharedMappingMetrics{"AliasFont:Advanced"};
constexpr SharedName<OptionalFont> kSharedOptionalFont{"OptionalFontInfo"};
constexpr SharedName<ScreenFontSelect> kSharedScreenFont{"ScreenFontSelect"};
constexpr SharedName<ModifyCharacterSetInfo> kSharedCharacterSetInfo{"ModifyCharacterSetInfo"};
constexpr SharedName<CustomCharacterSetList> kSharedCharacterSets{"CustomCharSetManager"};

// Each lends its records, runs a modal dialog, and gives true when that ended with OK. Each is defined beside its
// dialog.

bool RunBarCodeFontDialog(const UPage& parent, BarCodeDataFont& font);
bool RunRfidFontDialog(const UPage& parent, RfidDataFont& font);

bool RunFontDownloadDialog(const UPage& parent, DownloadedFont& font);
bool RunFontStorageDialog(const UPage& parent, DownloadedFont& font);
bool RunCharacterSetDialog(const UPage& parent, ModifyCharacterSetInfo& info, CustomCharacterSetList& sets);

bool RunOptionalFontsDialog(const UPage& parent, OptionalFont& font);
bool RunDisplayFontDialog(const UPage& parent, ScreenFontSelect& choice);

// These edit a copy of `listed`, a record of the Driver's list, or a new font when that is null. On OK they delete
// another record of the font's name from the list, after asking.
bool RunAliasDialog(const UPage& parent, FontMapping& mapping, const FontMapping* listed);
bool RunSubstitutionDialog(const UPage& parent, FontMapping& mapping, const FontMapping* listed);
bool RunUserDefinedFontDialog(const UPage& parent, OptionalFont& font, const OptionalFont* listed);
// The last one without a look at the list.
bool DescribeUserDefinedFont(const UPage& parent, OptionalFont& font);
