// The model's font options, font groups and encodings.
#include "support/model_bench.h"

namespace {

const TestEntry kFontGroups{"FontGroup.d",
                            "[Times]\nFont=Roman,Bold\nEncoding.Class=Latin\nBitmap.ScaleToResolution=true\n"
                            "RestrictedMethods=serialization,TemplateFile,Other\n"
                            "[Kanji]\nFont=Gothic\nEncoding.Class=Japanese\n"
                            "[Empty]\nEncoding.Class=Korean"};

StringArray List(const char* items) { return SplitString(items, ","); }

StringArray Sorted(StringArray items) {
    items.Sort();
    return items;
}

TEST(FontOptions, FollowTheChainOfSections) {
    // The value is reached through links: ~FontOptions.Acme names a section of Options.d, its Sans
    // line names another, and that one holds FileName.
    ModelBench bench({"Download.Bitmap=true\n~FontOptions.Providers=Acme,Other\n~FontOptions.Acme=Options:Acme\n[."
                      "default]\nFileName=stray",
                      "Download.Bitmap=true\n~FontOptions.Custom=no\n~FontOptions.Predefined=yes"},
                     {{"Options.d", "[Acme]\nSans=Options:Sans\nSerif=\n[Sans]\nFileName=SANS"}});
    const PrinterModel& model = bench.Use(0);
    // With neither line given, custom fonts are allowed and predefined ones are not. The second
    // model reverses both.
    EXPECT_TRUE(model.AllowsCustomFonts());
    EXPECT_FALSE(model.AllowsPredefinedFonts());
    EXPECT_EQ(model.GetFontProviders(), List("Acme,Other"));
    EXPECT_EQ(Sorted(model.GetFontOptionKeys("Acme")), List("Sans,Serif"));
    EXPECT_EQ(model.GetFontOption("Acme", "Sans", "FileName"), "SANS");
    // A missing link does not lead to the defaults of the model's file.
    EXPECT_EQ(model.GetFontOption("Acme", "Serif", "FileName"), "");
    EXPECT_EQ(model.GetFontOption("Other", "Sans", "FileName"), "");
    EXPECT_EQ(model.GetFontOptionKeys("Other"), List(""));

    const PrinterModel& other = bench.Use(1);
    EXPECT_FALSE(other.AllowsCustomFonts());
    EXPECT_TRUE(other.AllowsPredefinedFonts());
}

TEST(FontGroups, AreExpandedAndExcludedByTheirRawNames) {
    ModelBench bench({"Fonts=FontGroup:Times.pfg"});
    PrinterModel& model = bench.Use();
    EXPECT_EQ(model.GetFontGroups(), List("Times"));

    // This goes straight to the store, past the model, so the cached answer stands until a setter
    // of the model drops it.
    bench.GetKey().SetStringList("Settings:Expansion Fonts", List("Kanji.pfg"));
    EXPECT_EQ(model.GetFontGroups(), List("Times")) << "the answer is cached";
    // Exclusion compares names as the model data writes them, with prefix and extension but in any
    // case. The short name therefore excludes nothing.
    model.SetExcludedFonts(List("Times"));
    EXPECT_EQ(model.GetFontGroups(), List("Times,Kanji"));
    model.SetExcludedFonts(List("fontgroup:times.PFG"));
    EXPECT_EQ(model.GetFontGroups(), List("Kanji"));
    // Times is still excluded, so without the expansion font no group is left.
    model.SetExpansionFonts({});
    EXPECT_FALSE(model.HasFontGroups());
    EXPECT_FALSE(model.HasFontGroups()) << "nor when cached";
}

TEST(FontGroups, ReadTheSameFromTheDataAndFromTheCache) {
    ModelBench bench({""}, {kFontGroups});
    const PrinterModel& model = bench.Use();
    FontGroupInfo info;
    // The first pass leaves what it read in the store, and the second has to give the same answer
    // from there.
    for (const char* source : {"data", "cache"}) {
        SCOPED_TRACE(source);
        ASSERT_TRUE(model.GetFontGroup("Times", info));
        EXPECT_EQ(info.fonts, List("Roman,Bold"));
        EXPECT_TRUE(info.scaleToResolution);
        EXPECT_EQ(info.encodingClass, "Latin");
        // Three names are listed but only two bits are set, because "Other" is no known method.
        EXPECT_EQ(info.restrictedMethods, 0x90000000);
        // A group without a Font line is refused, and so it does not show up in the cache below.
        EXPECT_FALSE(model.GetFontGroup("Empty", info));
    }
    StringArray cached;
    bench.GetKey().EnumNodes("MODEL:FontGroup", cached);
    EXPECT_EQ(cached, List("Times"));

    // FontGroup.d still says Roman,Bold, so the new answer can only come from the cache.
    bench.GetKey().SetStringList("MODEL:FontGroup/Times/Fonts", List("Changed"));
    ASSERT_TRUE(model.GetFontGroup("Times", info));
    EXPECT_EQ(info.fonts, List("Changed"));
}

TEST(Encodings, AreThoseOfTheFontsClasses) {
    ModelBench bench(
        {"Fonts=Times,Empty\nEncodings.TTSymbolFont.Class=Symbol\n1251.Classes=Other,latin\n1251.Classes(ZZ)=Latin\n"
         "932.Classes=Japanese\n949.Classes=Korean\nSigns.Classes=Symbol\n1257.Classes=,"},
        {kFontGroups});
    PrinterModel& model = bench.Use();
    // Times brings Latin and the symbol font brings Symbol. Empty is not a usable group, so its
    // Korean does not bring in 949.
    EXPECT_EQ(model.GetEncodings(), List("1251,Signs"));
    model.SetExpansionFonts(List("Kanji.pfg"));
    EXPECT_EQ(Sorted(model.GetEncodings()), List("1251,932,Signs"));
}

TEST(Encodings, PreferredOnesComeFirst) {
    const std::string common =
        "Encodings.TrueType.Class=T\nUTF-8.Classes=T\n874.Classes=T\nEncodings.Preferred.Default=";
    // A preferred encoding is listed even if no line gives it a class, as JIS shows. The line for
    // the system's own code page replaces the default one, and its "utf-8" also stands for UTF-8,
    // which is not repeated.
    const struct {
        std::string lines;
        const char* expected;
    } rows[] = {
        {common, "UTF-8,874"},
        {common + "ansi", "874,UTF-8"},
        {common + "JIS,874", "JIS,874,UTF-8"},
        {common + "JIS\nEncodings.Preferred." + std::to_string(GetACP()) + "=utf-8", "utf-8,874"},
    };
    ForEachModel(
        rows, [](const PrinterModel& model, const auto& row) { EXPECT_EQ(model.GetEncodings(), List(row.expected)); });
}

TEST(Encodings, AreOrderedForTheSystem) {
    const StringArray names = List("ISO-8859-1,1361,1250,437,UTF-8,850,1252,932,UTF-16,874");
    // The third argument is the code page that follows UTF-8: 1252 here and 932 below, where the
    // preferred 874 goes before both.
    EXPECT_EQ(PrinterModel::SortEncodings(names, {}, 1252, 437),
              List("UTF-8,1252,850,437,1250,874,UTF-16,932,1361,ISO-8859-1"));
    EXPECT_EQ(PrinterModel::SortEncodings(names, List("874"), 932, 932),
              List("874,UTF-8,932,1250,1252,UTF-16,1361,437,850,ISO-8859-1"));
    EXPECT_EQ(PrinterModel::FilterAnsiEncodings(List("932,1252,1361,1250,437"), 1250), List("1250,932,1252"));
}

TEST(Encodings, GiveTheCharacterSets) {
    const auto offering = [](const char* names) {
        return std::string("Encodings.TrueType.Class=T\nOdd.Classes=T\nEncodings.Preferred.Default=") + names;
    };
    // 866 adds nothing, because 1251 already gave the Russian set. Unknown names are passed over,
    // and if nothing is left the ANSI set stands in. UTF-16 gives the default set alone, even
    // after 1251.
    const struct {
        std::string lines;
        ByteArray expected;
    } rows[] = {
        {offering("1251,866,737,iso-8859-2,JIS,ISO-8859-x,99"),
         {RUSSIAN_CHARSET, GREEK_CHARSET, EASTEUROPE_CHARSET, SHIFTJIS_CHARSET}},
        {offering("ISO-4"), {ANSI_CHARSET}},
        {offering("1251,utf-16"), {DEFAULT_CHARSET}},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        EXPECT_EQ(model.GetCharacterSets(), row.expected);
        EXPECT_EQ(model.UsesUnicodeCharacterSet(), row.expected[0] == DEFAULT_CHARSET);
    });
}

}  // namespace
