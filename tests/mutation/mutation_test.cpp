// Damaged copies of everything that the library reads from outside must not crash it, hang it, or make it write outside
// the printer's own keys.
#include <gtest/gtest-spi.h>

#include "mutation/formats.h"

namespace {

using enum Cost;

struct Format {
    const char* name;
    void (*mutate)(Campaign&);
    Cost cost;
};

constexpr Format kFormats[] = {
    {"Base64", MutateBase64, kMemory},
    {"Container", MutateContainer, kMemory},
    {"Bitmap", MutateBitmap, kMemory},
    {"Cmap", MutateCmap, kMemory},
    {"CharacterSetFile", MutateCharacterSetFile, kMemory},
    {"DevModeMerge", MutateDevModeMerge, kRegistry},
    {"DevModeInPlace", MutateDevModeInPlace, kRegistry},
    {"DevModeConversion", MutateDevModeConversion, kMemory},
    {"DevModeCapabilities", MutateDevModeCapabilities, kRegistry},
    {"AnsiDevMode", MutateAnsiDevMode, kMemory},
    {"DevModeInPages", MutateDevModeInPages, kWindows},
    {"SettingsFile", MutateSettingsFile, kRegistry},
    {"SettingsInPages", MutateSettingsInPages, kWindows},
    {"DataFontRecord", MutateDataFontRecord, kMemory},
    {"OlderStockFile", MutateOlderStockFile, kRegistry},
    {"OlderPresetFile", MutateOlderPresetFile, kRegistry},
    {"OlderFontFile", MutateOlderFontFile, kRegistry},
    {"Archive", MutateArchive, kMemory},
    {"ModelFile", MutateModelFile, kRegistry},
    {"ModelFileInPages", MutateModelFileInPages, kWindows},
    {"MonitorState", MutateMonitorState, kRegistry},
    {"MonitorSettings", MutateMonitorSettings, kRegistry},
    {"MonitorQuery", MutateMonitorQuery, kWindows},
    {"PrinterResponse", MutatePrinterResponse, kMemory},
    {"MemoryAnswer", MutateMemoryAnswer, kMemory},
    {"CacheDirectory", MutateCacheDirectory, kMemory},
    {"CacheConfiguration", MutateCacheConfiguration, kRegistry},
    {"PrinterFont", MutatePrinterFont, kMemory},
    {"RfidTagTypes", MutateRfidTagTypes, kMemory},
    {"RfidSubTypes", MutateRfidSubTypes, kMemory},
    {"EncodingTable", MutateEncodingTable, kMemory},
};

void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

class DamagedInput : public testing::TestWithParam<Format> {};

TEST_P(DamagedInput, DoesNoHarm) {
    Campaign campaign(GetParam().name, GetParam().cost);
    GetParam().mutate(campaign);
}

INSTANTIATE_TEST_SUITE_P(, DamagedInput, testing::ValuesIn(kFormats), testing::PrintToStringParamName());

TEST(RegistryWatch, SeesEveryKindOfStrayChange) {
    const TestPrinter printer;
    const PrinterSettingsKey key = printer.GetKey();
    const RegistryWatch watch(
        {RegistryWatch::MakeArea(key, "DATA:Own", true), RegistryWatch::MakeArea(key, "DATA:Own/Excepted", false)});
    key.SetDword("DATA:Own/Below/Value", 1);
    EXPECT_NONFATAL_FAILURE(key.SetDword("DATA:Own/Excepted/Value", 1), "Wrote a value");
    EXPECT_NONFATAL_FAILURE(key.Delete("DATA:Own/Excepted/Value", false), "Deleted a value");
    EXPECT_NONFATAL_FAILURE(RegistryWatch::MakeArea(key, "DATA:Owner", true), "Created a key");
    EXPECT_NONFATAL_FAILURE(key.Delete("DATA:Owner", true), "Deleted a key");
}

}  // namespace
