// What the callers of Driver::ExportSettings, ImportSettings and ResetSettings choose and learn.
#pragma once

#include "core/library/win32.h"

// The sections of a settings file. Hosts pass these bits, and the Administration page stores them.
constexpr u32 kSectionStocks = 0x001;
constexpr u32 kSectionPresets = 0x002;
constexpr u32 kSectionDataFonts = 0x004;
constexpr u32 kSectionAliasFonts = 0x010;
constexpr u32 kSectionSubstitutionFonts = 0x020;
constexpr u32 kSectionDownloadedFonts = 0x040;
constexpr u32 kSectionOptionalFonts = 0x080;
constexpr u32 kSectionOptions = 0x100;
constexpr u32 kSectionDefaultPreset = 0x200;
constexpr u32 kSectionNetwork = 0x400;
constexpr u32 kAllSections = 0xFFFFFFFF;

// What was written or read.
struct CountsRecord {
    int stocks = 0;
    int presets = 0;
    int dataFonts = 0;  // Bar-code and RFID fonts together.
    int aliasFonts = 0;
    int substitutionFonts = 0;
    int downloadedFonts = 0;
    int optionalFonts = 0;
    bool options = false;
    bool defaultPreset = false;
    bool network = false;

    bool operator==(const CountsRecord&) const = default;
};
