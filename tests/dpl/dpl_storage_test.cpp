#include "dpl/dpl_printer_model.h"
#include "support/test_driver.h"

namespace {

constexpr FontType kTrueType = FontType::kTrueType;
constexpr FontType kBitmap = FontType::kBitmap;
constexpr FontType kOther = FontType::kPostScript;

std::string GetLetters(const StorageModules& modules) {
    std::string letters;
    for (const StorageModule& module : modules) {
        letters += static_cast<char>(module.code);
        EXPECT_TRUE(module.name.StartsWith(OString("Module ") + letters.back())) << module.name;
    }
    return letters;
}

TEST(DplStorage, ModulesAreTheInternalOneAndThoseThatCanStore) {
    TestDriver driver(kIndustrialModel);
    const std::pair<DplModuleTable, const char*> cases[] = {
        {{}, "C"},
        {{{{0}, {0}, {4}, {1}, {8}, {0}}}, "CE"},
        {{{{1}, {2}, {1}, {2}, {3}, {1}}}, "ABCDEFG"},
    };
    for (const auto& [table, letters] : cases) {
        driver.GetKey().SetBinary("Settings:Module Info", AsBytes(table));
        const CacheModuleInfo cache = driver->GetCacheModules();
        EXPECT_EQ(GetLetters(cache.cachingModules), letters);
        EXPECT_EQ(cache.otherModules, cache.cachingModules);
        EXPECT_EQ(driver->GetDownloadFontPolicy(kBitmap).modules, cache.cachingModules);
        EXPECT_TRUE(driver->GetUserFontPolicy(kBitmap).modules.IsEmpty());
    }
}

TEST(DplStorage, AShortModuleTableLeavesTheRestAtTheModelsDefaults) {
    DplModelRecord record{};
    record.modules[4].defaultKind = 1;
    CustomModel model(kIndustrialModel);
    TestDriver driver(model.SetRecord(AsBytes(record)).Install());
    EXPECT_EQ(GetLetters(driver->GetCacheModules().cachingModules), "CF");
    driver.GetKey().SetBinary("Settings:Module Info", AsBytes(DplModuleSetting{.kind = 2}));
    EXPECT_EQ(GetLetters(driver->GetCacheModules().cachingModules), "ACF");
}

TEST(DplFonts, DownloadCheckNormalisesWhatItAcceptsAndLeavesTheRest) {
    const struct {
        FontType type;
        const char *id, *name;
        const char *acceptedId = nullptr, *acceptedName = nullptr;
    } cases[] = {
        {kTrueType, " S5z\t", " ab1\r\n", "S5z", "AB1"},
        {kTrueType, "S5A-?", "SIXTEENLETTERS16", "S5A-?", "SIXTEENLETTERS16"},
        {kTrueType, "S5", "a"},
        {kTrueType, "s50", "a"},
        {kTrueType, "S5-", "a"},
        {kTrueType, " S50", "ab-1"},
        {kTrueType, "S50", " "},
        {kTrueType, "S50", "SEVENTEENLETTERS7"},
        {kBitmap, "800;899", "a", "800;899", "A"},
        {kBitmap, "799,800", "a"},
        {kBitmap, "899,900", "a"},
        {kBitmap, "800,0801", "a"},
        {kOther, "?", "a", "?", "A"},
    };
    TestDriver driver;
    for (const auto& test : cases) {
        FontCheckRecord font{.type = test.type, .id = test.id, .fileName = test.name};
        EXPECT_EQ(driver->ValidateDownloadFont(font), test.acceptedId != nullptr) << test.id << ' ' << test.name;
        EXPECT_EQ(font.id, test.acceptedId ? test.acceptedId : test.id);
        EXPECT_EQ(font.fileName, test.acceptedName ? test.acceptedName : test.name);
    }
}

TEST(DplFonts, SuggestedIds) {
    const struct {
        FontType type;
        const char *previous, *next;
    } cases[] = {
        {kTrueType, "", "S50"},          {kTrueType, "S59", "S5A"},
        {kTrueType, "S5Z", "S5a"},       {kTrueType, "S5x", "S5y"},
        {kTrueType, "S5y", ""},          {kTrueType, "S5z", ""},
        {kTrueType, "S5", ""},           {kBitmap, "", "800,801"},
        {kBitmap, "800,801", "802,803"}, {kBitmap, "800,802", "804,805"},
        {kBitmap, "896,897", "898,899"}, {kBitmap, "800,898", ""},
        {kBitmap, "800,800", ""},        {kOther, "X", "X"},
    };
    TestDriver driver;
    for (const auto& test : cases) {
        FontCheckRecord font{.type = test.type, .id = test.previous};
        driver->SuggestDownloadFontId(font);
        EXPECT_EQ(font.id, test.next) << "after " << test.previous;
    }
}

TEST(DplFonts, UserCheckNormalisesOrExplains) {
    const struct {
        FontType type;
        const char* id;
        const char* accepted = nullptr;
    } cases[] = {
        {kTrueType, " a1Z ", "a1Z"},
        {kTrueType, "S5"},
        {kTrueType, "S500"},
        {kTrueType, "S-0"},
        {kBitmap, "7,12", "007,012"},
        {kBitmap, " 5 ", "005,005"},
        {kBitmap, "0123,899", "123,899"},
        {kBitmap, "900"},
        {kBitmap, "4294967297"},
        {kBitmap, ""},
        {kBitmap, "5,"},
        {kBitmap, "1,2,3"},
        {kBitmap, "1, 2"},
        {kOther, " ? ", " ? "},
    };
    TestDriver driver;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.id);
        FontCheckRecord font{.type = test.type, .id = test.id};
        EXPECT_EQ(driver->ValidateUserFont(font), test.accepted != nullptr);
        EXPECT_EQ(font.id, test.accepted ? test.accepted : test.id);
        if (test.accepted) continue;
        EXPECT_EQ(font.caption, "Invalid Font ID");
        EXPECT_GE(font.message.Find(test.type == kBitmap ? "000 to 899" : "three letters"), 0) << font.message;
    }
}

}  // namespace
