#include "core/model/text_helpers.h"

#include "core/model/size_pair.h"
#include "support/test_support.h"

namespace {

TEST(ModelHelpers, ReadNumbers) {
    EXPECT_TRUE(IsAllDigits("0437"));
    EXPECT_FALSE(IsAllDigits("") || IsAllDigits("12a"));
    EXPECT_EQ(HexToU32("00FF10a0"), 0x00FF10A0);
    EXPECT_EQ(HexToU32("1234567"), 0);
    EXPECT_EQ(HexToU32("123456789"), 0);

    SizePair point;
    point.SetFromLParam(0xFFFF0010);
    EXPECT_EQ(point, (SizePair{16, -1}));
}

TEST(ModelHelpers, FilterLists) {
    for (const bool caseSensitive : {false, true}) {
        StringArray items = {"a", "b", "c"};
        KeepListedItems(items, {"c", "A"}, caseSensitive);
        EXPECT_EQ(items.Join(""), caseSensitive ? "c" : "ac");
        AddMissingItems(items, {"C", "d", "d"}, caseSensitive);
        EXPECT_EQ(items.Join(""), caseSensitive ? "cCd" : "acd");
    }
}

}  // namespace
