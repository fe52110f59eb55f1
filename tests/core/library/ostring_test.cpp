/*
 * Tests the string class, which shares its body between copies and converts between narrow bytes
 * in a code page and wide text, along with the C string helpers and code page tables beneath it. A
 * change to one string must never show in another that shared its body. The byte values expected
 * for narrow text assume a Western system code page.
 */
#include <thread>

#include "core/library/code_page.h"
#include "core/library/cstring.h"
#include "support/test_support.h"

TEST(OString, CopiesShareUntilOneChanges) {
    OString original = "label";
    OString copy = original;
    // Equal pointers show that both strings use one body. Unshared returns a string with a body of
    // its own.
    EXPECT_EQ(copy.GetNarrow(), original.GetNarrow());
    EXPECT_NE(original.Unshared().GetNarrow(), original.GetNarrow());

    copy.MakeUpper().SetUtf8();
    EXPECT_EQ(copy, "LABEL");
    EXPECT_EQ(original, "label");
    EXPECT_EQ(original.GetCodePage(), kCodePageSystem);
}

TEST(OString, CodePagesChangeTheBytesAndKeepTheCharacters) {
    OString text = "\xE9";
    text.SetUtf8();
    EXPECT_STREQ(text.GetNarrow(), "\xC3\xA9");
    // The length counts characters, so it is still 1 although the UTF-8 form has two bytes.
    EXPECT_EQ(text.GetLength(), 1);
    text.SetCodePage(850);
    EXPECT_STREQ(text.GetNarrow(), "\x82");
    // Even an empty result keeps the code page, and an empty string takes over the page of the
    // text appended to it.
    EXPECT_EQ(text.Mid(10, 1).GetCodePage(), 850u);
    EXPECT_EQ(OString().Append(text).GetCodePage(), 850u);

    EXPECT_EQ(OString::FromBytes(HexBytes("93FA967B"), 932), L"\x65E5\x672C");
    // Each half of a surrogate pair is encoded on its own as three bytes. Reading accepts this
    // form as well as the usual four bytes.
    EXPECT_STREQ(OString::ToUtf8(L"\x20AC\xD83D\xDE00").GetNarrow(), "\xE2\x82\xAC\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(OString::FromUtf8("\xED\xA0\xBD\xED\xB8\x80\xF0\x9F\x98\x80"), L"\xD83D\xDE00\xD83D\xDE00");
    // A character whose last byte is missing is dropped.
    EXPECT_EQ(OString::FromUtf8("a\xE2\x82"), "a");
}

TEST(OString, LentBuffersEndAtTheirTerminator) {
    OString text = "old";
    const OString copy = text;
    // No call gives the buffer back. The next use of the string finds its new length by the
    // terminator, and lending the buffer has already parted the string from its copy.
    lstrcpyA(text.GetNarrowBuffer(10), "abc");
    EXPECT_STREQ(text.GetWide(), L"abc");
    lstrcpyW(text.GetWideBuffer(10), L"de");
    EXPECT_EQ(text + 'f', "def");
    EXPECT_EQ(copy, "old");
}

TEST(OString, EditingClampsAndSurvivesItself) {
    OString text = "abc";
    // Positions outside the text move to the nearest end, and the return value is the new length.
    EXPECT_EQ(text.Insert(99, "z"), 4);
    EXPECT_EQ(text.Insert(-5, L"y", 1), 5);
    EXPECT_EQ(text.Append(text), "yabczyabcz");
    // The start moves to 0 but the count stays 2, so ten characters become eight.
    EXPECT_EQ(text.Delete(-3, 2), 8);
    EXPECT_EQ(text.Delete(3, INT32_MAX), 3);
    // The source lies inside the string's own text, so it must not be released before it has been
    // copied.
    text = text.GetWide() + 1;
    EXPECT_EQ(text, "cz");
    EXPECT_EQ(text.Right(9) + text.Right(-1) + text.Left(1) + text.Mid(1, -1), "czc");
    EXPECT_EQ(text.Truncate(-1), 0);

    EXPECT_EQ(OString(" \ta b\r\n").TrimWhitespace(), "a b");
    EXPECT_EQ(OString("a\\b\\c").GetPathDirectory() + '|' + OString("a\\b\\c").GetPathFileName(), "a\\b|c");
    text = "aaa";
    // One pass replaces the first two letters and does not look at its own result again. For the
    // same reason the next replacement ends although the new text contains the text sought.
    EXPECT_EQ(text.Replace("aa", "a"), 1u);
    EXPECT_EQ(text.Replace("a", L"\u0416a"), 2u);
    EXPECT_EQ(text, L"\u0416a\u0416a");
}

TEST(OString, NarrowTextOrdersAsSignedBytes) {
    EXPECT_EQ(OString("a").Compare("B"), 1);
    EXPECT_EQ(OString("a").CompareNoCase("B"), -1);
    // As a signed byte 0xE9 is -23 and sorts before "A". As a wide character it is 233 and sorts
    // after it.
    EXPECT_EQ(OString("\xE9").Compare("A"), -1);
    EXPECT_EQ(OString(L"\xE9").Compare("A"), 1);
    // Ignoring case does not cover accented letters.
    EXPECT_FALSE(OString(L"\xE9").EqualsNoCase(L"\xC9"));
}

TEST(OString, Wildcards) {
    // A star may stand for nothing, a question mark needs exactly one character, and case counts.
    // The last pattern would keep a matcher that tries every split of the text busy practically
    // forever.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a.txt", "*.txt", true}, {"a.TXT", "*.txt", false},
        {"abc", "a?c", true},     {"ac", "a?c", false},
        {"a", "a**", true},       {"", "", true},
        {"a", "", false},         {"abab", "*ab", true},
        {"a", "a*?", false},      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*a*a*a*a*a*a*a*b", false}};
    for (const auto& [text, pattern, matches] : cases) EXPECT_EQ(OString(text).Matches(pattern), matches) << pattern;
}

TEST(OString, Numbers) {
    // The width counts digits without the sign. The smallest integer has no positive counterpart,
    // so simply negating it would overflow.
    EXPECT_EQ(OString::FromInt(-5, 3), "-005");
    EXPECT_EQ(OString::FromInt(INT32_MIN, 2), "-2147483648");
    EXPECT_EQ(OString::FromHex(0x1A2B), "00001A2B");
    EXPECT_EQ(OString::FromHex("\x01\xAB", 2), "01AB");
    EXPECT_EQ(OString(" \t-42x").ToInt(), -42);
    // Larger numbers stop at two thousand million, not at the largest integer.
    EXPECT_EQ(OString("9999999999").ToInt(), 2'000'000'000);
}

TEST(OString, SuffixesAndAppendedCharactersKeepWideText) {
    // A number at the end is raised by one and loses its leading zeros. A name without a number
    // gets 2, after a single space unless the name is empty.
    const std::pair<OString, OString> cases[] = {
        {"Name", "Name 2"}, {"Name ", "Name 2"}, {"Copy007", "Copy8"}, {"", "2"}, {L"\x0416 9", L"\x0416 10"}};
    for (auto [name, next] : cases) {
        name.IncrementSuffix(true);
        EXPECT_EQ(name, next);
    }
    // The added narrow character is converted through the code page, where 0x80 is the euro sign,
    // and the wide letter before it survives.
    EXPECT_EQ(OString(L"\x0416") + '\x80', L"\x0416\x20AC");
}

TEST(OString, ThreadsMayReadOneBody) {
    SKIP_WITHOUT_THREADS();
    std::vector<OString> shared;
    for (int i = 0; i < 20000; ++i) shared.push_back("A text that needs the heap " + OString::FromInt(i));
    std::atomic<int> wrong = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                // Copying by value makes the four threads share and release the same bodies at
                // once, while each also asks for the wide form of text that was built narrow.
                for (OString copy : shared) wrong += !copy.GetWideView().starts_with(L"A text that needs the heap ");
            });
        }
    }
    // The threads have been joined by the end of the block above, so the count is final.
    EXPECT_EQ(wrong, 0);
}

