#include "core/settings/command_text.h"

#include "core/library/code_page.h"
#include "core/library/cstring.h"
#include "core/settings/printer_settings.h"

namespace {

constexpr const char* kControlNames[] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
};
constexpr size_t kLongestName = 3;

std::optional<char> FindControlCode(std::string_view text) {
    const OString name(text.data(), static_cast<int>(text.size()));
    if (name.EqualsNoCase("DEL")) return kDeleteChar;
    for (size_t code = 0; code < std::size(kControlNames); ++code) {
        if (name.EqualsNoCase(kControlNames[code])) return static_cast<char>(code);
    }
    return std::nullopt;
}

class CommandParser {
public:
    CommandParser(std::string_view text, char functionChar, u32 textCodePage)
        : rest(text), function(functionChar), codePage(textCodePage) {}

    std::string Run() && {
        while (!rest.empty()) {
            const char c = Take();
            if (IsDroppedLineEnd(c)) continue;
            if (c == function) {
                TakeSequence();
            } else {
                bytes += c;
                if (!rest.empty() && IsDBCSLeadByteEx(codePage, static_cast<BYTE>(c))) bytes += Take();
            }
        }
        return std::move(bytes);
    }

private:
    char Take() {
        const char c = rest.front();
        rest.remove_prefix(1);
        return c;
    }

    bool IsDroppedLineEnd(char c) const {
        return (c == '\r' || c == '\n') && (rest.size() < 2 ? dropsFinalLineEnd : dropsInnerLineEnds);
    }

    // What follows the function character.
    void TakeSequence() {
        if (rest.empty()) return;
        const char c = Take();
        if (c == function) {
            bytes += c;
        } else if (c == '#' && rest.size() >= 2 && HexDigitValue(rest[0]) >= 0 && HexDigitValue(rest[1]) >= 0) {
            bytes += static_cast<char>(HexPairToByte(rest.data()));
            rest.remove_prefix(2);
        } else if (c == '<') {
            TakeControlName();
        } else if (c == '0') {
            bytes += '\0';
        } else if (c == '-') {
            dropsFinalLineEnd = true;
        } else if (c == '&') {
            dropsInnerLineEnds = true;
        } else if (c == '"') {
            function = '\0';  // Which no byte of the text is.
        } else if (c >= '@' && c <= '_') {
            bytes += static_cast<char>(c - '@');
        } else {
            bytes += {function, c};
        }
    }

    void TakeControlName() {
        const size_t end = rest.find('>');
        if (end == rest.npos) {
            rest = {};
        } else if (const auto code = end <= kLongestName ? FindControlCode(rest.substr(0, end)) : std::nullopt) {
            bytes += *code;
            rest.remove_prefix(end + 1);
        } else {
            bytes += '<';
        }
    }

    std::string_view rest;
    char function;
    const u32 codePage;
    bool dropsFinalLineEnd = false;
    bool dropsInnerLineEnds = false;
    std::string bytes;
};

}  // namespace

OString GetControlCharName(char c) {
    const u8 code = static_cast<u8>(c);
    if (code < std::size(kControlNames)) return kControlNames[code];
    return c == ' ' ? "SP" : c == kDeleteChar ? "DEL" : "";
}

u32 ConvertCommandText(const PrinterSettings& settings, char* text, u32 charset) {
    if (!text) return 0;
    const u32 codePage = CharsetToCodePage(static_cast<u8>(charset));
    const std::string bytes = CommandParser(text, settings.GetFunctionCharacter(), codePage).Run();
    MemCopy(text, bytes.c_str(), bytes.size() + 1);
    return static_cast<u32>(bytes.size());
}
