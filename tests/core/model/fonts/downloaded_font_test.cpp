/*
 * Takes downloaded fonts through the printer's settings store and through the text format, and
 * checks how a list finds a matching font. Two sample fonts serve as input: one list writes them,
 * a second list reads the result, and the outcome is compared with freshly built samples. The
 * fixture supplies the printer, its model and the settings key. Through that key the tests also
 * plant or inspect stored values without going through a list.
 */
#include "core/model/fonts/downloaded_font.h"

#include "font_fixture.h"

namespace {

DownloadedFont TrueTypeFont() {
    DownloadedFont font{.info = {.cellHeight = 40,
                                 .characterHeight = 34,
                                 .averageWidth = 17,
                                 .maximumWidth = 50,
                                 .ascent = 31,
                                 .descent = 9,
                                 .internalLeading = 6,
                                 .location = 'G'},
                        .type = FontType::kTrueType,
                        .faceName = "Serif",
                        .weight = 700,
                        .italic = true,
                        .charset = GREEK_CHARSET};
    font.SetFullName("Serif Bold Italic");
    font.SetFileId("50");
    // The blanks and the extension matter to FindByFileName, which must find this name as
    // "SERIFBI".
    font.SetFileName(" SERIFBI .TTF");
    return font;
}

// Shares face, full name and file ID with the TrueType sample, so a list that holds both has to
// tell them apart by the other fields.
DownloadedFont BitmapFont() {
    DownloadedFont font = TrueTypeFont();
    font.type = FontType::kBitmap;
    font.info.location = 0x1000;
    // In tenths of a point: 95 appears as 9.5 in the text format.
    font.pointSize = 95;
    // In units of 1/0x10000: 57344 / 65536 = 0.875, which the text format shows as 87.5%.
    font.scaleFactor = 0xE000;
    // Two entries go in, yet the font then holds all 256, so that a test below can raise entry
    // 255.
    font.SetEncodingTable(WordArray{0, 0x391});
    font.SetFileName("SERIF9BI");
    font.SetFilePath("G:SERIF9BI");
    return font;
}

// Compares info byte by byte, which covers the names kept inside it. The status is left out
// because a save may change it: a pending font is stored with status 0.
void ExpectSame(const DownloadedFont& actual, const DownloadedFont& expected) {
    const auto fields = [](const DownloadedFont& font) {
        return std::tuple(ToText(AsBytes(font.info)), font.type, font.faceName, font.weight, font.italic, font.charset,
                          font.pointSize, font.scaleFactor, font.encodingTable);
    };
    EXPECT_EQ(fields(actual), fields(expected));
}

struct DownloadedFonts : testing::Test, FontPrinter {
    DownloadedFontList list;
    DownloadedFontList loaded;
};

TEST_F(DownloadedFonts, StoreRoundTrip) {
    list.Add(TrueTypeFont())->status = DownloadedFont::Status::kPending;
    list.Save(model);
    EXPECT_EQ(ValuesOf("DATA:Downloaded Fonts"),
              "Downloaded Font 01: Character Set|Downloaded Font 01: Face Name|Downloaded Font 01: FontInfo|"
              "Downloaded Font 01: Italic|Downloaded Font 01: Status|Downloaded Font 01: Type|"
              "Downloaded Font 01: Weight|Downloaded Font Total");
    EXPECT_EQ(Key().GetValueSize("Fonts:Downloaded Font 01:: FontInfo"), 348);
    // The list of values above proves that Status was written, so this 0 is a stored one and not
    // the result of a missing value.
    EXPECT_EQ(Key().GetDword("Fonts:Downloaded Font 01:: Status"), 0u);

    list.Add(BitmapFont())->status = DownloadedFont::Status::kMissing;
    list.Save(model);
    EXPECT_EQ(Key().GetDword("Fonts:Downloaded Font 02:: Point Size"), 95u);
    EXPECT_EQ(Key().GetDword("Fonts:Downloaded Font 02:: Scale Factor"), 0xE000u);
    // 256 entries of two bytes each.
    EXPECT_EQ(Key().GetValueSize("Fonts:Downloaded Font 02:: Encoding Table"), 512);

    // The test sets this switch alone, so the load must find the other two switches and the
    // resolution without its help.
    Key().SetBool("Settings:Fonts/Downloaded:: Allow Magnifications", false);
    loaded.Load(model);
    ASSERT_EQ(loaded.GetSize(), 2);
    ExpectSame(*loaded[0], TrueTypeFont());
    ExpectSame(*loaded[1], BitmapFont());
    EXPECT_EQ(loaded[1]->status, DownloadedFont::Status::kMissing);
    EXPECT_EQ(loaded.yResolution, 203);
    EXPECT_TRUE(loaded.enabled && loaded.alwaysUseClosest && !loaded.allowMagnifications);
}

// Saving a shorter list leaves the surplus entries in the store. Twelve fonts less three gives a
// total of 9, and Load must stop there although entry 12 still has its values.
TEST_F(DownloadedFonts, TheTotalHidesWhatALongerListLeft) {
    for (int i = 0; i < 12; ++i) list.Add(BitmapFont());
    list.Save(model);
    list.RemoveAt(0, 3);
    // Entry 01 already has a full table from the first save. The empty table must overwrite it, or
    // the old entries would come back; it loads as 256 zeros.
    list[0]->encodingTable.RemoveAll();
    list.Save(model);

    EXPECT_EQ(Key().GetDword("Fonts:Downloaded Font 12:: Type"), 2u);
    loaded.Load(model);
    ASSERT_EQ(loaded.GetSize(), 9);
    EXPECT_EQ(loaded[0]->encodingTable, TableOf({}));
}

// With a total this large, Load has to end at the first number that has no values. Fonts 01 and 02
// count although each has a single value; 03 is missing, so 04 is not reached.
TEST_F(DownloadedFonts, LoadTrustsNeitherTotalNorTexts) {
    Key().SetDword("Fonts:Downloaded Font Total", 0xFFFFFFFF);
    // No terminating zero anywhere, so each text has to be cut at 63 characters.
    Key().SetBinary("Fonts:Downloaded Font 01:: FontInfo", ToBytes(std::string(348, 'x')));
    Key().SetDword("Fonts:Downloaded Font 02:: Status", 1);
    Key().SetDword("Fonts:Downloaded Font 04:: Type", 1);
    list.Load(model);

    ASSERT_EQ(list.GetSize(), 2);
    const DownloadedFont& font = *list[0];
    for (const OString& text : {font.GetFullName(), font.GetFileId(), font.GetFileName(), font.GetFilePath()}) {
        EXPECT_EQ(text.GetLength(), 63);
    }
    EXPECT_EQ(list[1]->status, DownloadedFont::Status::kDownloaded);
}

TEST_F(DownloadedFonts, TextRoundTrip) {
    list.Add(TrueTypeFont());
    list.Add(BitmapFont());
    // The cell height of 40 has no word here, so reading has to derive it; the sample fits both 31
    // + 9 and 34 + 6.
    const ByteBuffer metric =
        WordsAt(60, {{0, 34}, {4, 31}, {8, 9}, {12, 6}, {20, 17}, {24, 50}, {28, 700}, {52, 1}, {56, GREEK_CHARSET}});
    const std::string start = "FontName=Serif\nTextMetric=" + Blob(metric) + "\n";
    const std::string text = Export(list, &DownloadedFontList::WriteText, 2);
    EXPECT_EQ(text, Block("Downloaded", start + "Type=TrueType\nFullName=Serif Bold Italic\nFileID=50\n"
                                                "FileName= SERIFBI .TTF\nLocation=G\n") +
                        Block("Downloaded", start +
                                                "Type=Bitmap\nFullName=Serif Bold Italic\nFileID=50\n"
                                                "FileName=SERIF9BI\nFilePath=G:SERIF9BI\nLocation=00001000\n"
                                                "PointSize=9.5\nScaleFactor=87.5%\nEncodingTable=" +
                                                Blob(TableOf({0, 0x391})) + "\n"));

    // Each block is there twice. All four count as read, but the repeated ones do not lengthen the
    // list.
    EXPECT_EQ(Import(loaded, &DownloadedFontList::ReadText, text + text), 4);
    ASSERT_EQ(loaded.GetSize(), 2);
    ExpectSame(*loaded[0], TrueTypeFont());
    ExpectSame(*loaded[1], BitmapFont());
}

TEST_F(DownloadedFonts, ImportTakesHandWrittenAndOverlongValues) {
    // The metric is one byte short of 60 and must be ignored: its zeros come after the weight of
    // 300 and would replace it. The blank before the percent sign is accepted, and the file ID of
    // 99 characters is cut to 63.
    ASSERT_EQ(Import(list, &DownloadedFontList::ReadText,
                     Block("Downloaded",
                           "Type=Speedo\nWeight=300\nItalic=true\nCharset=204\nScaleFactor=87.5 %\n"
                           "TextMetric=" +
                               Blob(ByteBuffer(59)) + "\nFileID=" + std::string(99, 'x') + "\n")),
              1);
    DownloadedFont expected{
        .type = FontType::kSpeedo, .weight = 300, .italic = true, .charset = 204, .scaleFactor = 0xE000};
    expected.SetFileId(std::string(63, 'x').c_str());
    ExpectSame(*list[0], expected);
}

// A font with a full name is matched by that name without regard to case, and also by type, point
// size, scale factor and encoding table; the face name does not count. Without a full name, face
// name, weight and italic decide.
TEST(DownloadedFontList, FindsTheSameDownload) {
    using Change = void (*)(DownloadedFont&);
    const std::pair<Change, bool> cases[] = {
        {[](auto& font) { font.SetFullName("SERIF bold italic"); }, true},
        {[](auto& font) { font.faceName = "Other"; }, true},
        {[](auto& font) { font.type = FontType::kTrueType; }, false},
        {[](auto& font) { ++font.pointSize; }, false},
        {[](auto& font) { ++font.scaleFactor; }, false},
        {[](auto& font) { ++font.encodingTable[255]; }, false},
        {[](auto& font) { font = {.type = FontType::kTrueType, .faceName = "Nameless"}; }, true},
        {[](auto& font) { font = {.faceName = "Other"}; }, false},
        {[](auto& font) { font = {.faceName = "Nameless", .weight = 700}; }, false},
        {[](auto& font) { font = {.faceName = "Nameless", .italic = true}; }, false},
    };
    DownloadedFontList list;
    list.Add(BitmapFont());
    list.Add(DownloadedFont{.faceName = "Nameless"});
    for (const auto& test : cases) {
        // A fresh copy for each case, so that one change cannot affect the next. The index of the
        // case is printed on failure.
        DownloadedFont font = BitmapFont();
        test.first(font);
        EXPECT_EQ(list.FindEquivalent(font) != nullptr, test.second) << &test - cases;
    }
}

TEST(DownloadedFontList, FindsPrinterNames) {
    DownloadedFontList list;
    list.Add(TrueTypeFont());
    // Nothing would be left of this name without its extension, so it has to be found as it
    // stands.
    list.Add(DownloadedFont())->SetFileName(".A");
    EXPECT_TRUE(list.FindByFileId("50"));
    EXPECT_FALSE(list.FindByFileId("5"));
    EXPECT_TRUE(list.FindByFileName("SERIFBI"));
    EXPECT_FALSE(list.FindByFileName("serifbi"));
    EXPECT_TRUE(list.FindByFileName(".A"));
}

}  // namespace
