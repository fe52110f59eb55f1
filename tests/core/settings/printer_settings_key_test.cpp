#include "core/settings/batch_key.h"
#include "core/settings/printer_info.h"
#include "raw_registry.h"

namespace {

const OString kDrivers = "SOFTWARE\\Tarnwick\\Drivers";
const OString kPrint = "SYSTEM\\CurrentControlSet\\Control\\Print";

TEST(PrinterKey, AliasesAndPlaceholdersLandAtTheirPaths) {
    const TestPrinter printer({.name = "Bay 1/2: 50%"});
    const PrinterSettingsKey key = printer.GetKey();
    const OString data = kPrint + "\\Printers\\Bay 1/2: 50%\\PrinterDriverData";
    const OString computer = GetLocalComputerName();
    const struct {
        const char* node;
        OString path;
        HKEY root = HKEY_LOCAL_MACHINE;
    } cases[] = {
        {"DATA:", data},
        {"settings:Status/", data + "\\Settings\\Status"},
        {"Cache:", data + "\\Cache"},
        {"Fonts:", data + "\\Downloaded Fonts"},
        {"Presets:", data + "\\Presets"},
        {"Debug:", data + "\\Development"},
        {"MODEL:", data + "\\Model"},
        {"Stock:", kDrivers + "\\Paper Sizes"},
        {"MONITOR:", kPrint + "\\Monitors\\Tarnwick Network Monitor"},
        {"NETWORK:", kDrivers + "\\Network\\@" + computer},
        {"UserSettings:", kDrivers + "\\Printers\\Bay 1/2: 50%\\Settings", HKEY_CURRENT_USER},
        {"LOCAL:[MODEL]/[PORT]/o[OEM]/[printer]/", kDrivers + "\\Test Driver\\FILE:\\oxy\\[printer]"},
    };
    u32 number = 0;
    for (const auto& test : cases) {
        EXPECT_TRUE(key.SetDword(OString(test.node) + "v", ++number)) << test.node;
        EXPECT_EQ(ReadRaw(test.root, test.path, "v"), RawDword(number)) << test.node;
    }

    const std::pair<const char*, const char*> platforms[] = {{"3", "Windows NT x86\\Drivers\\Version-3"},
                                                             {"2", "Windows NT x86\\Drivers\\Version-2"},
                                                             {"system", "Windows 4.0\\Drivers"}};
    for (const auto& [directory, path] : platforms) {
        const ScopedPlatform platform(directory);
        EXPECT_EQ(key.GetRegistryPath("driver_info:"),
                  "HKEY_LOCAL_MACHINE\\" + kPrint + "\\Environments\\" + path + "\\Test Driver");
    }
}

TEST(PrinterKey, WithoutAPrinterItsAreasCannotBeReached) {
    for (const char* key : {"DATA:v", "NETWORK:v", "UserSettings:v"})
        EXPECT_FALSE(PrinterSettingsKey().SetByte(key, 1));
}

TEST(PrinterKey, TheSwitchDecidesOnShadowing) {
    const TestPrinter local;
    const TestPrinter remote({.port = "\\\\srv\\labels"});
    EXPECT_FALSE(local.GetKey().IsShadowed());
    EXPECT_TRUE(remote.GetKey().IsShadowed());
    for (const TestPrinter* printer : {&local, &remote}) {
        PrinterSettingsKey key = printer->GetKey();
        for (const u8 mode : {2, 1, 3}) {
            key.WithoutShadow().SetByte("LOCAL:Printers/[PRINTER]/Shadow", mode);
            key.SetPrinter(printer->GetName());
            EXPECT_EQ(key.IsShadowed(), mode == 2);
        }
    }
}

TEST(PrinterKey, ShadowedAreasLandBelowTheShadowRoot) {
    const struct {
        const char *directory, *port;
        HKEY root;
        const char* server;
    } cases[] = {
        {"3", "FILE:", HKEY_CURRENT_USER, ""},
        {"3", "\\\\srv\\labels", HKEY_CURRENT_USER, "\\@srv"},
        {"2", "\\\\srv\\labels", HKEY_LOCAL_MACHINE, "\\@srv"},
        {"system", "FILE:", HKEY_CURRENT_USER, ""},
    };
    for (const auto& test : cases) {
        const ScopedPlatform platform(test.directory);
        const TestPrinter printer({.port = test.port, .name = "Label 1"});
        SettingsKey().SetByte("LOCAL:Printers/Label 1/Shadow", 2);
        const PrinterSettingsKey key = printer.GetKey();
        for (const char* name : {"DATA:v", "Stock:v", "USER:v", "CURRENT_USER:SOFTWARE/Tarnwick/v"})
            key.SetDword(name, 1);

        for (const char* area :
             {"\\PRINT:\\Printers\\Label 1\\PrinterDriverData", "\\LOCAL:\\Paper Sizes", "\\USER:"}) {
            EXPECT_EQ(ReadRaw(test.root, kDrivers + test.server + area, "v"), RawDword(1)) << test.directory << area;
        }
        EXPECT_TRUE(ReadRaw(HKEY_CURRENT_USER, "SOFTWARE\\Tarnwick", "v"));
        EXPECT_FALSE(key.WithoutShadow().GetDword("DATA:v"));
        EXPECT_TRUE(key.Delete("DATA:", true));
        EXPECT_FALSE(key.GetDword("DATA:v"));
    }
}

TEST(BatchKey, ReachesTheValuesOfItsPrinterKey) {
    const TestPrinter printer({.port = "\\\\srv\\labels"});
    const PrinterSettingsKey shadowed = printer.GetKey();
    const BatchKey batch(shadowed, "Presets:");

    // The node is missing at first, and the batch leaves it and comes back.
    EXPECT_FALSE(batch.GetDword("v"));
    EXPECT_TRUE(batch.SetDword("v", 1));
    EXPECT_TRUE(batch.SetDword("Settings:v", 2));
    EXPECT_EQ(batch.GetDword("v"), 1);
    EXPECT_EQ(shadowed.GetDword("Presets:v"), 1);
    EXPECT_EQ(shadowed.GetDword("Settings:v"), 2);
    EXPECT_FALSE(shadowed.WithoutShadow().GetDword("Presets:v"));

    shadowed.SetDword("Presets:v", 3);
    EXPECT_EQ(batch.GetDword("v"), 3);
}

TEST(PrinterKey, ReadsTheBidirectionalAttribute) {
    EXPECT_FALSE(TestPrinter().GetKey().IsBidiEnabled());
    EXPECT_TRUE(TestPrinter({.attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI}).GetKey().IsBidiEnabled());
}

TEST(PrinterKey, ConfigurationAreasTravelToAShadowedPrinter) {
    const TestPrinter source;
    const TestPrinter target({.port = "\\\\srv\\labels"});
    const PrinterSettingsKey from = source.GetKey();
    const PrinterSettingsKey to = target.GetKey();
    for (const char* key : {"Settings:v", "DATA:a%2Fb/v", "Stock:v", "LOCAL:X16/v", "LOCAL:XPML/v", "NETWORK:v"}) {
        from.SetDword(key, 5);
    }
    StringArray areas;
    from.ListConfigurationAreas(areas);
    EXPECT_EQ(areas, (StringArray{"DATA:Settings", "DATA:a%2Fb", "LOCAL:Paper Sizes"}));

    StringArray lines;
    for (const char* node : {"DATA:", "LOCAL:"}) from.ExportRegText(node, lines, kRegExportDeleteFirst);
    from.CollapseSectionPrefix("DATA:", lines);
    EXPECT_EQ(lines[0], "[-DATA:]");
    EXPECT_TRUE(lines.Contains("[DATA:\\Settings]"));

    to.SetDword("DATA:old", 1);
    to.SetDword("NETWORK:own", 1);
    to.ImportPortableText(lines, "DATA:", PrinterSettingsKey::GetConfigurationRoots());
    for (const OString& area : areas) EXPECT_EQ(to.GetDword(area + "/v"), 5u) << area;
    EXPECT_FALSE(to.GetDword("DATA:old"));
    EXPECT_FALSE(to.GetDword("LOCAL:X16/v"));
    EXPECT_TRUE(to.GetDword("NETWORK:own"));
}

}  // namespace
