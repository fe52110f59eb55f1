#include "support/sample_settings.h"

#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/printer/driver_parts.h"
#include "core/printer/settings_file.h"
#include "support/test_devmode.h"
#include "support/test_driver.h"

namespace {

void AddFonts(Driver& driver) {
    auto barCode = std::make_unique<BarCodeDataFont>();
    barCode->SetName("Sample Bars");
    barCode->ConvertToResolution(driver.GetModel().GetXResolution());
    driver.GetDataFonts().AddOrReplace(std::move(barCode));

    auto tag = std::make_unique<RfidDataFont>();
    tag->SetName("Sample Tag");
    tag->ApplyModelDefaults(driver.GetModel());
    driver.GetDataFonts().AddOrReplace(std::move(tag));

    driver.GetFontMappings().Add(
        FontMapping{.sourceName = "Sample Alias", .targetName = "Font 1", .kind = FontMapping::Kind::kAlias});
    driver.GetFontMappings().Add(FontMapping{.sourceName = "Arial", .targetName = "Font 2", .fullName = "Sample Face"});
    driver.GetOptionalFonts().Add(OptionalFont{.name = "Sample Option"});

    DownloadedFont downloaded;
    downloaded.SetFullName("Sample Download");
    driver.GetDownloadedFonts().Add(downloaded);
}

}  // namespace

std::string MakeSampleSettingsFile() {
    TestDriver driver(kRfidModel);
    driver->GetStockList().Append(MakeStock(L"Sample Stock \u00E4\u4E2D", {.width = 50'000, .length = 30'000}));
    auto preset = std::make_unique<PresetItem>();
    preset->SetDevMode(driver->GetDevMode());
    preset->SetName("Sample Preset");
    driver->GetPresetList().Append(std::move(preset));
    DevModeRef(driver->GetDevMode()).SetCopies(kSampleCopies);
    AddFonts(*driver);
    driver.GetKey().SetString("Settings:Logging/Log File", "Sample Log");
    driver.GetKey().SetString("NETWORK:Server Address", "Sample Server");

    const TempDirectory directory;
    EXPECT_TRUE(driver->ExportSettings(directory.PathOf("sample.tds"), kAllSections));
    driver.GetKey().Delete("NETWORK:", true);  // Not the printer's alone.
    return directory.Read("sample.tds");
}