TEST(CString, HelpersAcceptNullAndClamp) {
    // Null sorts before the empty string.
    EXPECT_EQ(StrCompare(nullptr, ""), -1);
    EXPECT_EQ(StrCompareN("abc", "abd", 2), 0);
    EXPECT_EQ(CompareAsciiNoCase("INCH", "in", 2), 0);
    // Nothing is found in an empty text, not even an empty one, whereas any other text contains it
    // at its start.
    EXPECT_EQ(StrFind("", ""), nullptr);
    EXPECT_STREQ(StrFind("abc", ""), "abc");
    EXPECT_STREQ(FindNoCase("Font Group", "GRO"), "Group");
    EXPECT_STREQ(FindFirstOf("key=value", ":="), "=value");
    // The two functions differ on the terminator: this one does not find it, the next returns its
    // index.
    EXPECT_EQ(StrFindChar("abc", '\0'), nullptr);
    EXPECT_EQ(StrLastIndexOfChar("abc", '\0'), 3);
    EXPECT_EQ(StrIndexOfChar("abcabc", 'b', -7), 1);
    EXPECT_EQ(WcsIndexOf(L"abcabc", L"bc", 2), 4);
    EXPECT_EQ(WcsLastIndexOfAny(nullptr, L"a"), -1);
}

TEST(CodePage, Tables) {
    EXPECT_EQ(CharsetToCodePage(ANSI_CHARSET), 1252u);
    EXPECT_EQ(CharsetToCodePage(kNoCharset), 0u);
    EXPECT_EQ(CodePageToCharset(CP_UTF8), kNoCharset);
    // 204 is RUSSIAN_CHARSET, and 128 in the last line is SHIFTJIS_CHARSET. Input without a
    // charset yields kNoCharset, not 0, because 0 is ANSI_CHARSET.
    EXPECT_EQ(OemCodePageToCharset(866), 204);
    EXPECT_EQ(Iso8859PartToCharset(12), kNoCharset);
    EXPECT_EQ(IsoRegistrationToCharset(69), 0);
    EXPECT_EQ(EncodingNameToCharset("jis"), 128);
}
