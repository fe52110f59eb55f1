/*
 * Checks the RFID data font: its packed record of 228 bytes, the defaults that a tag type brings,
 * and how settings are adapted to what a printer model offers. RfidPrinter builds a model from a
 * few lines of RFID data, and StoredFont builds a font from a raw record, so values can be tried
 * that the setters might not produce. The last test reads tag type names from a printer's answer
 * whose counts and offsets cannot be relied on.
 */
#include "core/model/fonts/rfid_data_font.h"

#include "font_fixture.h"

namespace {

using namespace RfidTagType;

// A printer whose model data says only this about RFID.
struct RfidPrinter : private CustomModel, FontPrinter {
    // CustomModel has to be the first base: bases are built in the order of declaration, and its
    // Put must have installed the data before FontPrinter creates the printer and initializes the
    // model.
    explicit RfidPrinter(const std::string& lines)
        : CustomModel(kRfidModel), FontPrinter(Put("RFID.d", "[MultiProtocol]\n" + lines).Install()) {}
};

// The RFID part begins at offset 72 with its own size, 228 - 72 = 156. EXPECT_TRUE is used because
// the ASSERT macros cannot stand in a function that returns a value.
RfidDataFont StoredFont(u16 tagType, u16 startBlock, u16 segment, u16 subType = 65535) {
    RfidDataFont font;
    EXPECT_TRUE(
        font.Unpack(WordsAt(228, {{44, 3}, {72, 156}, {84, tagType}, {92, startBlock}, {94, segment}, {96, subType}})));
    return font;
}

TEST(RfidDataFont, TagTypeBringsItsDefaults) {
    const RfidPrinter printer("EPCGen2=true\nEPCGen2.Types=Class1\nEPCGen2.StartBlock.Default=2\n");
    RfidDataFont font;
    // Set only to be undone: the packed record below has zeros where these two would show.
    font.SetWriteProtect(true);
    font.SetTypeName("old");
    font.SetTagType(kEpcGen2Class1, printer.model);
    // The tag type takes 32 bits at offset 84, so the 2 at 72 + 14 is its upper half. The start
    // block of 2 at 72 + 20 comes from the model's lines.
    EXPECT_EQ(font.Pack(), WordsAt(228, {{0, 400},
                                         {10, 0x3000},
                                         {44, 3},
                                         {48, 300},
                                         {52, 2},
                                         {72, 156},
                                         {72 + 14, 2},
                                         {72 + 16, 1},
                                         {72 + 20, 2},
                                         {72 + 22, 256},
                                         {72 + 24, 65535}}));

    font.SetStartBlock(9);
    // Setting the same tag type again is no change and must keep the start block chosen by the
    // user.
    font.SetTagType(kEpcGen2Class1, printer.model);
    EXPECT_EQ(font.GetStartBlock(), 9);

    // The model's lines do not mention this tag type, so its defaults cannot come from them.
    font.SetTagType(kIso15693MyD, printer.model);
    EXPECT_EQ(font.GetStartBlock(), 3);
    EXPECT_EQ(font.GetFormatSelector(), 0);
    EXPECT_EQ(font.GetSegment(), RfidSegment::kAll);

    font.SetTagType(kEpcClass0, printer.model);
    EXPECT_EQ(font.GetTagType(), kEpcClass1);
}

TEST(RfidDataFont, ChangeOfSubTypeChoosesTheFormat) {
    RfidDataFont font;
    // The cases share one font and their order counts. The first 257 is a change and chooses
    // format 2; the second is none, so the 3 set just before it stays.
    for (const auto& [subType, format] : {std::pair{257, 2}, {257, 3}, {262, 3}, {576, 2}, {65535, 1}, {0, 2}}) {
        font.SetFormatSelector(3);
        font.SetTagSubType(subType);
        EXPECT_EQ(font.GetFormatSelector(), format) << subType;
    }
}

// A start block that is too high is lowered to the limit of the tag type, as 200 is to 16 for
// ICode1. 0x8000, negative as a signed 16-bit number, ends at 0.
TEST(RfidDataFont, IsBroughtInLineWithTheModel) {
    const RfidPrinter printer(
        "EPC=true\nEPC.Types=Class0+\nEPC.StartBlock=true\n"
        "ICode1=true\nICode1.StartBlock=true\nICode1.Segments=User,Header\n"
        "Picotag=true\nPicotag.Segments=Data,User\nPicotag.Segments.Default=User\n");
    const struct {
        RfidDataFont font;
        bool supported;
        u32 tagType;
        u16 startBlock, segment, subType;
    } cases[] = {
        {StoredFont(1, 200, 4, 257), true, kEpcClass0Plus, 1, 4, 257},
        {StoredFont(2048, 1, 4, 999), true, kEpcClass0Plus, 0, 4, 65535},
        {StoredFont(16, 200, 4, 999), true, kICode1, 16, RfidSegment::kHeader, 999},
        {StoredFont(16, 0x8000, 0x400), true, kICode1, 0, RfidSegment::kUser, 65535},
        {StoredFont(32, 9, 1), true, kPicotag, 3, RfidSegment::kUser, 65535},
        {StoredFont(4, 5, 1, 0), false, kEpcClass0Plus, 0, 4, 65535},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        RfidDataFont font = test.font;
        // Has to be asked before ApplyModelDefaults, which replaces an unsupported tag type.
        EXPECT_EQ(font.IsSupportedByModel(printer.model), test.supported);
        font.ApplyModelDefaults(printer.model);
        EXPECT_TRUE(font.GetOptionFlag());
        EXPECT_EQ(font.GetTagType(), test.tagType);
        EXPECT_EQ(font.GetStartBlock(), test.startBlock);
        EXPECT_EQ(font.GetSegment(), test.segment);
        EXPECT_EQ(font.GetTagSubType(), test.subType);
    }
}

TEST(RfidDataFont, FallsBackToATagTypeThatTheModelHas) {
    const RfidPrinter printer("EPCGen2=true\nEPCGen2.Types=Class2\n");
    RfidDataFont font = StoredFont(1, 0, 4);
    font.ApplyModelDefaults(printer.model);
    EXPECT_EQ(font.GetTagType(), kEpcGen2Class2);
    // The segment must suit the new tag type, so the stored 4 is replaced as well.
    EXPECT_EQ(font.GetSegment(), RfidSegment::kEpc);
}

TEST(RfidDataFont, TypeNameIsReadOnlyWithinAnswerAndField) {
    // Claims 1000 entries. The text of the third lies outside, and that of the second is not terminated.
    ByteBuffer answer =
        WordsAt(48, {{8, 1000}, {12, 257}, {16, 48}, {24, 257}, {26, 48}, {28, 50}, {36, 258}, {40, 52}});
    // The explicit length keeps the zero inside the text. "A" lies at offset 48 and "BC" at 50,
    // and the answer ends at 52, just where the third text would begin.
    answer.Append(ToBytes(std::string_view("A\0BC", 4)));
    const GuardedBuffer guarded(answer);
    EXPECT_EQ(ReadRfidSubTypes(guarded)[1].name, "A");

    RfidDataFont font;
    font.SetTagSubType(257);
    // False means that a name was taken. The calls below return true and leave "BC" in place.
    EXPECT_FALSE(font.ApplyTypeName(guarded));
    EXPECT_EQ(font.GetTypeName(), "BC");
    font.SetTagSubType(258);
    EXPECT_TRUE(font.ApplyTypeName(guarded));
    EXPECT_TRUE(font.ApplyTypeName(GuardedBuffer(9)));
    EXPECT_EQ(font.GetTypeName(), "BC");

    font.SetTypeName(std::string(200, 'x').c_str());
    EXPECT_EQ(font.GetTypeName().GetLength(), 127);
    ByteBuffer record = font.Pack();
    // The name fills the last 128 bytes of the record. SetTypeName leaves room for a terminating
    // zero; overwriting that zero makes all 128 characters count, and reading must stop at the end
    // of the record.
    record[227] = 'x';
    ASSERT_TRUE(font.Unpack(record));
    EXPECT_EQ(font.GetTypeName().GetLength(), 128);
}

}  // namespace
