// Names a Windows font for the printer and sends it there, as its TrueType file or as bitmap glyphs.
#pragma once

#include <optional>

#include "core/library/handles.h"
#include "core/model/fonts/downloaded_font.h"

class Driver;

class FontDownloader : NonCopyable {
public:
    explicit FontDownloader(Driver& owner) : driver(owner) {}

    // Gives the font an ID and a name that no font of the list has. When the driver refuses them, the old ones stay.
    void BuildFontNames(const DownloadedFontList& list, DownloadedFont& font) const;
    // Sends the font in one job. On success the record has the metrics, the size and the characters of what was sent;
    // on failure it is unchanged.
    [[nodiscard]] bool Download(DownloadedFont& font);
    // The size of the font's TrueType file; 0 when it has none.
    u32 GetFontDataSize(const DownloadedFont& font);

private:
    bool DownloadTrueType(DownloadedFont& font);
    bool DownloadBitmap(DownloadedFont& font);
    bool SelectFont(const LOGFONTW& description);
    void ReleaseFont();
    bool FillMetrics(DownloadedFont& font) const;

    Driver& driver;
    UniqueDC dc = CreateMemoryDC();
    UniqueFont handle;
    std::optional<ScopedSelect> selection;
};

// Where the control codes end, and where the half begins that differs between code pages.
constexpr int kFirstPrintableCode = 32;
constexpr int kFirstUpperCode = 128;

// The pseudo code page of symbol fonts, whose codes stand for themselves.
constexpr u16 kSymbolCodePage = 2;

// The encoding table of a bitmap font in a Windows code page, the symbol code page, or one of the pseudo code pages of
// the scripts for which Windows has none. Codes below 32 and codes that the page lacks are 0.
WordArray BuildCodePageToUnicodeTable(u32 codePage);
