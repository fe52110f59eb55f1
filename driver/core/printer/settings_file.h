// What the callers of Driver::ExportSettings, ImportSettings and ResetSettings choose and learn.
#pragma once

#include "core/library/win32.h"
#include "public/dal.h"

// The sections of a settings file. Hosts pass these bits, and the Administration page stores them.
constexpr u32 kSectionStocks = DAL_SECTION_STOCKS;
constexpr u32 kSectionPresets = DAL_SECTION_PRESETS;
constexpr u32 kSectionDataFonts = DAL_SECTION_DATA_FONTS;
constexpr u32 kSectionAliasFonts = DAL_SECTION_ALIAS_FONTS;
constexpr u32 kSectionSubstitutionFonts = DAL_SECTION_SUBSTITUTION_FONTS;
constexpr u32 kSectionDownloadedFonts = DAL_SECTION_DOWNLOADED_FONTS;
constexpr u32 kSectionOptionalFonts = DAL_SECTION_OPTIONAL_FONTS;
constexpr u32 kSectionOptions = DAL_SECTION_OPTIONS;
constexpr u32 kSectionDefaultPreset = DAL_SECTION_DEFAULT_PRESET;
constexpr u32 kSectionNetwork = DAL_SECTION_NETWORK;
constexpr u32 kAllSections = DAL_ALL_SECTIONS;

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
