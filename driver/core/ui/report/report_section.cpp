#include "core/ui/report/report_section.h"

namespace {

constexpr std::pair<const char*, MarkupToken::Kind> kTags[] = {{"[b]", MarkupToken::kBoldOn},
                                                               {"[/b]", MarkupToken::kBoldOff},
                                                               {"[i]", MarkupToken::kItalicOn},
                                                               {"[/i]", MarkupToken::kItalicOff}};

}  // namespace

OString EscapeMarkup(const OString& text) {
    OString escaped;
    for (const wchar_t c : text.GetWideView()) {
        escaped += c < L' ' ? L' ' : c;
        if (c == L'[') escaped += c;
    }
    return escaped;
}

std::vector<MarkupToken> ScanMarkup(const OString& line) {
    std::vector<MarkupToken> tokens;
    int position = 0;
    for (std::wstring_view rest = line.GetWideView(); !rest.empty();) {
        const bool isBracket = rest.starts_with(L"[[");
        const size_t tagEnd = rest[0] == L'[' && !isBracket ? rest.find(L']') : rest.npos;
        if (tagEnd == rest.npos) {
            tokens.push_back({MarkupToken::kCharacter, rest[0], position++});
            rest.remove_prefix(isBracket ? 2 : 1);
            continue;
        }
        const int length = static_cast<int>(tagEnd + 1);
        for (const auto& [tag, kind] : kTags) {
            if (OString(rest.data(), length).EqualsNoCase(tag)) tokens.push_back({kind, L'\0', position});
        }
        position += length;
        rest.remove_prefix(length);
    }
    return tokens;
}
