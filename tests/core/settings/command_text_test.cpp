#include "core/settings/command_text.h"

#include "core/settings/printer_settings.h"
#include "support/test_support.h"

namespace {

using namespace std::string_view_literals;

std::string Convert(std::string_view text, char function = '^', u32 charset = ANSI_CHARSET) {
    PrinterSettings settings;
    settings.SetFunctionCharacter(function);
    const GuardedBuffer buffer(AsBytes(text.data(), text.size() + 1));
    const u32 size = ConvertCommandText(settings, buffer.As<char>(), charset);
    EXPECT_EQ(buffer.data()[size], 0);
    return {buffer.As<char>(), size};
}

TEST(CommandText, ConvertsEachSequence) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"^M^J^[^_", "\r\n\x1B\x1F"},
        {"^@^0x", "\0\0x"sv},
        {"^<esc>A^<DEL>^<Cr>", "\033A\x7F\r"},
        {"^<SP>^<ESCAPE>^<^M>", "<SP><ESCAPE><\r>"},
        {"a^<ESC b", "a"},
        {"^#41^#fF^#4g^#4", "A\xFF^#4g^#4"},
        {"^^^a^", "^^a"},
        {"^M^\"^M^^", "\r^M^^"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"^-a\r\nb\r\n", "a\r\nb"},
        {"a\r\n^&b\r\nc\r\n", "a\r\nbc\r\n"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(Convert(text), bytes) << text;
}

TEST(CommandText, FollowsTheFunctionCharacterAndTheCharacterSet) {
    EXPECT_EQ(Convert("~M^M", '~'), "\r^M");
    EXPECT_EQ(Convert("^M", '\0'), "^M");
    EXPECT_EQ(Convert("\x83^M\x83", '^', SHIFTJIS_CHARSET), "\x83^M\x83");
    EXPECT_EQ(Convert("\x83^M"), "\x83\r");
}

TEST(CommandText, NamesControlCharacters) {
    const std::pair<char, const char*> cases[] = {{0, "NUL"},   {27, "ESC"}, {31, "US"},  {32, "SP"},
                                                  {127, "DEL"}, {'A', ""},   {'\x80', ""}};
    for (const auto& [c, name] : cases) EXPECT_EQ(GetControlCharName(c), name);
}

}  // namespace
