/*
 * Checks how the raw bytes of a cache answer become a list of objects, how that list is ordered
 * and how sizes are shown. Parsing is fed a count and lengths larger than the data, and must still
 * keep the one object that is complete. Sorting works in place on a list built by hand, and the
 * size formatter depends on neither.
 */
#include "core/ui/pages/cache_directory.h"

#include "support/test_support.h"

namespace {

TEST(CacheDirectory, TrustsNoLengthOrCount) {
    // The header takes 16 bytes; an object takes 24 bytes of numbers and 32 of name. The 87
    // letters fill the first name and leave 55, one short of the 56 a second object needs, so one
    // object is kept. Numbers are little-endian: 00060000 is 0x600, or 1536.
    ByteBuffer answer = HexBytes(
        "0000 FFFF FFFF 0000 00040000 00080000"
        "78563412 0100 0100 FEFFFFFF 43000000 00060000 0300 0400");
    answer.Append(ToBytes(std::string(32 + 55, 'x')));  // A name without an end, and most of a second object.
    const GuardedBuffer guarded(answer);
    const std::optional<CacheDirectory> directory = CacheDirectory::Parse(guarded);
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->usedBytes, 1024);
    EXPECT_EQ(directory->freeBytes, 2048);
    ASSERT_EQ(directory->objects.GetSize(), 1);
    const CacheObject& object = directory->objects[0];
    EXPECT_EQ(std::tuple(object.id, object.kind, object.number, object.module, object.size, object.age, object.uses),
              std::tuple(0x12345678, CacheObject::kFormat, -2, 'C', 1536, 3, 4));

    // One byte less than the header yields no directory at all, rather than an empty one.
    EXPECT_FALSE(CacheDirectory::Parse(Bytes(answer).first(15)));
}

TEST(CacheDirectory, SortsByAColumnAndThenByKindAndNumber) {
    CacheDirectory directory;
    directory.objects = {
        {.id = 1, .kind = CacheObject::kFormat, .number = 1, .size = 10, .age = 1, .uses = 5, .name = "b"},
        {.id = 2, .kind = CacheObject::kGraphic, .number = 7, .size = 10, .age = 3, .uses = 9, .name = "C"},
        {.id = 3, .kind = CacheObject::kGraphic, .number = -1, .size = 5, .age = 2, .uses = 5, .name = "a"},
    };
    // Size and uses put the largest first, the other columns the smallest. Objects 1 and 2 tie at
    // size 10, and the graphic goes before the format, hence 213. Location ignores case, or "C"
    // would come before "a".
    const std::pair<CacheColumn, std::string> cases[] = {{CacheColumn::kObject, "321"},
                                                         {CacheColumn::kSize, "213"},
                                                         {CacheColumn::kAge, "132"},
                                                         {CacheColumn::kUses, "231"},
                                                         {CacheColumn::kLocation, "312"}};
    const auto sorted = [&](CacheColumn column, bool reversed) {
        directory.Sort(column, reversed);
        std::string ids;
        for (const CacheObject& object : directory.objects) ids += std::to_string(object.id);
        return ids;
    };
    for (const auto& [column, ids] : cases) {
        EXPECT_EQ(sorted(column, false), ids);
        // Reversing mirrors the whole order, ties included: 213 becomes 312.
        EXPECT_EQ(sorted(column, true), std::string(ids.rbegin(), ids.rend()));
    }
}

TEST(CacheDirectory, SizesAreKilobytesInTheUsersFormat) {
    // One decimal is shown below 99.5 K and none from there on: 101887 / 1024 is 99.499, 101888 /
    // 1024 exactly 99.5, which rounds to 100. Zero has no decimal either. The largest value must
    // round up without wrapping to 0.
    const std::pair<u32, OString> cases[] = {{0, "0 K"},         {51, "0.0 K"},     {1536, "1.5 K"},
                                             {101887, "99.5 K"}, {101888, "100 K"}, {UINT32_MAX, "4194304 K"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatCacheSize(bytes, {}), text);
    EXPECT_EQ(FormatCacheSize(512, {.decimalSeparator = ",", .leadingZero = false}), ",5 K");
}

}  // namespace
