#include "core/printer/settings_file.h"

#include "core/model/fonts/bar_code_data_font.h"
#include "core/printer/driver_parts.h"
#include "host/stand_ins/stand_ins.h"
#include "support/sample_settings.h"
#include "support/test_driver.h"

namespace {

constexpr CountsRecord kOneOfEach{1, 1, 2, 1, 1, 1, 1, true, true, true};

class SettingsFile : public testing::Test {
protected:
    CountsRecord Import(Driver& driver, std::string_view content, u32 flags = kAllSections) const {
        CountsRecord counts = kOneOfEach;
        driver.ImportSettings(directory.Write("in.tds", content), flags, &counts);
        return counts;
    }
    std::string Export(Driver& driver, u32 flags, CountsRecord* counts = nullptr) const {
        EXPECT_TRUE(driver.ExportSettings(directory.PathOf("out.tds"), flags, counts));
        return directory.Read("out.tds");
    }

    TempDirectory directory;
};

TEST_F(SettingsFile, EachFlagMovesItsOwnSection) {
    const std::string sample = MakeSampleSettingsFile();
    const struct {
        u32 flag;
        const char* firstLine;
        CountsRecord counts;
    } sections[] = {
        // In the order of the file.
        {0x001, "<stock>", {.stocks = 1}},
        {0x200, "<preset default='true'>", {.defaultPreset = true}},
        {0x002, "<preset>", {.presets = 1}},
        {0x004, "<font type='Bar Code'>", {.dataFonts = 2}},
        {0x010, "<font type='Alias'>", {.aliasFonts = 1}},
        {0x020, "<font type='Substitution'>", {.substitutionFonts = 1}},
        {0x040, "<font type='Downloaded'>", {.downloadedFonts = 1}},
        {0x080, "<font type='Optional'>", {.optionalFonts = 1}},
        {0x100, "<options model='Tarnwick RFID 203'>", {.options = true}},
        {0x400, "<network>", {.network = true}},
    };
    TestDriver driver(kRfidModel);
    const std::string header = Export(*driver, 0);
    EXPECT_EQ(header, "<driver version='6.6'>\r\n\r\n");

    std::string whole = header;
    for (const auto& section : sections) {
        SCOPED_TRACE(section.firstLine);
        EXPECT_EQ(Import(*driver, sample, section.flag), section.counts);
        CountsRecord written;
        const std::string text = Export(*driver, section.flag, &written);
        EXPECT_EQ(written, section.counts);
        EXPECT_TRUE(text.starts_with(header + section.firstLine + "\r\n")) << text;
        whole += text.substr(header.size());
    }
    EXPECT_EQ(Export(*driver, kAllSections), whole);
    EXPECT_NE(whole.find("Sample Stock \xC3\xA4\xE4\xB8\xAD"), std::string::npos);
}

TEST_F(SettingsFile, AFailedExportIsReportedWithTheSystemsError) {
    TestDriver driver;
    CountsRecord counts = kOneOfEach;
    EXPECT_FALSE(driver->ExportSettings(directory.PathOf("missing\\out.tds"), kAllSections, &counts));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(counts, CountsRecord{});

    BOOL(WINAPI * diskFull)
    (HANDLE, const void*, DWORD, DWORD*, OVERLAPPED*) =
        [](HANDLE, const void*, DWORD, DWORD*, OVERLAPPED*)
            WINAPI -> BOOL { return SetLastError(ERROR_DISK_FULL), FALSE; };
    std::optional<ImportPatch> patch(std::in_place, GetModuleHandleW(nullptr), "WriteFile",
                                     reinterpret_cast<void*>(diskFull));
    const bool exported = driver->ExportSettings(directory.PathOf("out.tds"), kAllSections, &counts);
    const DWORD error = GetLastError();
    patch.reset();
    EXPECT_FALSE(exported);
    EXPECT_EQ(error, ERROR_DISK_FULL);
    EXPECT_EQ(counts, CountsRecord{});
}

TEST_F(SettingsFile, OlderFilesAreKnownByTheirFirstBytesAndNeedTheirFlag) {
    TestDriver driver(kRfidModel);
    const auto withHeader = [](const std::string& magic, const std::string& record) {
        return magic + ToText(AsBytes(static_cast<u32>(record.size()))) + record;
    };
    PresetItem preset;
    preset.SetDevMode(driver->GetDevMode());
    const struct {
        std::string content;
        u32 flag;
        CountsRecord counts;
    } files[] = {
        {withHeader("TFM1", ToText(AsBytes(FormData{.width = 9, .length = 9})) + "Old"), kSectionStocks, {.stocks = 1}},
        {withHeader("TBF1", ToText(BarCodeDataFont().Pack())), kSectionDataFonts, {.dataFonts = 1}},
        {ToText(preset.ToBlob()), kSectionPresets, {.presets = 1}},
        {"DM3", kSectionPresets, {}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.content.substr(0, 4));
        EXPECT_EQ(Import(*driver, file.content, ~file.flag), CountsRecord{});
        EXPECT_EQ(Import(*driver, file.content), file.counts);
    }
}

TEST_F(SettingsFile, AResetClearsOnlyTheChosenSection) {
    const std::string sample = MakeSampleSettingsFile();
    const std::pair<u32, const char*> marks[] = {
        {kSectionStocks, "Sample Stock"},           {kSectionPresets, "Sample Preset"},
        {kSectionDataFonts, "Sample Bars"},         {kSectionAliasFonts, "Sample Alias"},
        {kSectionSubstitutionFonts, "Sample Face"}, {kSectionOptions, "Sample Log"},
        {kSectionNetwork, "Sample Server"},         {kSectionDownloadedFonts, "Sample Download"},
        {kSectionOptionalFonts, "Sample Option"},
    };
    constexpr u32 kNeverCleared = kSectionDownloadedFonts | kSectionOptionalFonts;
    TestDriver driver(kRfidModel);
    for (const auto& [reset, name] : marks) {
        Import(*driver, sample);
        driver->SaveSettings();
        driver->ResetSettings(reset);
        const std::string atOnce = Export(*driver, kAllSections);
        driver.Reopen();
        for (const std::string& text : {atOnce, Export(*driver, kAllSections)}) {
            for (const auto& [flag, mark] : marks) {
                EXPECT_EQ(text.find(mark) != std::string::npos, flag != reset || (flag & kNeverCleared))
                    << mark << " after resetting " << name;
            }
        }
    }
}

TEST_F(SettingsFile, TheCustomSizeTravelsAndIsResetWithTheOptions) {
    TestDriver source, target;
    const auto customSize = [](const TestDriver& driver) -> FormData& {
        return driver->GetStockList().FindByName("USER")->GetData();
    };
    const i32 defaultMargin = customSize(source).leftMargin;
    customSize(source).leftMargin = defaultMargin + 1000;
    source->SaveSettings();
    const std::string file = Export(*source, kSectionOptions);

    // Saving writes the custom size only when the stocks have changed too.
    Import(*target, MakeSampleSettingsFile(), kSectionStocks);
    Import(*target, file);
    target->SaveSettings();
    target.Reopen();
    EXPECT_EQ(customSize(target).leftMargin, defaultMargin + 1000);
    EXPECT_EQ(target->GetStockList().GetCount(), 2);

    target->ResetSettings(kAllSections);
    ASSERT_TRUE(target->AddStock(L"Box"));
    target.Reopen();
    EXPECT_EQ(customSize(target).leftMargin, defaultMargin);
}

TEST_F(SettingsFile, AResetThatMovesTheTcpPortRestartsTheMonitor) {
    MonitorStandIn monitor;
    TestDriver driver(MonitoredOptionsFor());
    driver->ResetSettings(kSectionNetwork);
    driver.GetKey().SetDword("NETWORK:TCP Port", 9100);
    driver->ResetSettings(kAllSections & ~kSectionNetwork);
    EXPECT_EQ(monitor.CountRequests("<network action='restart'/>"), 0);

    driver->ResetSettings(kSectionNetwork);
    EXPECT_EQ(driver->GetMonitor().GetTcpPort(), 6160);
    EXPECT_EQ(monitor.CountRequests("<network action='restart'/>"), 1);
}

}  // namespace
