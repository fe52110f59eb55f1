/*
 * Tests the library's containers and its helpers for raw bytes, mostly at their edges: positions
 * out of range, lists cut short, damaged data and sizes that overflow. The tests share no state.
 * Several of them check after a refused call what has become of the caller's data, because the
 * functions differ in this: some leave it untouched and DecodeBlobText empties it.
 */
#include "core/library/base64.h"
#include "core/library/byte_reader.h"
#include "core/library/checksum.h"
#include "core/library/compression.h"
#include "core/library/linked_list.h"
#include "core/library/string_map.h"
#include "support/test_support.h"

using namespace std::literals;

TEST(Array, InsertsPastTheEndAndRemovesWithinIt) {
    WordArray words = {1, 2, 3};
    // The array has three items, so inserting at 5 first fills positions 3 and 4 with zeros and
    // then adds the two new ones, seven items in all.
    words.InsertAt(5, 2);
    EXPECT_EQ(words, (WordArray{1, 2, 3, 0, 0, 0, 0}));
    // The count is cut to the items that are left. Append then returns the index of the first
    // added item, and it must cope with its own array as the source.
    words.RemoveAt(2, 99);
    EXPECT_EQ(words.Append(words), 2);
    EXPECT_EQ(words, (WordArray{1, 2, 1, 2}));
    EXPECT_EQ(words.Find(1, 1), 2);
    EXPECT_EQ(words.Find(1, 4), -1);
}

TEST(StringArray, SplitsAndSorts) {
    // A separator at the end yields one more empty item, while an empty text yields no items at
    // all.
    EXPECT_EQ(SplitString("a;;b;", ";"), (StringArray{"a", "", "b", ""}));
    EXPECT_EQ(SplitString("a;b", ""), (StringArray{"a;b"}));
    EXPECT_TRUE(SplitString("", ";").IsEmpty());

    StringArray items;
    // Each character of the second argument separates on its own. Sorting goes by character value,
    // which puts "B" before "a".
    items.SplitAny("b,a;B", ",;");
    items.Sort();
    EXPECT_EQ(items.Join(" "), "B a b");
}

TEST(StringArray, PackedFormsRoundTripAndSurviveCutting) {
    const StringArray items = {"a", "", L"\xE9"};
    // The counted form starts with the number of strings, 3. The sized form starts with its size
    // in bytes, octal 10: 2 for the size itself, 2 for "a", 1 for the empty string and 3 for the
    // last one make 8.
    const std::pair<StringListForm, std::string_view> cases[] = {{StringListForm::kMultiString, "a\0\xC3\xA9\0\0"sv},
                                                                 {StringListForm::kCounted, "\3\0a\0\0\xC3\xA9\0"sv},
                                                                 {StringListForm::kSized, "\10\0a\0\0\xC3\xA9\0"sv},
                                                                 {StringListForm::kLines, "a\r\n\r\n\xC3\xA9\r\n"sv}};
    for (const auto& [form, packed] : cases) {
        // An empty string ends a multi-string, so that form cannot keep the empty item.
        const StringArray expected = form == StringListForm::kMultiString ? StringArray{"a", L"\xE9"} : items;
        ByteBuffer narrow;
        items.Pack(narrow, form, kCodePageUtf8);
        EXPECT_EQ(ToText(narrow), packed);

        WideBuffer wide;
        items.PackWide(wide, form);
        StringArray fromWide;
        fromWide.UnpackWide(wide, form);
        EXPECT_EQ(fromWide, expected);

        // Every shorter prefix is unpacked too. Its result is not compared; the call only has to
        // cope with a list that stops anywhere.
        for (size_t size = 0; size <= packed.size(); ++size) {
            StringArray unpacked;
            unpacked.Unpack(GuardedBuffer(Bytes(narrow).first(size)), form, kCodePageUtf8);
            if (size == packed.size()) {
                EXPECT_EQ(unpacked, expected);
            }
        }
    }
}

