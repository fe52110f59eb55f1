// Each function makes valid samples of one outside input, and runs a campaign of damaged copies.
#pragma once

#include "mutation/campaign.h"
#include "support/test_models.h"

// codec_formats.cpp
void MutateBase64(Campaign& campaign);
void MutateContainer(Campaign& campaign);
void MutateBitmap(Campaign& campaign);
void MutateCmap(Campaign& campaign);
void MutateCharacterSetFile(Campaign& campaign);

// devmode_formats.cpp
void MutateDevModeMerge(Campaign& campaign);
void MutateDevModeInPlace(Campaign& campaign);
void MutateDevModeConversion(Campaign& campaign);
void MutateDevModeCapabilities(Campaign& campaign);
void MutateAnsiDevMode(Campaign& campaign);
void MutateDevModeInPages(Campaign& campaign);

// settings_formats.cpp
void MutateSettingsFile(Campaign& campaign);
void MutateSettingsInPages(Campaign& campaign);
void MutateDataFontRecord(Campaign& campaign);
void MutateOlderStockFile(Campaign& campaign);
void MutateOlderPresetFile(Campaign& campaign);
void MutateOlderFontFile(Campaign& campaign);

// model_formats.cpp
void MutateArchive(Campaign& campaign);
void MutateModelFile(Campaign& campaign);
void MutateModelFileInPages(Campaign& campaign);

// monitor_formats.cpp
void MutateMonitorState(Campaign& campaign);
void MutateMonitorSettings(Campaign& campaign);
void MutateMonitorQuery(Campaign& campaign);
void MutatePrinterResponse(Campaign& campaign);
void MutateMemoryAnswer(Campaign& campaign);

// escape_formats.cpp
void MutateCacheDirectory(Campaign& campaign);
void MutateCacheConfiguration(Campaign& campaign);
void MutatePrinterFont(Campaign& campaign);
void MutateRfidTagTypes(Campaign& campaign);
void MutateRfidSubTypes(Campaign& campaign);
void MutateEncodingTable(Campaign& campaign);

// --- What several formats share ---

// With a name that does not depend on which tests ran before, since it ends up in the samples.
inline TestPrinterOptions Named(TestPrinterOptions options) {
    options.name = "Mutated " + options.driverName;
    return options;
}

// Damages the bytes of one part of a DEVMODEW, or its sizes. It may claim more bytes than it has.
std::string DamageDevMode(Mutator& mutator, std::string devMode);

// What registry text may use to get out of its keys, and the forms of its values.
// clang-format off
inline constexpr std::string_view kRegistryTextWords[] = {
    "\\..", "\\\\", "%5C", "%2F", "%00", "%3A", "-", "]", "\\X16", "\\Network", "DATA:", "NETWORK:", "[PRINTER]",
    "\r\n[-DATA:]", "hex:", "hex(1):41", "hex(7):", ",\\\r\n", "hex:ff,ff,", "dword:7fffffff", "dword:80000000",
    "dword:ffffffff", "\"\"", "\r\n\r\n[HKEY_CURRENT_USER\\Software\\Stray]\r\n\"Stray\"=\"1\"\r\n"};
// clang-format on
