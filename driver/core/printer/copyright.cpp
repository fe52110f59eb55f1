#include "core/printer/copyright.h"

#include "core/library/code_page.h"

OString FormatCopyright(const OString& text, u32 codePage) {
    const OString plainSign = "(c)";
    const int sign = text.Find(plainSign);
    if (codePage != kWesternCodePage || sign < 0) return text;
    return L"Copyright \u00A9" + text.Mid(sign + plainSign.GetLength() + 1);
}

CopyrightYears ParseCopyrightYears(const OString& text) {
    constexpr int kDigits = 4;
    const int start = text.FindOneOf("12");
    if (start < 0) return {};
    const int first = text.Mid(start, kDigits).ToInt();
    const bool isRange = text.GetAt(start + kDigits) == L'-';
    return {first, isRange ? text.Mid(start + kDigits + 1, kDigits).ToInt() : first};
}
