#include "core/library/cstring.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr u32 kWholeText = UINT32_MAX;

template <typename Char>
std::basic_string_view<Char> View(const Char* text) {
    return text ? text : std::basic_string_view<Char>();
}

template <typename Char>
const Char* At(const Char* text, int index) {
    return index < 0 ? nullptr : text + index;
}

template <bool kFoldCase, typename Char>
int Compare(const Char* a, const Char* b, u32 count) {
    static_assert(std::is_signed_v<char>, "stored orders compare narrow text as signed bytes");
    if (!a || !b) return -1;
    for (; count && (*a || *b); --count, ++a, ++b) {
        const Char left = kFoldCase ? ToAsciiUpper(*a) : *a;
        const Char right = kFoldCase ? ToAsciiUpper(*b) : *b;
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

template <typename Char>
int IndexOf(const Char* text, const Char* part, int start) {
    const auto view = View(text);
    start = std::max(start, 0);
    return part && static_cast<size_t>(start) < view.size() ? ToIndex(view.find(part, start)) : -1;
}

template <typename Char>
int LastIndexOfChar(const Char* text, Char c) {
    // The terminator takes part.
    return text ? ToIndex(std::basic_string_view(text, View(text).size() + 1).rfind(c)) : -1;
}

template <typename Char>
void ChangeCase(Char* text, Char (*change)(Char)) {
    for (; text && *text; ++text) *text = change(*text);
}

template <typename Char>
int ParseInt(const Char* text) {
    constexpr int kLimit = 2'000'000'000;
    if (!text) return 0;
    while (*text == ' ' || *text == '\t') ++text;
    const bool negative = *text == '-';
    if (negative || *text == '+') ++text;

    int value = 0;
    for (; IsAsciiDigit(*text); ++text) value = std::min(value, kLimit / 10) * 10 + (*text - '0');
    value = std::min(value, kLimit);
    return negative ? -value : value;
}

}  // namespace

int HexDigitValue(int c) {
    if (IsAsciiDigit(c)) return c - '0';
    c = ToAsciiUpper(c);
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

char* StrCopy(char* dest, const char* src) { return std::char_traits<char>::copy(dest, src, StrLength(src) + 1); }
u32 StrLength(const char* text) { return static_cast<u32>(View(text).size()); }
int StrCompare(const char* a, const char* b) { return Compare<false>(a, b, kWholeText); }
int StrCompareNoCase(const char* a, const char* b) { return Compare<true>(a, b, kWholeText); }
int StrCompareN(const char* a, const char* b, u32 count) { return Compare<false>(a, b, count); }
int CompareAsciiNoCase(const char* a, const char* b, u32 count) { return Compare<true>(a, b, count); }
const char* StrFind(const char* text, const char* part) { return At(text, StrIndexOf(text, part)); }
const char* StrFindChar(const char* text, char c) { return At(text, StrIndexOfChar(text, c)); }
const char* FindFirstOf(const char* text, const char* set) { return At(text, StrIndexOfAny(text, set)); }
void StrLower(char* text) { ChangeCase(text, ToAsciiLower); }
void StrUpper(char* text) { ChangeCase(text, ToAsciiUpper); }
int StrIndexOfChar(const char* text, char c, int start) { return ToIndex(View(text).find(c, std::max(start, 0))); }
int StrIndexOf(const char* text, const char* part, int start) { return IndexOf(text, part, start); }
int StrLastIndexOfChar(const char* text, char c) { return LastIndexOfChar(text, c); }
int StrIndexOfAny(const char* text, const char* set) { return ToIndex(View(text).find_first_of(View(set))); }
int StrLastIndexOfAny(const char* text, const char* set) { return ToIndex(View(text).find_last_of(View(set))); }

const char* FindNoCase(const char* text, const char* part) {
    const u32 length = StrLength(part);
    for (; text && part && *text; ++text) {
        if (CompareAsciiNoCase(text, part, length) == 0) return text;
    }
    return nullptr;
}

int StrToInt(const char* text) { return ParseInt(text); }
int ParseWideInt(const wchar_t* text) { return ParseInt(text); }

int WcsCompare(const wchar_t* a, const wchar_t* b) { return Compare<false>(a, b, kWholeText); }
int WcsCompareNoCase(const wchar_t* a, const wchar_t* b) { return Compare<true>(a, b, kWholeText); }
int WcsCompareN(const wchar_t* a, const wchar_t* b, u32 count) { return Compare<false>(a, b, count); }
const wchar_t* WcsFind(const wchar_t* text, const wchar_t* part) { return At(text, WcsIndexOf(text, part)); }
const wchar_t* WcsFindLastChar(const wchar_t* text, wchar_t c) { return At(text, LastIndexOfChar(text, c)); }
const wchar_t* FindWideChar(const wchar_t* text, wchar_t c) { return At(text, WcsIndexOfChar(text, c)); }
void WcsLower(wchar_t* text) { ChangeCase(text, ToAsciiLower); }
void WcsUpper(wchar_t* text) { ChangeCase(text, ToAsciiUpper); }
int WcsIndexOfChar(const wchar_t* text, wchar_t c, int start) {
    return ToIndex(View(text).find(c, std::max(start, 0)));
}
int WcsIndexOf(const wchar_t* text, const wchar_t* part, int start) { return IndexOf(text, part, start); }
int WcsIndexOfAny(const wchar_t* text, const wchar_t* set) { return ToIndex(View(text).find_first_of(View(set))); }
int WcsLastIndexOfAny(const wchar_t* text, const wchar_t* set) { return ToIndex(View(text).find_last_of(View(set))); }
