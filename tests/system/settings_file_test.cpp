/*
 * Carries printer settings through the automation interface as text, by import, save, reset and
 * export, and checks what arrives. An AutomationHost does the calls for one printer, and a new
 * host on the same printer shows what was really stored instead of just held by the last one.
 * Import alone is not enough for the lists, which need DAL_Settings_Save. Samples are recognised
 * by a common word in their names, so counting it tells how many entries survived. The last test
 * feeds in altered files and watches the areas of the registry that they must not touch.
 */
#include <random>

#include "core/settings/printer_info.h"
#include "support/sample_settings.h"
#include "support/test_models.h"
#include "system/automation_host.h"

namespace {

// Stock, preset, two data fonts, alias, substitution, downloaded and optional font, option, network setting.
constexpr int kSampleEntries = 10;

// Replace returns how many occurrences it has removed, and that number is the result; the changed
// copy is thrown away.
int CountSamples(const std::string& text) { return OString(text.c_str()).Replace("Sample ", ""); }

int GetCopies(const TestPrinter& printer) {
    const OPrinterInfo info(printer.GetHandle());
    // No DEVMODE gives 0, which cannot be mistaken for the single copy expected after a reset.
    return info.GetDevMode() ? info.GetDevMode()->dmCopies : 0;
}

class SettingsFiles : public testing::Test {
protected:
    const std::string sample = MakeSampleSettingsFile();
    // Declared before the printer, so it is constructed first and destroyed last.
    DriverDirectory library;
    TestPrinter printer{OptionsFor(kRfidModel)};
};

TEST_F(SettingsFiles, EverySectionSurvivesExportResetAndImport) {
    std::string exported;
    {
        const AutomationHost host(library, printer);
        // Clears every section before the import, so that the export and its count rest on the
        // sample file.
        host.Call("DAL_Settings_Reset", DAL_ALL_SECTIONS);
        host.Import(sample);
        host.Call("DAL_Settings_Save");
        exported = host.Export();
        EXPECT_EQ(CountSamples(exported), kSampleEntries) << exported;
        EXPECT_EQ(GetCopies(printer), kSampleCopies);

        host.Call("DAL_Settings_Reset", DAL_ALL_SECTIONS);
        EXPECT_EQ(CountSamples(host.Export()), 2) << "The downloaded and the optional font stay";
        EXPECT_EQ(GetCopies(printer), 1);

        host.Import(exported);
        host.Call("DAL_Settings_Save");
        // Importing an export and exporting again must give the same text, character for
        // character.
        EXPECT_EQ(host.Export(), exported);
    }
    EXPECT_EQ(AutomationHost(library, printer).Export(), exported);

    // As on another computer.
    DeleteDriverSettings();
    const TestPrinter second(OptionsFor(kRfidModel));
    {
        const AutomationHost host(library, second);
        host.Import(exported);
        host.Call("DAL_Settings_Save");
    }
    // A DEVMODE holds the name of its printer.
    const u32 withoutDevModes = DAL_ALL_SECTIONS & ~(DAL_SECTION_PRESETS | DAL_SECTION_DEFAULT_PRESET);
    EXPECT_EQ(AutomationHost(library, second).Export(withoutDevModes),
              AutomationHost(library, printer).Export(withoutDevModes));
    EXPECT_EQ(CountSamples(AutomationHost(library, second).Export()), kSampleEntries);
    EXPECT_EQ(GetCopies(second), kSampleCopies);
}

TEST_F(SettingsFiles, ImportedListsAreStoredBySaveAlone) {
    // The host is gone at the end of this statement, without a save. Of the ten samples the next
    // host finds just the two that import writes at once.
    AutomationHost(library, printer).Import(sample);
    EXPECT_EQ(CountSamples(AutomationHost(library, printer).Export()), 2) << "The option and the network setting";
}

TEST_F(SettingsFiles, TheShippedDefaultsAreTheSizesThatTheirNamesSay) {
    const AutomationHost host(library, printer);
    host.Call("DAL_Settings_Reset", DAL_SECTION_STOCKS);
    const std::vector<DalStockInfo> stocks = host.GetStocks();
    ASSERT_EQ(stocks.size(), 10);
    // The first stock is left out, as its name need not tell a size.
    for (const DalStockInfo& stock : std::span(stocks).subspan(1)) {
        const OString name = stock.name;
        const int unit = name.EndsWith(" in") ? 25'400 : 1000;
        EXPECT_EQ(stock.width, name.ToInt() * unit) << name;
        // For a name such as "4 x 6 in", 'x' is at index 2, so Mid(4) leaves "6 in" and ToInt
        // reads 6. Times 25400 that is 152400 micrometres; names without " in" count in
        // millimetres.
        EXPECT_EQ(stock.length, name.Mid(name.Find('x') + 2).ToInt() * unit) << name;
        EXPECT_GT(stock.paperId, DMPAPER_USER) << name;
    }
}

TEST_F(SettingsFiles, AHostileOrDamagedFileStaysWithinThePrintersAreas) {
    const TestPrinter neighbour(OptionsFor(kRfidModel));
    const PrinterSettingsKey store = neighbour.GetKey();
    const OString foreignNodes[] = {"DATA:Settings", "GLOBAL:", "USER:Other", "MONITOR:", "LOCAL:Network/@other"};
    std::string attack;
    for (const OString& node : foreignNodes) {
        ASSERT_TRUE(store.SetDword(node + "/Kept/Value", 1));
        const std::string path = store.GetRegistryPath(node).GetNarrow();
        // For each foreign node the file tries both directions: to create a key beside the
        // existing one and to delete the key that was just stored.
        attack += "[" + path + "\\New]\r\n\"Value\"=dword:00000002\r\n[-" + path + "\\Kept]\r\n";
    }
    attack +=
        "[DATA:\\Settings\\..\\..\\..\\" + std::string(neighbour.GetName().GetNarrow()) + "]\r\n\"Port\"=\"x\"\r\n";
    // The same lines go into two sections, so that each section's import has to keep to its own
    // area.
    const std::string hostile =
        sample + "<options>\r\n" + attack + "</options>\r\n<network>\r\n" + attack + "</network>\r\n";
    const auto readForeignNodes = [&] {
        StringArray lines;
        store.ExportRegText("PRINT:Printers/[PRINTER]", lines);
        for (const OString& node : foreignNodes) store.ExportRegText(node, lines);
        return std::vector<OString>(lines.begin(), lines.end());
    };
    // Taken after the Kept values are written and before the first import; the comparison at the
    // end would show any key added, changed or removed.
    const std::vector<OString> before = readForeignNodes();

    const auto apply = [&](const std::string& content) {
        const AutomationHost host(library, printer);
        host.Import(content);
        host.Call("DAL_Settings_Save");
        EXPECT_TRUE(host.Export().starts_with("<driver"));
    };
    apply(hostile);
    constexpr size_t kRounds = 20;
    // Uses the default seed, so each run garbles the same bytes and a failure can be repeated.
    std::minstd_rand random;
    for (size_t round = 0; round < kRounds; ++round) {
        // Cuts the file at ever later places: round 0 imports an empty text, round 10 the first
        // half and round 19 the first 95 percent.
        apply(hostile.substr(0, hostile.size() * round / kRounds));
        std::string garbled = hostile;
        // Overwrites one byte in round 0 and 96 in round 19; positions may repeat, so fewer can
        // differ.
        for (size_t i = 0; i <= round * 5; ++i) garbled[random() % garbled.size()] = static_cast<char>(random());
        apply(garbled);
    }
    EXPECT_EQ(readForeignNodes(), before);
}

}  // namespace
