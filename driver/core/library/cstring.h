// Helpers on NUL-terminated text. They accept null pointers, fold the case of ASCII letters only, compare narrow
// characters as signed bytes and never depend on a locale: stored orders and hashes rely on all of that.
// Comparisons give -1, 0 or 1 (-1 for a null pointer); searches give null or -1 when nothing is found.
#pragma once

#include <string_view>

#include "core/library/win32.h"

inline bool IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }
template <typename Char>
Char ToAsciiUpper(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}
template <typename Char>
Char ToAsciiLower(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}
// 0 to 15, or -1.
int HexDigitValue(int c);
// The result of a standard search as an index, or -1.
inline int ToIndex(size_t position) { return position == std::string_view::npos ? -1 : static_cast<int>(position); }

char* StrCopy(char* dest, const char* src);
u32 StrLength(const char* text);
int StrCompare(const char* a, const char* b);
int StrCompareNoCase(const char* a, const char* b);
int StrCompareN(const char* a, const char* b, u32 count);
int CompareAsciiNoCase(const char* a, const char* b, u32 count);
const char* StrFind(const char* text, const char* part);
const char* FindNoCase(const char* text, const char* part);
const char* StrFindChar(const char* text, char c);
const char* FindFirstOf(const char* text, const char* set);
void StrLower(char* text);
void StrUpper(char* text);
// Skips blanks and tabs, takes a sign and digits, and limits the magnitude to 2,000,000,000.
int StrToInt(const char* text);
int ParseWideInt(const wchar_t* text);
int StrIndexOfChar(const char* text, char c, int start = 0);
int StrIndexOf(const char* text, const char* part, int start = 0);
int StrLastIndexOfChar(const char* text, char c);
int StrIndexOfAny(const char* text, const char* set);
int StrLastIndexOfAny(const char* text, const char* set);

int WcsCompare(const wchar_t* a, const wchar_t* b);
int WcsCompareNoCase(const wchar_t* a, const wchar_t* b);
int WcsCompareN(const wchar_t* a, const wchar_t* b, u32 count);
const wchar_t* WcsFind(const wchar_t* text, const wchar_t* part);
const wchar_t* WcsFindLastChar(const wchar_t* text, wchar_t c);
const wchar_t* FindWideChar(const wchar_t* text, wchar_t c);
void WcsLower(wchar_t* text);
void WcsUpper(wchar_t* text);
int WcsIndexOfChar(const wchar_t* text, wchar_t c, int start = 0);
int WcsIndexOf(const wchar_t* text, const wchar_t* part, int start = 0);
int WcsIndexOfAny(const wchar_t* text, const wchar_t* set);
int WcsLastIndexOfAny(const wchar_t* text, const wchar_t* set);