TEST(LinkedList, KeepsItsEndsThroughEveryChange) {
    struct Item : ListNode<Item> {
        explicit Item(char letter) : name(letter) {}
        char name;
    };
    LinkedList<Item> list;
    LinkedList<Item> other;
    // Writes the names forwards and then backwards, so a wrong link in either direction shows. The
    // order c, a, b gives "cabbac".
    const auto names = [&] {
        std::string forward;
        for (const Item& item : list) forward += item.name;
        for (const Item* item = list.GetTail(); item; item = item->GetPrev()) forward += item->name;
        return forward;
    };

    Item* b = list.Append(std::make_unique<Item>('b'));
    // A null position means the end of the list.
    list.InsertBefore(std::make_unique<Item>('c'), nullptr);
    list.InsertBefore(std::make_unique<Item>('a'), b);
    EXPECT_EQ(names(), "cabbac");
    EXPECT_FALSE(other.Remove(b));
    // Deleting an item directly takes it out of its list, so the list neither shows nor counts it
    // afterwards.
    delete b;
    list.Sort([](const Item& left, const Item& right) { return left.name < right.name; });
    EXPECT_EQ(names(), "acca");
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(StringMap, OrdersByDescendingHashAndTellsCollisionsApart) {
    ValueMap map;
    // "plumless" and "buckeroo" have the same CRC32.
    for (const char* key : {"plumless", "a", "b", "c", "buckeroo"}) map.SetString(key, key);
    StringArray keys;
    for (const auto& entry : map) keys.Add(entry.key);
    // Of the two keys with the same hash, the one added later comes first. Lookup must compare the
    // key itself, as the hash cannot tell them apart.
    EXPECT_EQ(keys.Join(" "), "buckeroo plumless a b c");
    EXPECT_EQ(map.GetString("plumless"), "plumless");
    EXPECT_EQ(map.GetString("A", "none"), "none");

    map.SetInt("a", -5);
    map.SetString("b", "");
    EXPECT_EQ(map.GetInt("a", 7), -5);
    // An empty text is no number, so the default is returned.
    EXPECT_EQ(map.GetInt("b", 7), 7);
}

TEST(Crc32Accumulator, AddsTextsAsTerminatedUtf16) {
    Crc32Accumulator crc;
    crc.AddWord(0x0201);
    // The word enters low byte first, as 01 02. "a" adds 61 00 and a terminator 00 00, and the
    // empty string adds its terminator alone.
    EXPECT_EQ(crc.AddStringArray({"a", ""}), CRC32(HexBytes("0102 6100 0000 0000")));
}

TEST(BlobText, RoundTripsAndRefusesDamage) {
    const ByteBuffer data(100000);
    const OString text = EncodeBlobText(data);
    ByteBuffer decoded;
    EXPECT_TRUE(DecodeBlobText(text, decoded));
    EXPECT_EQ(decoded, data);
    EXPECT_FALSE(DecodeBlobText(text.Left(text.GetLength() - 7), decoded));
    EXPECT_TRUE(decoded.empty());

    const ByteBuffer boastful = HexBytes("5A4C4942 FFFFFF7F 08000000 789C030000000001");
    ByteBuffer buffer = boastful;
    EXPECT_FALSE(DecompressBuffer(buffer));
    // A refused buffer keeps its bytes.
    EXPECT_EQ(buffer, boastful);
}

TEST(Memory, BlocksKnowTheirSizeAndBuffersSurviveFailure) {
    void* block = MemCopy(BlockAllocZeroed(3, 5), "abcd", 4);
    EXPECT_EQ(BlockSize(block), 15u);
    block = BlockResize(block, 5);
    // The fifth byte was never copied. It is the zero from the allocation, which here ends the
    // text.
    EXPECT_EQ(MemCompare(block, "abcd", 5), 0);
    // A failed resize leaves the old block valid, so it still has to be freed below.
    EXPECT_EQ(BlockResize(block, UINT32_MAX), nullptr);
    // The product is 2^32, which is 0 in 32 bits. The call must refuse it and not hand out a tiny
    // block.
    EXPECT_EQ(BlockAllocZeroed(0x10000, 0x10000), nullptr);
    BlockFree(block);

    ByteBuffer buffer = ToBytes("abc");
    EXPECT_FALSE(buffer.SetSize(UINT32_MAX));
    EXPECT_EQ(ToText(buffer), "abc");
}

TEST(ByteReader, NeverLeavesItsBytes) {
    const GuardedBuffer bytes(ToBytes("\x01\x02\x61\0bc"sv));
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<u16>(), 0x0201);
    // Four bytes are left, too few for this read. A failed read does not move the position, so "a"
    // comes next.
    EXPECT_FALSE(reader.Read<u64>());
    EXPECT_FALSE(reader.ReadAt<u16>(SIZE_MAX));
    EXPECT_EQ(reader.ReadNarrowText(), "a");
    // The last text has no terminator and ends with the data.
    EXPECT_EQ(reader.ReadNarrowText(), "bc");
    EXPECT_FALSE(reader.Skip(1));
}
