/*
 * Tests the font that stands for a bar code: its packed record, its settings for each symbology,
 * and the check against a printer's capabilities. A record has a 72-byte head followed by a block
 * whose layout depends on whether the symbology is one- or two-dimensional. Setters change the
 * font, Pack turns it into bytes, and the tests compare those bytes by word offsets. Unpack must
 * accept stored records without trusting the sizes in them. The last two tests cover the free
 * functions for bar ratios and for the list of symbologies.
 */
#include "core/model/fonts/bar_code_data_font.h"

#include "font_fixture.h"

namespace {

using enum Symbology;
using Words = std::vector<std::pair<size_t, u16>>;

// Drops the 72-byte head, so offsets in the block tests count from the start of the block.
ByteBuffer BlockOf(const DataFont& font) { return ByteBuffer(Bytes(font.Pack()).subspan(72)); }

TEST(BarCodeDataFont, NewFontPacksToTheStoredLayout) {
    BarCodeDataFont font;
    // Quotes and white space around the name are dropped: the word 0x4241 at offset 12 is "AB".
    font.SetName(" \"AB\"\t");
    EXPECT_EQ(font.Pack(), WordsAt(168, {{0, 400},
                                         {10, 0x3000},
                                         {12, 0x4241},
                                         {44, 1},
                                         {48, 300},
                                         {72, 96},
                                         {72 + 28, 20},
                                         {72 + 34, 5},
                                         {72 + 50, 1},
                                         {72 + 52, 1},
                                         {72 + 72, 1},
                                         {72 + 74, 1}}));

    // The name field has 32 bytes and may be full without a terminator. The byte after it, at
    // offset 44, is the kind, which is 1 here.
    font.SetName(std::string(40, 'x').c_str());
    EXPECT_EQ(ToText(font.Pack()).substr(12, 33), std::string(32, 'x') + '\1');
}

TEST(BarCodeDataFont, CodePageFollowsTheCharsetUntilSet) {
    BarCodeDataFont font;
    font.face.charset = GREEK_CHARSET;
    EXPECT_EQ(font.GetCodePage(), 1253);
    EXPECT_FALSE(font.IsUtfCodePage());

    font.SetCodePage(CP_UTF8);
    font.SetOptionFlag(true);
    EXPECT_TRUE(font.IsUtfCodePage());
    // The second value is 0xFDE9 = 65001, the number of CP_UTF8.
    EXPECT_EQ(ToText(font.Pack()).substr(52, 8), ToText(HexBytes("02000080 E9FD0000")));
}

TEST(BarCodeDataFont, TwoDimensionalSymbologiesStartAfresh) {
    // The words that a symbology sets for itself, by offset in the block; the loop adds those
    // common to the rows.
    const std::pair<u16, Words> cases[] = {
        {15, {{44, 12}, {46, 65535}, {54, 3}}},
        {16, {{44, 20}, {46, 200}}},
        {17, {{44, 12}, {46, 2}}},
        {18, {{44, 16}, {46, 2}, {48, 9}, {50, 76}}},
        {37, {{44, 16}, {48, 9}, {50, 76}}},
        {25, {{44, 4}, {46, 10}}},
        {26, {{44, 6}, {46, 10}}},
        {28, {{44, 12}, {46, 65535}, {54, 3}}},
        {29, {{44, 10}}},
        {31, {{44, 8}, {48, 3}}},
        {32, {{44, 26}, {48, 3}}},
        {14, {}},
        {30, {}},
        {34, {}},
        {35, {}},
    };
    // One font runs through the whole table, so a word left over from the previous symbology would
    // show up in the next comparison.
    BarCodeDataFont font;
    font.SetCommonOption(3);
    font.SetModuleWidth(20);
    font.SetHumanReadable(HumanReadable::kAbove);
    for (auto [id, words] : cases) {
        font.SetSymbology(Symbology{id});
        // The first word is the size of the two-dimensional block, 72, although the record keeps
        // its full length and ends in zeros.
        words.insert(words.end(), {{0, 72}, {6, id}, {24, 3}, {26, 6}, {32, 1}, {34, 1}});
        EXPECT_EQ(BlockOf(font), WordsAt(96, words)) << id;
        EXPECT_EQ(font.GetKind(), DataFontKind::kTwoDimensional);
    }

    // Codablock uses the one-dimensional layout: the size is 96 again and the symbology, 27, moves
    // from offset 6 to offset 32. The common option 3 and the width of 6 dots have survived the
    // two-dimensional symbologies.
    font.SetSymbology(kCodablock);
    EXPECT_EQ(
        BlockOf(font),
        WordsAt(96, {{0, 96}, {28, 20}, {32, 27}, {34, 6}, {46, 3}, {50, 1}, {52, 1}, {54, 1}, {72, 1}, {74, 1}}));
}

TEST(BarCodeDataFont, OneDimensionalSymbologiesKeepEachOthersWords) {
    BarCodeDataFont font;
    font.SetRatio(250);
    font.SetSymbology(kCodabar);
    font.SetSymbology(kEan13);
    EXPECT_EQ(font.GetRatio(), 250);
    // Codabar left 97 in both words at offset 56, and EAN-13 does not disturb them.
    EXPECT_EQ(ByteReader(BlockOf(font)).ReadAt<u32>(56), 97u | 97u << 16);

    // Code 128 uses the word at this offset itself, so it must not find what Codabar left there.
    font.SetSymbology(kCode128);
    EXPECT_EQ(ByteReader(BlockOf(font)).ReadAt<u32>(56), 0u);
}

TEST(BarCodeDataFont, ModuleKeepsItsWidthAtAnotherResolution) {
    // The result is rounded: 5 * 203 / 300 = 3.4 gives 3, and 2 * 600 / 203 = 5.9 gives 6. A bar
    // does not vanish: 1 * 203 / 600 = 0.3 gives 1, as does an unknown resolution of 0. A width of
    // 0 stays 0.
    const struct {
        u32 from, dots, to, expected;
    } cases[] = {{300, 5, 203, 3}, {203, 2, 600, 6}, {600, 1, 203, 1}, {0, 4, 203, 1}, {300, 0, 203, 0}};
    for (const auto& test : cases) {
        BarCodeDataFont font;
        font.resolution = test.from;
        font.block.oneDimensional.moduleWidth = test.dots;
        font.ConvertToResolution(test.to);
        EXPECT_EQ(font.GetModuleWidthDots(), test.expected) << test.dots << " at " << test.from;
    }
}

TEST(BarCodeDataFont, UnpackingStaysInsideRecordAndBlock) {
    const ByteBuffer sound = BarCodeDataFont().Pack();
    BarCodeDataFont font;
    // Cut before the block, inside its size word and one byte before its end.
    for (const size_t size : {0, 71, 73, 167}) EXPECT_FALSE(font.Unpack(GuardedBuffer(Bytes(sound).first(size))));

    ByteBuffer boastful = sound;
    // The high byte of the block size turns 96 into 65376. The record is still taken, but with the
    // size that the block really has.
    boastful[73] = 0xFF;
    ASSERT_TRUE(font.Unpack(GuardedBuffer(boastful)));
    EXPECT_EQ(font.Pack(), sound);

    BarCodeDataFont matrix;
    matrix.SetSymbology(kQrCode);
    // 144 bytes are enough here, because a two-dimensional block needs 72 and the rest of the
    // record is padding.
    ASSERT_TRUE(font.Unpack(GuardedBuffer(Bytes(matrix.Pack()).first(72 + 72))));
    EXPECT_EQ(font.Pack(), matrix.Pack());
}

TEST(BarCodeDataFont, NeedsTheOptionsThatItUses) {
    // One word of the block, and the option bits with which the font is accepted and refused.
    const struct {
        Symbology symbology;
        size_t offset;
        u16 word;
        u32 accepted;
        // Left empty where there is no second set of options to try.
        std::optional<u32> refused;
    } cases[] = {
        {kCode128, 56, 5, 0, 0x2},          {kCode128, 56, 4, 0x2},
        {kPdf417, 48, 1, 0, 0x1},           {kPdf417, 48, 0, 0x1},
        {kMaxiCode, 46, 6, 0x10, 0xF},      {kMaxiCode, 46, 7, 0},
        {kQrCode, 46, 1, 0x1, 0x2},         {kQrCode, 48, 8, 0x12, 0x2},
        {kMicroQrCode, 48, 0, 0x10, 0},     {kMicroQrCode, 48, 9, 0},
        {kMicroPdf417, 50, 0, 0, 0x1},      {kMicroPdf417, 50, 2, 0x1, 0x100000},
        {kDataMatrix, 46, 40, 0x4, 0x3FFB}, {kDataMatrix, 46, 200, 0x2000, 0x102000},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        BarCodeDataFont font;
        font.SetSymbology(test.symbology);
        // Writes the word by its offset, which reaches any field of either block layout without a
        // setter.
        MemCopy(&AsMutableBytes(font.block)[test.offset], &test.word, sizeof test.word);

        CapabilitiesData capabilities{};
        BarCodeCapability& row = capabilities.barCodes[static_cast<int>(test.symbology)];
        row.options = test.accepted;
        // The right option bits do not help while the row is not marked as supported.
        EXPECT_FALSE(font.IsSupportedBy(capabilities));
        row.present = BarCodeCapability::kSupported;
        EXPECT_TRUE(font.IsSupportedBy(capabilities));
        if (!test.refused) continue;
        // A bit can also take something away: PDF417 with the word 1 is accepted without bits and
        // refused with 0x1.
        row.options = *test.refused;
        EXPECT_FALSE(font.IsSupportedBy(capabilities));
    }
}

TEST(BarCodeDataFont, SupplementsNeedTheirOwnRows) {
    CapabilitiesData capabilities{};
    capabilities.barCodes[9].present = BarCodeCapability::kSupported;
    // Row 12 gets an option bit but no mark of support. That is enough for supplement 5, while 2
    // finds nothing, and 65535 is no known supplement.
    capabilities.barCodes[12].options = 0x10;
    BarCodeDataFont font;
    font.SetSymbology(kEan13);
    for (const auto& [supplement, expected] : {std::pair{0, true}, {2, false}, {5, true}, {65535, false}}) {
        font.block.oneDimensional.supplement = supplement;
        EXPECT_EQ(font.IsSupportedBy(capabilities), expected) << supplement;
    }
}

TEST(BarCodes, RatiosMustBeExact) {
    // For a narrow bar of 60 dots, by option bit from 13 on.
    const u32 wides[] = {120, 132, 135, 140, 144, 150, 156, 160, 165, 168, 180};
    // A narrow bar of 60 dots makes all these ratios come out in whole dots, 132 / 60 = 2.2 for
    // example, so each bit must allow exactly one of the widths.
    for (int bit = 0; bit < std::ssize(wides); ++bit) {
        for (const u32 wide : wides) EXPECT_EQ(IsBarRatioAllowed(60, wide, 0x2000 << bit), wide == wides[bit]);
    }
    // 3 dots at 5 to 2 would need 7.5, and 7 is not accepted as near enough.
    EXPECT_FALSE(IsBarRatioAllowed(3, 7, BarRatio::k5To2));
    EXPECT_TRUE(IsBarRatioAllowed(3, 7, BarRatio::k5To2 | BarRatio::kVariable));
    // Options without a single ratio bit set no limit on the ratio.
    EXPECT_TRUE(IsBarRatioAllowed(3, 7, ~BarRatio::kAny));
}

TEST(BarCodes, EditorsOfferThemInAFixedOrder) {
    std::vector<int> ids;
    for (const Symbology symbology : ListBarCodeSymbologies()) ids.push_back(static_cast<int>(symbology));
    // The order does not follow the numbers. 27, which is Codablock, and 34 are not offered,
    // although a font accepts them.
    EXPECT_EQ(ids, (std::vector{20, 29, 30, 14, 24, 25, 0,  1, 26, 2,  3,  4,  32, 16, 10, 9,  11, 12,
                                23, 5,  21, 22, 17, 28, 37, 6, 15, 18, 19, 31, 36, 7,  8,  33, 13, 35}));
}

}  // namespace
