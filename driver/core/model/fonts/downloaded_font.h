// Windows fonts that have been sent to the printer's memory.
#pragma once

#include "core/model/fonts/font_values.h"
#include "core/model/fonts/record_collection.h"

class OFile;
class OutputStream;
class PrinterModel;
class SettingsKey;

enum class FontCommand : u16 {
    kNone = 0,
    kBeginTrueType = 1,
    kBeginBitmap = 2,
    kDelete = 3,
    kCommit = 4,
    kEndTrueTypeData = 5,
    kEndGlyphs = 6,
};

// Stored as it is, and sent to the rendering part as the body of a font command. Metrics are in dots.
struct FontInfo {
    FontCommand command;  // kNone in a stored font.
    u16 argument;         // The orientation, for kBeginBitmap.
    wchar_t fullName[64];
    u16 cellHeight;
    u16 characterHeight;  // Without the internal leading.
    u16 averageWidth;
    u16 maximumWidth;
    u16 ascent;
    u16 descent;
    u16 internalLeading;
    u16 glyphCount;  // Bitmap fonts only.
    u32 dataSize;    // The bytes that were sent.
    char fileId[64];
    char fileName[64];
    char filePath[64];
    u32 location;
};
static_assert(sizeof(FontInfo) == 348 && offsetof(FontInfo, cellHeight) == 132 && offsetof(FontInfo, dataSize) == 148 &&
              offsetof(FontInfo, fileId) == 152 && offsetof(FontInfo, location) == 344);

struct DownloadedFont {
    enum class Status : u16 {
        kDownloaded = 0,
        kPending = 1,  // Holds for this session only, and is stored as kDownloaded.
        kMissing = 2,  // Not in the printer's memory.
    };

    bool IsBitmap() const { return type == FontType::kBitmap; }

    // The texts of `info`. The setters cut to 63 characters.
    OString GetFullName() const { return OString::FromField(info.fullName); }
    OString GetFileId() const { return OString::FromField(info.fileId); }
    OString GetFileName() const { return OString::FromField(info.fileName); }
    OString GetFilePath() const { return OString::FromField(info.filePath); }
    void SetFullName(const OString& text) { text.CopyTo(info.fullName); }
    void SetFileId(const OString& text) { text.CopyTo(info.fileId); }
    void SetFileName(const OString& text) { text.CopyTo(info.fileName); }
    void SetFilePath(const OString& text) { text.CopyTo(info.filePath); }

    // The metrics as settings files carry them: tmHeight is the character height, not that of the cell.
    void GetTextMetric(TEXTMETRICW& metric) const;
    void SetTextMetric(const TEXTMETRICW& metric);

    // Pads with zeros, or cuts, to 256 entries.
    void SetEncodingTable(std::span<const u16> table);

    // The values whose names begin with `prefix`. Read gives false when none of them is stored.
    [[nodiscard]] bool Read(const SettingsKey& key, const OString& prefix);
    void Write(const SettingsKey& key, const OString& prefix) const;

    FontInfo info{};
    FontType type = FontType::kUnknown;
    Status status = Status::kDownloaded;
    OString faceName = "Arial";
    u16 weight = FW_NORMAL;
    bool italic = false;
    u8 charset = ANSI_CHARSET;

    // Stored for bitmap fonts only.
    u16 pointSize = kDefaultPointSize;
    u32 scaleFactor = kFixedOne;  // Horizontal.
    WordArray encodingTable;

    // For the font pages; not stored.
    bool userFont = false;  // Stands in for an optional font, so the plug-in's rules for those apply.
    OString encodingName;   // The chosen code page or subset.
};

class DownloadedFontList : public RecordCollection<DownloadedFont> {
public:
    // Whether a font has that identifier, or that file name without its extension. Case counts.
    bool FindByFileId(const OString& fileId) const;
    bool FindByFileName(const OString& baseName) const;
    // The first font that is the same download, or null.
    DownloadedFont* FindEquivalent(const DownloadedFont& font) const;

    void Load(const PrinterModel& model);
    void Save(const PrinterModel& model) const;

    // Each gives the number of blocks. A font that is read replaces its equivalent.
    int WriteText(OutputStream& stream) const;
    int ReadText(OFile& file, const PrinterModel& model);

    // Refreshed by every Load.
    i32 yResolution = 0;
    bool canRotateText = false;
    bool enabled = true;
    bool allowMagnifications = true;
    bool alwaysUseClosest = true;
};
