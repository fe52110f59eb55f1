#include "core/ui/pages/response_text.h"

#include "core/library/code_page.h"

namespace {

constexpr wchar_t kBullet = 0x2022;
constexpr size_t kBytesPerLine = 10;

struct ByteRange {
    constexpr bool Holds(u8 byte) const { return byte >= first && byte <= last; }

    u8 first;
    u8 last;
};

constexpr ByteRange kAscii{0x00, 0x7F};
constexpr ByteRange kLowControls{0x00, 0x1F};
constexpr ByteRange kHighControls{0x80, 0x9F};
constexpr ByteRange kContinuation{0x80, 0xBF};

// The well-formed sequences of UTF-8. The second byte rules out overlong forms, surrogates and what is beyond Unicode.
constexpr struct {
    ByteRange lead;
    ByteRange second;
    size_t size;
} kSequences[] = {
    {{0xC2, 0xDF}, kContinuation, 2}, {{0xE0, 0xE0}, {0xA0, 0xBF}, 3},  {{0xE1, 0xEC}, kContinuation, 3},
    {{0xED, 0xED}, {0x80, 0x9F}, 3},  {{0xEE, 0xEF}, kContinuation, 3}, {{0xF0, 0xF0}, {0x90, 0xBF}, 4},
    {{0xF1, 0xF3}, kContinuation, 4}, {{0xF4, 0xF4}, {0x80, 0x8F}, 4},
};

wchar_t ToGlyph(u8 byte) { return kLowControls.Holds(byte) || kHighControls.Holds(byte) ? kBullet : byte; }

wchar_t ToGlyphOrSpacing(u8 byte) { return byte == '\r' || byte == '\n' || byte == '\t' ? byte : ToGlyph(byte); }

// The size of the multi-byte sequence with which the bytes begin; 0 when they begin with none.
size_t MeasureSequence(Bytes bytes) {
    for (const auto& [lead, second, size] : kSequences) {
        if (!lead.Holds(bytes.front()) || bytes.size() < size || !second.Holds(bytes[1])) continue;
        const auto continues = [](u8 byte) { return kContinuation.Holds(byte); };
        if (std::ranges::all_of(bytes.first(size).subspan(2), continues)) return size;
    }
    return 0;
}

std::wstring FormatPlainText(Bytes bytes) {
    std::wstring text;
    for (const u8 byte : bytes) text += ToGlyphOrSpacing(byte);
    return text;
}

std::wstring FormatUtf8(Bytes bytes) {
    std::wstring text;
    while (!bytes.empty()) {
        const size_t size = MeasureSequence(bytes);
        if (size) {
            text += Utf8ToWide({reinterpret_cast<const char*>(bytes.data()), size});
        } else {
            text += kAscii.Holds(bytes.front()) ? ToGlyphOrSpacing(bytes.front()) : kBullet;
        }
        bytes = bytes.subspan(std::max<size_t>(size, 1));
    }
    return text;
}

std::wstring FormatDumpLine(Bytes bytes) {
    std::wstring numbers;
    std::wstring glyphs;
    for (size_t place = 0; place < kBytesPerLine; ++place) {
        const bool filled = place < bytes.size();
        numbers += filled ? OString::FromHex(&bytes[place], 1).GetWide() : L"  ";
        numbers += L' ';
        glyphs += filled ? ToGlyph(bytes[place]) : L' ';
    }
    return numbers + L' ' + glyphs;
}

std::wstring FormatHexDump(Bytes bytes) {
    std::wstring text;
    for (size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        if (start) text += L'\n';
        text += FormatDumpLine(bytes.subspan(start));
    }
    return text;
}

}  // namespace

OString FormatResponse(Bytes response, ResponseView view) {
    switch (view) {
        case ResponseView::kUtf8: return FormatUtf8(response).c_str();
        case ResponseView::kHexDump: return FormatHexDump(response).c_str();
        default: return FormatPlainText(response).c_str();
    }
}
