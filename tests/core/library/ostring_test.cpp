#include "support/test_support.h"

TEST(OString, CopiesShareUntilOneChanges) {
    OString original = "label";
    OString copy = original;
    EXPECT_EQ(copy.GetNarrow(), original.GetNarrow());
    EXPECT_NE(original.Unshared().GetNarrow(), original.GetNarrow());

    copy.MakeUpper().SetUtf8();
    EXPECT_EQ(copy, "LABEL");
    EXPECT_EQ(original, "label");
    EXPECT_EQ(original.GetCodePage(), kCodePageSystem);
}
