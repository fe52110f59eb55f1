/*
 * Checks the list that maps font names to printer fonts, which holds aliases and substitutions
 * side by side. The fixture fills one list with a mapping of each kind; the tests send it through
 * the settings store or the text format into a second list and compare the hashes of both. Each
 * kind has its own node in the store and its own text reader and writer, but names are looked up
 * across both kinds.
 */
#include "core/model/fonts/font_mapping.h"

#include "font_fixture.h"

namespace {

struct FontMappings : testing::Test, FontPrinter {
    FontMappings() {
        list.Add(FontMapping{.sourceName = "Wide",
                             .targetName = "Font 2",
                             .kind = FontMapping::Kind::kAlias,
                             .horizontalRatio = 1.5,
                             .enumerationMethod = 1,
                             .nominalWidth = 0.875});
        // The kind is left at its default, which makes this a substitution. It is stored under its
        // full name, the alias under its source name.
        list.Add(FontMapping{.sourceName = "Arial",
                             .targetName = "Font 9",
                             .verticalRatio = 2,
                             .weight = 700,
                             .italic = true,
                             .fullName = "Arial Bold Italic"});
    }

    FontMappingList list;
    FontMappingList loaded;
};

TEST_F(FontMappings, StoreRoundTrip) {
    list.Save(model);
    EXPECT_EQ(ValuesOf("DATA:Alias Fonts/Wide"),
              "Enumeration Method|Nominal Width|Scale X|Scale Y|Source Name|Target Name");
    EXPECT_EQ(ValuesOf("DATA:Font Substitutions/Arial Bold Italic"),
              "Italic|Scale X|Scale Y|Source Name|Target Name|Weight");
    // 1.5 * 65536 = 98304.
    EXPECT_EQ(Key().GetDword("DATA:Alias Fonts/Wide/Scale X"), 98304u);

    // This alias has no target name, so Load must skip it; otherwise the hashes would differ.
    Key().SetString("DATA:Alias Fonts/Half/Source Name", "Half");
    loaded.Load(model);
    EXPECT_EQ(loaded.ComputeHash(0), list.ComputeHash(0));
    EXPECT_EQ(loaded.FindByKeyName("arial bold italic"), loaded[1].get());

    // An empty list clears both nodes, including the incomplete alias that was never loaded.
    FontMappingList().Save(model);
    EXPECT_EQ(NodesOf("DATA:Alias Fonts") + NodesOf("DATA:Font Substitutions"), "");
}

// The full name has no value of its own among those listed above; it is the name of the node.
// Separators, percent signs, an empty name and names that differ only in case must therefore
// survive as node names. "%41", for instance, must not come back as "A".
TEST_F(FontMappings, EveryFullNameSurvivesTheStore) {
    list.DeleteAll();
    StringArray names{"a/b", "a\\b", "%41", "", "Same", "SAME", "[MODEL]"};
    for (const OString& name : names) list.Add(FontMapping{.sourceName = "A", .targetName = "B", .fullName = name});
    list.Save(model);

    loaded.Load(model);
    StringArray loadedNames;
    for (const auto& mapping : loaded) loadedNames.Add(mapping->fullName);
    // The store may return the mappings in another order, so both sides are sorted.
    names.Sort();
    loadedNames.Sort();
    EXPECT_EQ(loadedNames.Join("|"), names.Join("|"));
}

TEST_F(FontMappings, TextRoundTrip) {
    const std::string aliases = Export(list, &FontMappingList::WriteAliasText, 1);
    const std::string substitutions = Export(list, &FontMappingList::WriteSubstitutionText, 1);
    EXPECT_EQ(aliases, Block("Alias",
                             "AliasName=Wide\nPrinterFont=Font 2\nEnumerateAsScalable=true\nNominalWidth=87.5%\n"
                             "HorizontalRatio=150%\n"));
    EXPECT_EQ(substitutions, Block("Substitution",
                                   "FontName=Arial\nPrinterFont=Font 9\nFullName=Arial Bold Italic\nWeight=700\n"
                                   "Italic=true\nVerticalRatio=200%\n"));

    // Both readers get both blocks and must take only their own kind. Aliases are read first, so
    // the substitution ends up at index 1.
    EXPECT_EQ(Import(loaded, &FontMappingList::ReadAliasText, substitutions + aliases), 1);
    EXPECT_EQ(Import(loaded, &FontMappingList::ReadSubstitutionText, substitutions + aliases), 1);
    EXPECT_EQ(loaded.ComputeHash(0), list.ComputeHash(0));
    EXPECT_EQ(loaded[1]->fullName, "Arial Bold Italic");
}

TEST_F(FontMappings, BothKindsShareOneNameSpace) {
    // The alias replaces the substitution of the same name, regardless of case. Nothing carries
    // over: the vertical ratio is 1 again, not 2.
    EXPECT_EQ(Import(list, &FontMappingList::ReadAliasText, Block("Alias", "AliasName=ARIAL bold italic\n")), 1);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_TRUE(list[1]->IsAlias());
    EXPECT_EQ(list[1]->verticalRatio, 1);

    list.Remove(list.FindByKeyName("WIDE"));
    // Removing null must change nothing, so that a failed search can be passed straight on.
    list.Remove(nullptr);
    EXPECT_EQ(list.GetSize(), 1);
}

}  // namespace
