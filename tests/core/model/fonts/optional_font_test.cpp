/*
 * Checks optional fonts and custom character sets in the settings store, and optional fonts in the
 * text format as well. A predefined and a custom sample font pass from one list through a store or
 * file into another, and hashes or exact text show whether anything was lost. Further tests plant
 * incomplete values, awkward names and damaged blocks to pin down what the readers accept. The
 * character set tests at the end concentrate on padding tables to full length and on detecting
 * changes.
 */
#include "core/model/fonts/optional_font.h"

#include "core/model/fonts/custom_character_set.h"
#include "font_fixture.h"

namespace {

// The category keeps its default, Predefined. Location 200 is written as 000000C8 in the text
// format.
OptionalFont PredefinedFont() {
    return {.name = "Pack", .provider = "Maker", .characterSet = "Latin", .fontGroup = "Group", .location = 200};
}

// Neither the location nor the horizontal ratio is set. The text then shows "*" for the location
// and leaves out the ratio.
OptionalFont BitmapFont() {
    OptionalFont font{.name = "Mine",
                      .provider = "User",
                      .category = OptionalFont::Category::kCustom,
                      .description = "For shelves",
                      .characterSet = "Greek",
                      .fileName = "MINE.FNT",
                      .fontId = "51",
                      .codePage = 1253,
                      .sourceCodePage = 737,
                      .screenFont = "Courier",
                      .italic = true,
                      .weight = 700,
                      .encodingTable = TableOf({0, 0x391})};
    font.SetTypeFromName("BITMAP");
    font.SetBaseSize(10.5);
    font.SetNominalWidth(0.875);
    font.SetVerticalRatio(1.5);
    return font;
}

struct OptionalFonts : testing::Test, FontPrinter {
    OptionalFontList list;
    OptionalFontList loaded;
};

// A predefined font stores only the general values, with empty ones such as Description included.
// A custom font adds its metrics, code pages and encoding table.
TEST_F(OptionalFonts, StoreHoldsOnlyWhatTheCategoryUses) {
    list.Add(BitmapFont());
    list.Add(PredefinedFont());
    list.Save(model);

    EXPECT_EQ(ValuesOf("DATA:Optional Fonts/Pack"),
              "Category|Character Set|Description|File Name|Font Group|Font ID|Location|Name|Provider|Type");
    EXPECT_EQ(ValuesOf("DATA:Optional Fonts/Mine"),
              "Base Size|Category|Character Set|Code Page|Description|Encoding Table|File Name|Font Group|Font ID|"
              "Horizontal Ratio|Italic|Location|Name|Nominal Width|Provider|Screen Font|Source Code Page|Type|"
              "Vertical Ratio|Weight");
    // 0.875 * 65536 = 57344 = 0xE000.
    EXPECT_EQ(Key().GetDword("DATA:Optional Fonts/Mine/Nominal Width"), 0xE000u);
    EXPECT_EQ(Key().GetValueSize("DATA:Optional Fonts/Mine/Italic"), 1);

    loaded.Load(model);
    EXPECT_EQ(loaded.ComputeHash(0), list.ComputeHash(0));
    EXPECT_EQ(loaded.CollectPredefined(), Array<OptionalFont*>{loaded[1].get()});
}

// Missing numbers load as 0, not as the defaults of a new font, hence the ratios of 0%. The name
// stays empty although the node is called "Bare", because it is read from the Name value.
TEST_F(OptionalFonts, MissingValuesReadAsZero) {
    Key().SetWord("DATA:Optional Fonts/Bare/Category", 1);
    list.Load(model);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(Export(list, &OptionalFontList::WriteText, 1),
              Block("Optional",
                    "FontName=\nCategory=Custom\nCharacterSet=\nProvider=\nLocation=00000000\nType=Bitmap\n"
                    "ScreenFontName=\nCodePage=0\nSourceCodePage=0\nWeight=0\nItalic=false\n"
                    "NominalWidth=0%\nHorizontalRatio=0%\nVerticalRatio=0%\n"));
}

TEST_F(OptionalFonts, SavesOnlyChanges) {
    list.Add(PredefinedFont());
    list.Save(model);
    // Written past the list, to show whether a save touches the store. The unchanged list leaves
    // this node alone; once a font has been removed, the next save clears it too.
    Key().SetDword("DATA:Optional Fonts/Foreign/Type", 1);
    list.Save(model);
    EXPECT_EQ(NodesOf("DATA:Optional Fonts"), "Foreign|Pack");

    list.RemoveByName("Pack");
    list.Save(model);
    EXPECT_EQ(NodesOf("DATA:Optional Fonts"), "");
}

// Names that cannot all serve as node names directly: they contain separators or escape signs, are
// empty or very long, or differ only in case. The Name value preserves the exact text.
TEST_F(OptionalFonts, EveryNameSurvivesTheStore) {
    const OString longName(std::string(300, 'x').c_str());
    const StringArray names{"a/b",  "a\\b",    "a_b~1",   "50%25", "a::b",   "",      "Same",
                            "SAME", L"\u00E4", L"\u00C4", "*",     "[PORT]", longName};
    for (const OString& name : names) list.Add(OptionalFont{.name = name});
    list.Save(model);

    loaded.Load(model);
    EXPECT_EQ(loaded.GetSize(), names.GetSize());
    // FindByName gives an index, so 0 is a hit as well.
    for (const OString& name : names) EXPECT_GE(loaded.FindByName(name), 0) << name;
    // Escaping is limited to what needs it: "a/b" becomes "a%2Fb", while "a_b~1" stays as it is.
    for (const char* node : {"a%2Fb", "a_b~1", "Same"}) {
        EXPECT_EQ(Key().GetString(OString("DATA:Optional Fonts/") + node + "/Name"), UnescapeKeyName(node));
    }

    // Saving the emptied list must also remove the nodes whose names had to be altered.
    loaded.DeleteAll();
    loaded.Save(model);
    EXPECT_EQ(NodesOf("DATA:Optional Fonts"), "");
}

TEST_F(OptionalFonts, TextRoundTrip) {
    list.Add(PredefinedFont());
    list.Add(BitmapFont());
    const std::string text = Export(list, &OptionalFontList::WriteText, 2);
    EXPECT_EQ(text, Block("Optional",
                          "FontName=Pack\nCategory=Predefined\nCharacterSet=Latin\nFontGroup=Group\nProvider=Maker\n"
                          "Location=000000C8\nType=TrueType\n") +
                        Block("Optional",
                              "FontName=Mine\nCategory=Custom\nCharacterSet=Greek\nDescription=For shelves\n"
                              "FileName=MINE.FNT\nProvider=User\nLocation=*\nFileID=51\nType=Bitmap\n"
                              "ScreenFontName=Courier\nCodePage=1253\nSourceCodePage=737\nWeight=700\nItalic=true\n"
                              "NominalWidth=87.5%\nVerticalRatio=150%\nPointSize=10.5\nEncodingTable=" +
                                  Blob(TableOf({0, 0x391})) + "\n"));

    EXPECT_EQ(Import(loaded, &OptionalFontList::ReadText, text), 2);
    EXPECT_EQ(loaded.ComputeHash(0), list.ComputeHash(0));
}

// The line break in the description becomes two blanks. Otherwise "</font>" would stand on a line
// of its own and end the block early.
TEST_F(OptionalFonts, TextKeepsAwkwardValues) {
    list.Add(OptionalFont{.name = "A", .description = "one\r\n</font>", .location = ' '});
    EXPECT_EQ(Import(loaded, &OptionalFontList::ReadText, Export(list, &OptionalFontList::WriteText, 1)), 1);
    EXPECT_EQ(loaded[0]->description, "one  </font>");
    EXPECT_EQ(loaded[0]->location, ' ');

    EXPECT_EQ(ParseLocation("000000c8"), 200);
    // Eight hexadecimal digits are read as a number, in either case. Two digits are not padded and
    // give 0.
    EXPECT_EQ(ParseLocation("C8"), 0);
}

// Names are compared exactly, with regard to case and without wildcards. "A*" and "ab" are
// therefore added beside "AB", and only the last two blocks replace anything: four blocks read,
// three fonts listed.
TEST_F(OptionalFonts, ImportReplacesTheExactNameOnly) {
    const OptionalFont* listed = list.Add(OptionalFont{.name = "AB"});
    EXPECT_EQ(Import(list, &OptionalFontList::ReadText,
                     Block("Optional", "FontName=A*\nWeight=1\n") + Block("Optional", "FontName=ab\n") +
                         Block("Optional", "FontName=A*\nWeight=2\n") + Block("Optional", "FontName=AB\nWeight=3\n")),
              4);
    ASSERT_EQ(list.GetSize(), 3);
    // The font is replaced in place, so a pointer obtained earlier stays valid and shows the new
    // weight.
    EXPECT_EQ(list[0].get(), listed);
    EXPECT_EQ(listed->weight, 3);
    EXPECT_EQ(list[1]->weight, 2);

    list.RemoveByName("A?");
    EXPECT_EQ(list.GetSize(), 3);
}

// Only "Ours" and "Odd" get in. "Open" runs into another block before it is closed, "Other" names
// a different model, "Case" has its type in lower case, and "Last" is never closed.
TEST_F(OptionalFonts, DamagedAndForeignBlocksAreSkipped) {
    const std::string text = "<font type='Optional'>\nFontName=Open\n" + Block("Alias", "HorizontalRatio=50%\n") +
                             "<font type='Optional' model='Other*'>\nFontName=Other\n</font>\n"
                             "<font type='Optional' driver='rfd'>\nFontName=Ours\nWeight =1\n=2\nType=Speedo\n"
                             "EncodingTable=!!\n</font>\n" +
                             Block("optional", "FontName=Case\n") +
                             Block("Optional", "FontName=Odd\nEncodingTable=" + Blob(HexBytes("4100 42")) + "\n") +
                             "<font type='Optional'>\nFontName=Last\n";
    ASSERT_EQ(Import(list, &OptionalFontList::ReadText, text), 2);
    // Equal to a new font with only a name: the key with a blank before "=", the line without a
    // key and the unreadable table had no effect, and neither did the type.
    EXPECT_FALSE(list[0]->Differs({.name = "Ours"}));
    // Three bytes make one and a half words; the missing upper half of the second is taken as
    // zero.
    EXPECT_EQ(list[1]->encodingTable, TableOf({0x41, 0x42}));
}

// Adds nothing of its own, but gives each test a new printer and settings key.
struct CharacterSets : testing::Test, FontPrinter {};

TEST_F(CharacterSets, StoredTablesAreAlwaysFull) {
    CustomCharacterSetList list;
    list.Add(CustomCharacterSet("Greek [Custom]", 1253, TableOf({0, 0x391})));
    list.Add(CustomCharacterSet("Empty", 1252, {}));
    list.Save(model);
    EXPECT_EQ(ValuesOf("DATA:Custom Character Sets/Greek [Custom]"), "Encoding Table|Name|Source Code Page");
    EXPECT_EQ(Key().GetValueSize("DATA:Custom Character Sets/Empty/Encoding Table"), 512);
    // Only one word and no name. Load accepts the entry and fills the remaining 255 words with
    // zeros.
    Key().SetBinary("DATA:Custom Character Sets/Short/Encoding Table", HexBytes("4100"));

    list.Load(model);
    // Padding the short table while loading must not count as a change.
    EXPECT_FALSE(list.IsChanged());
    ASSERT_EQ(list.GetSize(), 3);
    // The store returns the sets as Empty, Greek, Short, not in the order in which they were
    // added.
    EXPECT_EQ(list[1]->sourceCodePage, 1253);
    EXPECT_EQ(list.GetEncodingTable("Greek [Custom]"), TableOf({0, 0x391}));
    EXPECT_EQ(list[2]->encodingTable, TableOf({0x41}));
    // An empty result distinguishes an unknown name from a stored table of zeros.
    EXPECT_TRUE(list.GetEncodingTable("Unknown").IsEmpty());

    CustomCharacterSetList copy = list;
    EXPECT_FALSE(copy.IsChanged());
    // Written straight into the table, without a call on the list, so IsChanged has to notice the
    // content itself. The original stays unchanged because the copy has its own sets.
    copy[0]->encodingTable[255] = 1;
    EXPECT_TRUE(copy.IsChanged());
    EXPECT_FALSE(list.IsChanged());
}

}  // namespace
