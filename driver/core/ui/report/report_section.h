// The sections of a report, and the light markup of their lines.
#pragma once

#include <vector>

#include "core/library/array.h"

// After the other Windows headers.
#include <richedit.h>

// A line is text with the tags [b], [/b], [i] and [/i], "[[" for a bracket, and a tab between a label and its value.
struct ReportSection {
    OString title;
    StringArray lines;
    Array<int> tabStops = {32};  // In points.
    // As the user last left the section.
    CHARRANGE selection = {};
    int scrollPosition = 0;
};

using ReportSections = std::span<const ReportSection>;

// Makes any text safe to put into a line: its brackets stay brackets, and its tabs and line ends become blanks.
OString EscapeMarkup(const OString& text);

struct MarkupToken {
    enum Kind { kCharacter, kBoldOn, kBoldOff, kItalicOn, kItalicOff };

    Kind kind;
    wchar_t character;
    int position;  // In the line, tags counted.
};

// Drops unknown tags. A "[" that is never closed is a character.
std::vector<MarkupToken> ScanMarkup(const OString& line);
