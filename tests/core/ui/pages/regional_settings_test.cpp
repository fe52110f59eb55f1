#include "core/ui/pages/regional_settings.h"

#include "resources/regional_settings_ids.h"
#include "support/page_fixture.h"

using RegionalSettings = PageTest;

TEST_F(RegionalSettings, OffersTheInstalledLanguagesAndStoresOnlyOnApply) {
    UseBilingualPrinter();
    UseUnits(MeasurementSystem::kLocale);
    const auto choose = [](Dialog& sheet) {
        EXPECT_EQ(sheet.GetItems(IDC_REGIONAL_LANGUAGE), (Texts{"Same as Windows", "English", "German"}));
        EXPECT_EQ(sheet.GetText(IDC_REGIONAL_LANGUAGE), "Same as Windows");
        EXPECT_EQ(sheet.GetText(IDC_REGIONAL_UNITS), "Same as Windows");
        EXPECT_FALSE(sheet.CanApply());
        sheet.Select(IDC_REGIONAL_LANGUAGE, "German");
        EXPECT_TRUE(sheet.CanApply());
        sheet.Select(IDC_REGIONAL_UNITS, "Centimeters");
    };
    RunPage(GetRegionalSettingsPage(), choose);
    EXPECT_EQ(GetSettings().GetString("UserSettings:Language"), "");

    RunPage(GetRegionalSettingsPage(), [&](Dialog& sheet) {
        choose(sheet);
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetString("UserSettings:Language"), "deu");
    EXPECT_EQ(GetSettings().GetDword("UserSettings:Measurement System"), 3);

    CloseDriver();
    RunPage(GetRegionalSettingsPage(), [](Dialog& sheet) {
        EXPECT_EQ(sheet.GetSelectedIndexes(IDC_REGIONAL_LANGUAGE), std::vector{2});
        EXPECT_EQ(sheet.GetSelectedIndexes(IDC_REGIONAL_UNITS), std::vector{3});
    });
}
