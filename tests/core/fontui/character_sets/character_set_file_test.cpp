/*
 * Checks the binary form of a character set by formatting sets, comparing chosen bytes and parsing
 * the result back. Numbers are little-endian: after four leading bytes come the header size, the
 * code page and the flags, then the table words that the flags do not cover and, if there is one,
 * a selection of 32 bytes. The parser also gets cut input and headers of other sizes.
 */
#include "core/fontui/character_sets/character_set_file.h"

#include <numeric>

#include "core/printer/font_download.h"
#include "support/test_support.h"

namespace {

ByteBuffer Format(const CharacterSetFile& content) {
    const ByteArray bytes = FormatCharacterSetFile(content);
    return ByteBuffer(bytes);
}

ByteBuffer Slice(const ByteBuffer& bytes, size_t start, size_t count) {
    return ByteBuffer(Bytes(bytes).subspan(start, count));
}

FullEncodingTable MakeIdentityTable() {
    FullEncodingTable table;
    std::iota(table.begin(), table.end(), 0);
    return table;
}

TEST(CharacterSetFiles, StoreUnmappedCodesAsReplacementCharacters) {
    const CharacterSetFile western{1252, ToFullEncodingTable(BuildCodePageToUnicodeTable(1252))};
    const ByteBuffer bytes = Format(western);
    // Flag 0x0002 leaves out codes 0x20 to 0x7F, so 32 low and 128 high codes remain, two bytes
    // each.
    ASSERT_EQ(bytes.size(), 10u + 2 * 32 + 2 * 128);
    EXPECT_EQ(Slice(bytes, 0, 14), HexBytes("50435031 0A00 E404 0200  0000 FDFF"));
    // Offset 72 is code 31 (10 + 2 * 31), which has no character, and offset 74 is code 128, the
    // euro sign.
    EXPECT_EQ(Slice(bytes, 72, 4), HexBytes("FDFF AC20"));

    const std::optional<CharacterSetFile> read = ParseCharacterSetFile(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->codePage, 1252);
    EXPECT_EQ(read->table, western.table);
    EXPECT_FALSE(read->selection);
}

TEST(CharacterSetFiles, LeaveOutWhatTheFlagsCover) {
    CharacterSetFile content{850, MakeIdentityTable()};
    const std::span upperHalf = std::span(content.table).subspan(128);
    std::ranges::fill(upperHalf, 0xFFFD);
    const ByteBuffer shortest = Format(content);
    // 0x0001 stands for codes 0 to 31 and 0x0004 for an upper half of 0xFFFD, so with 0x0007
    // nothing follows the header.
    EXPECT_EQ(shortest, HexBytes("50435031 0A00 5203 0700"));

    // Zeros read back alike, but do not earn the flag.
    std::ranges::fill(upperHalf, 0);
    EXPECT_EQ(ParseCharacterSetFile(shortest).value().table, content.table);
    EXPECT_EQ(Slice(Format(content), 8, 4), HexBytes("0300 FDFF"));
    EXPECT_EQ(Format(content).size(), 266u);

    content.table['A'] = 'B';
    // One changed letter costs flag 0x0002, and the words now start with code 0x20.
    EXPECT_EQ(Slice(Format(content), 8, 4), HexBytes("0100 2000"));
    EXPECT_EQ(ParseCharacterSetFile(Format(content)).value().table, content.table);
}

TEST(CharacterSetFiles, EndWithTheSelection) {
    const CodeSelection selection = CodeSelection().set(0).set(9).set(255);
    const ByteBuffer bytes = Format({1252, MakeIdentityTable(), selection});
    ASSERT_EQ(bytes.size(), 266u + 32);
    EXPECT_EQ(Slice(bytes, 8, 2), HexBytes("0310"));
    // The highest bit comes first: code 9 is 0x40 in byte 1, and code 255 is 0x01 in byte 31, at
    // 266 + 31.
    EXPECT_EQ(Slice(bytes, 266, 3), HexBytes("80 40 00"));
    EXPECT_EQ(bytes[297], 0x01);
    EXPECT_EQ(ParseCharacterSetFile(bytes).value().selection, selection);
}

TEST(CharacterSetFiles, MayHaveAShorterOrALongerHeader) {
    FullEncodingTable table = MakeIdentityTable();
    table[0] = 0x1007;  // Where a longer header has its flags.
    // The table starts where the header size says. A lone ninth byte does not count as flags, and
    // what follows the tenth is skipped.
    for (const char* header : {"50435031 0800 E404", "50435031 0900 E404 07", "50435031 0C00 E404 0000 FFFF"}) {
        ByteBuffer bytes = HexBytes(header);
        bytes.Append(AsBytes(table));
        EXPECT_EQ(ParseCharacterSetFile(bytes).value().table, table) << header;
    }
}

TEST(CharacterSetFiles, AreRefusedWhenDamaged) {
    const ByteBuffer whole = Format({1252, MakeIdentityTable(), GetPrintableCodes()});
    for (size_t size = 0; size < whole.size(); ++size) {
        const GuardedBuffer cut(Bytes(whole).first(size));
        EXPECT_FALSE(ParseCharacterSetFile(cut)) << size;
    }
    for (const char* header : {"50435032 0A00 E404 0700", "50435031 0700 E404 0700", "50435031 FFFF E404 0700"}) {
        ByteBuffer bytes = HexBytes(header);
        // Leaves enough bytes that the header alone causes the refusal: a wrong fourth byte, a
        // size of 7, or a size of 65535 that exceeds the input.
        bytes.SetSize(1000);
        EXPECT_FALSE(ParseCharacterSetFile(bytes)) << header;
    }
}

}  // namespace
