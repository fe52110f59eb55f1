#include "core/ui/report/report_writers.h"

#include "core/library/code_page.h"
#include "core/library/cstring.h"

namespace {

// How a form spells bold text and the characters that mean something in it.
struct Spelling {
    const char* boldOn;
    const char* boldOff;
    std::span<const std::pair<wchar_t, const char*>> specials;
};

constexpr std::pair<wchar_t, const char*> kHtmlSpecials[] = {
    {L'\t', "</td><td>"}, {L'<', "&lt;"}, {L'>', "&gt;"}, {L'"', "&quot;"}, {L'&', "&amp;"}};
constexpr Spelling kHtml = {"<b>", "</b>", kHtmlSpecials};

constexpr std::pair<wchar_t, const char*> kRtfSpecials[] = {
    {L'\t', "\\tab "}, {L'\\', "\\\\"}, {L'{', "\\{"}, {L'}', "\\}"}};
constexpr Spelling kRtf = {"\\b ", "\\b0", kRtfSpecials};

constexpr char kHtmlHead[] =
    "<html>\r\n"
    "<head>\r\n"
    "<meta http-equiv='Content-Type' content='text/html; charset=UTF-8'>\r\n"
    "<title>Driver Information</title>\r\n"
    "<style type='text/css'>\r\n"
    "h1 { font-family: Tahoma; font-size: 18pt; color: teal; margin-bottom: 2pt; }\r\n"
    "table { font-family: Verdana; font-size: 10pt; }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<table width='100%' cellspacing='0' cellpadding='0' border='0'>\r\n"
    "<col width='35%'><col width='65%'>\r\n";

OString Convert(const OString& line, const Spelling& spelling) {
    OString converted;
    for (const MarkupToken& token : ScanMarkup(line)) {
        if (token.kind == MarkupToken::kBoldOn) converted += spelling.boldOn;
        if (token.kind == MarkupToken::kBoldOff) converted += spelling.boldOff;
        if (token.kind != MarkupToken::kCharacter) continue;
        const auto special =
            std::ranges::find(spelling.specials, token.character, [](auto pair) { return pair.first; });
        converted += special == spelling.specials.end() ? OString(token.character) : OString(special->second);
    }
    return converted;
}

// Our UTF-8 writes the halves of a surrogate pair apart, which browsers refuse, so a pair becomes a reference.
OString ToHtml(const OString& line) {
    const OString converted = Convert(line, kHtml);
    OString html;
    for (const wchar_t* next = converted.GetWide(); *next; ++next) {
        if (IS_SURROGATE_PAIR(next[0], next[1])) {
            html += "&#" + OString::FromInt(0x10000 + ((next[0] & 0x3FF) << 10) + (next[1] & 0x3FF)) + ';';
            ++next;
        } else {
            html += *next;
        }
    }
    return html;
}

bool IsOneByte(wchar_t c, u32 codePage) {
    if (codePage == kCodePageSystem) return false;  // The file then names no code page that a reader could use.
    OString text(c);
    text.SetCodePage(codePage);
    return text.GetNarrowBytes().size() == 1 && OString::FromBytes(text.GetNarrowBytes(), codePage).GetAt(0) == c;
}

// Other characters go by number: the code page may lack them, or end them in the byte of a backslash or a brace.
OString ToRtf(const OString& line, u32 codePage) {
    const OString converted = Convert(line, kRtf);
    OString rtf;
    for (const wchar_t c : converted.GetWideView()) {
        rtf += c < 0x80 || IsOneByte(c, codePage) ? OString(c) : "\\u" + OString::FromInt(static_cast<i16>(c)) + '?';
    }
    return rtf;
}

OString ToPlainText(const OString& line) {
    constexpr int kValueColumn = 29;
    OString text;
    bool bold = false;
    for (const MarkupToken& token : ScanMarkup(line)) {
        if (token.kind == MarkupToken::kBoldOn || token.kind == MarkupToken::kBoldOff) {
            bold = token.kind == MarkupToken::kBoldOn;
        } else if (token.character == L'\t') {
            text += OString().PadLeft(kValueColumn - token.position, L' ');
        } else if (token.kind == MarkupToken::kCharacter) {
            text += bold ? ToAsciiUpper(token.character) : token.character;
        }
    }
    return text;
}

}  // namespace

void SaveHtml(OutputStream& out, ReportSections sections) {
    out.SetCodePage(kCodePageUtf8);
    out << kHtmlHead;
    for (const ReportSection& section : sections) {
        out << "<tr>" << EndLine;
        out << "<td colspan='2'><h1>" << ToHtml(EscapeMarkup(section.title)) << "</h1></td>" << EndLine;
        out << "</tr>" << EndLine;
        out << "<tr><td colspan='2' height='2' bgcolor='black'></td></tr>" << EndLine;
        out << "<tr><td colspan='2' height='10'></td></tr>" << EndLine;
        for (const OString& line : section.lines) {
            if (line.IsEmpty()) {
                out << "<tr><td height='10'>";
            } else {
                out << (line.Find('\t') >= 0 ? "<tr><td valign='top'>" : "<tr><td valign='top' colspan='2'>");
            }
            out << ToHtml(line) << "</td></tr>" << EndLine;
        }
        out << "<tr><td>&nbsp;</td></tr>" << EndLine;
    }
    out << "</table>" << EndLine << "</body>" << EndLine << "</html>" << EndLine;
}

void SaveRtf(OutputStream& out, ReportSections sections) {
    const u32 codePage = out.GetCodePage();
    const int charset = CodePageToCharset(codePage);
    out << R"({\rtf1\ansi\ansicpg)" << OString::FromUnsigned(codePage) << R"(\deff0)" << EndLine;
    out << R"({\fonttbl)" << EndLine;
    out << R"({\f0\fswiss\fprq2\fcharset)" << charset << " Verdana;}" << EndLine;
    out << R"({\f1\fswiss\fprq2\fcharset)" << charset << " Arial;}" << EndLine;
    out << "}" << EndLine << R"(\viewkind4\uc1)";
    for (const ReportSection& section : sections) {
        out << R"(\pard\fi-2880\li2880\tx2880\tx8640\ul\b\f1\fs24 )" << ToRtf(EscapeMarkup(section.title), codePage)
            << R"(\tab\tab\ulnone\b0\f0\fs20\par\pard\fi-2880\li2880\tx2880\fs8\par\fs20 )" << EndLine;
        for (const OString& line : section.lines) out << ToRtf(line, codePage) << R"(\par)" << EndLine;
        out << R"(\par)" << EndLine;
    }
    out << "}" << EndLine;
}

void SaveText(OutputStream& out, ReportSections sections) {
    constexpr int kRuleLength = 75;
    for (const ReportSection& section : sections) {
        out << OString(section.title).MakeUpper() << EndLine << OString().PadLeft(kRuleLength, L'-') << EndLine
            << EndLine;
        for (const OString& line : section.lines) out << ToPlainText(line) << EndLine;
        out << EndLine;
    }
}
