#include "core/ui/pages/response_text.h"

#include "support/test_support.h"

namespace {

TEST(ResponseText, ShowsEveryByteAndReadsNoFurther) {
    using enum ResponseView;
    const struct {
        ResponseView view;
        const char* hex;
        const wchar_t* text;
    } cases[] = {
        {kPlainText, "00 41 0D0A09 1F 80 9F A9 FF", L"•A\r\n\t•••©ÿ"},
        {kUtf8, "00 41 0D C3A9 E282AC F09F9880", L"•A\ré€\U0001F600"},
        {kUtf8, "80 41 42 FF 43", L"•AB•C"},
        {kUtf8, "C3 41 E282 42", L"•A••B"},
        {kUtf8, "C080 E08080 EDA080 F4908080", L"••••••••••••"},
        {kUtf8, "41 F09F98", L"A•••"},
        {kUtf8, "C3", L"•"},
        {kHexDump, "", L""},
        {kHexDump, "30313233343536373839", L"30 31 32 33 34 35 36 37 38 39  0123456789"},
        {kHexDump, "30313233343536373839 0D 9F E9",
         L"30 31 32 33 34 35 36 37 38 39  0123456789\n"
         L"0D 9F E9                       ••é       "},
    };
    for (const auto& [view, hex, text] : cases) {
        const GuardedBuffer bytes{Bytes(HexBytes(hex))};
        EXPECT_EQ(FormatResponse(bytes, view), text) << hex;
    }
}

}  // namespace
