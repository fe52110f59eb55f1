#include "core/printer/resources/ui_resources.h"

#include <filesystem>

#include "core/library/file.h"
#include "resources/common_ids.h"
#include "resources/dpl/dpl_driver_ids.h"
#include "support/page_fixture.h"

namespace {

using enum MeasurementSystem;

class Resources : public PageTest {
protected:
    UiResources& Get() { return GetDriver().GetUiResources(); }
    void UseLanguage(const OString& code) {
        CloseDriver();
        GetSettings().SetString("UserSettings:Language", code);
    }
};

int CountTemporaryFiles() {
    return std::ranges::count_if(std::filesystem::directory_iterator(std::filesystem::temp_directory_path()),
                                 [](const auto& file) { return file.path().filename().string().starts_with("tw#"); });
}

TEST_F(Resources, ALanguageFallsBackOnEnglishTextByText) {
    UseBilingualPrinter();
    UseLanguage("deu");
    EXPECT_EQ(LoadText(IDS_OPEN_CAPTION), L"%s \u00F6ffnen");
    EXPECT_EQ(LoadText(IDS_SAVE_CAPTION), "Save %s");  // Its block is in the German library.
    EXPECT_EQ(LoadText(IDS_CHARSET_GREEK), "Greek");   // Its block is not.
    EXPECT_EQ(LoadText(UINT16_MAX), "");
    EXPECT_EQ(Get().FormatLength(25400), "1.00 Zoll");

    for (const char* unusable : {"fra", "nonsense", ""}) {
        UseLanguage(unusable);
        EXPECT_FALSE(Get().IsLanguageUsable(unusable));
        EXPECT_EQ(LoadText(IDS_LANGUAGE_GERMAN), "German");
    }
}

TEST_F(Resources, TheHelpFileFallsBackOnEnglish) {
    UseBilingualPrinter();
    UseLanguage("deu");
    const OString german = Get().GetHelpFilePath("deu", false);
    EXPECT_EQ(Get().GetHelpFile(), Get().GetHelpFilePath("enu", false));
    ASSERT_TRUE(OFile::WriteAll(german, ToBytes("help")));
    CloseDriver();
    EXPECT_EQ(Get().GetHelpFile(), german);
    OFile::Delete(german);

    UsePrinter(kDesktopModel);
    EXPECT_TRUE(Get().GetHelpFile().EqualsNoCase(GetModuleDirectory() + "\\dsktwenu.chm")) << Get().GetHelpFile();
}

TEST_F(Resources, LibrariesAreExtractedOnFirstUseLoadedAsDataAndRemoved) {
    const int before = CountTemporaryFiles();
    UiResources& resources = Get();
    EXPECT_EQ(CountTemporaryFiles(), before);

    const Bytes block = resources.FindResourceData(RT_STRING, MAKEINTRESOURCEW(IDS_UNIT_INCHES / 16 + 1));
    ASSERT_FALSE(block.empty());
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(block.data(), &memory, sizeof memory);
    EXPECT_NE(memory.Type, MEM_IMAGE);
    EXPECT_NE(LoadText(IDS_DPL_SCALABLE_ID_RULE), "");
    EXPECT_EQ(CountTemporaryFiles(), before + 2);

    CloseDriver();
    EXPECT_EQ(CountTemporaryFiles(), before);
}

TEST_F(Resources, MissingAndDamagedLibrariesAnswerNothing) {
    const int before = CountTemporaryFiles();
    CustomModel model(kDesktopModel);
    UsePrinter(model.Put("base-r[enu].dll", "MZ damaged").Remove(model.GetModelCode() + "-r[enu].dll").Install());
    EXPECT_EQ(LoadText(IDS_UNIT_INCHES), "");
    EXPECT_FALSE(Get().LoadMenu("*:MENU"));
    CloseDriver();
    EXPECT_EQ(CountTemporaryFiles(), before);
}

TEST_F(Resources, AnotherScriptIsChosenOnlyAfterAWarning) {
    Get().SetLanguage(nullptr, "fra");
    ExpectMessage(IDS_LANGUAGE_WARNING, IDCANCEL);
    Get().SetLanguage(nullptr, "jpn");
    EXPECT_EQ(Get().GetLanguage(), "fra");
    EXPECT_EQ(Get().GetCopyrightSign(), L"\u00A9");

    ExpectMessage(IDS_LANGUAGE_WARNING, IDOK);
    Get().SetLanguage(nullptr, "jpn");
    Get().SetMeasurementSystem(kCentimetres);
    Get().SaveUserSettings();
    CloseDriver();
    EXPECT_EQ(Get().GetCodePage(), 932);
    EXPECT_EQ(Get().GetCopyrightSign(), "(C)");
    EXPECT_EQ(Get().GetMeasurementSystem(), kCentimetres);
}

TEST_F(Resources, LengthsAreShownAndTypedInTheUsersUnits) {
    const struct {
        MeasurementSystem system;
        const char *length, *dots, *resolution;
        i32 two;
    } cases[] = {
        {kInches, "0.50 in", "14.8 mils", "203 dpi x 300 dpi", 50800},
        {kMillimetres, "12.7 mm", "0.38 mm", "8.0 dots/mm x 11.8 dots/mm", 2000},
        {kCentimetres, "1.27 cm", "0.38 mm", "8.0 dots/mm x 11.8 dots/mm", 20000},
    };
    for (const auto& expected : cases) {
        Get().SetMeasurementSystem(expected.system);
        EXPECT_EQ(Get().FormatLength(12700), expected.length);
        EXPECT_EQ(Get().ParseLength(expected.length), 12700);
        EXPECT_EQ(Get().ParseLength("2"), expected.two);
        EXPECT_EQ(Get().FormatDotLength(3, 203), expected.dots);
        EXPECT_EQ(Get().FormatResolution(203, 300), expected.resolution);
    }
    Get().SetMeasurementSystem(kLocale);
    EXPECT_EQ(Get().GetMeasurementSystem(), Get().GetLocaleMeasurementSystem());
}

TEST(LengthFormat, FollowsTheLocale) {
    const NumberFormat comma{",", false};
    EXPECT_EQ(comma.FormatLength(-12700, kInches), "-,50");
    EXPECT_EQ(comma.FormatLength(-1000, kMillimetres), "-1,0");
    EXPECT_EQ(comma.FormatLength(INT32_MIN, kCentimetres), "-214748,36");

    const struct {
        const char* text;
        MeasurementSystem system;
        i32 micrometres;
    } cases[] = {
        {"2.5 cm", kInches, 25000},
        {"2,5MM", kInches, 2500},
        {"1200 mm", kInches, 1'200'000},
        {"1.2345 In", kMillimetres, 31344},
        {"1.2345", kMillimetres, 1234},
        {"99999", kMillimetres, 25'400'000},
        {"-99999999999999999999999 i", kMillimetres, -25'400'000},
        {" - -+,5 x", kCentimetres, 5000},
        {"", kInches, 0},
    };
    for (const auto& typed : cases)
        EXPECT_EQ(comma.ParseLength(typed.text, typed.system), typed.micrometres) << typed.text;
}

TEST(Languages, FollowTheLocalesAbbreviation) {
    for (const auto& [locale, language] :
         {std::pair{"PTG", "ptg"}, {"PTB", "ptb"}, {"ENG", "enu"}, {"DES", "deu"}, {"CHT", "cht"}, {"ARA", "enu"}}) {
        EXPECT_EQ(GetLanguageOfLocale(locale), language);
    }
}

}  // namespace
