// The string type of the whole library.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/library/win32.h"

constexpr u32 kCodePageSystem = 0;
constexpr u32 kCodePageUtf8 = 1208;

// Text in a narrow form (bytes of a code page), a wide form (UTF-16) or both; the missing form is made when it is
// first read. Copies share a body until one is changed, and threads may read and copy a shared body at once.
//
// An operation works in the wide form when a string has wide text or a multi-byte code page, else in the narrow
// form, and counts positions in the units of that form. Positions and counts out of range are clamped.
class OString {
public:
    OString() = default;
    OString(const OString& other);
    OString(OString&& other) noexcept;
    OString(const char* text);     // In the system code page; null is the empty text.
    OString(const wchar_t* text);  // Null is the empty text.
    explicit OString(char c);
    explicit OString(wchar_t c);
    // At most `count` characters, ending early at a NUL.
    OString(const char* text, int count) { Assign(text, count); }
    OString(const wchar_t* text, int count) { Assign(text, count); }
    ~OString();

    OString& operator=(const OString& other);
    OString& operator=(OString&& other) noexcept;
    OString& operator=(const char* text);  // The bytes are taken in this string's code page.
    OString& operator=(const wchar_t* text);
    void Assign(const char* text, int count);
    void Assign(const wchar_t* text, int count);

    // The text of a record's fixed field, which need not be terminated.
    template <typename Char, size_t kSize>
    static OString FromField(const Char (&field)[kSize]) {
        return OString(field, static_cast<int>(kSize));
    }
    // Fills a fixed field: the text cut to fit, a terminator, and zeros behind it.
    void CopyTo(std::span<char> field) const;
    void CopyTo(std::span<wchar_t> field) const;
    // Fills a fixed field that need not be terminated, as FromField reads it: a text that fills it has no terminator.
    void CopyToWhole(std::span<wchar_t> field) const;
    // A copy with a body of its own, for strings that enter or leave a locked cache.
    OString Unshared() const;

    // Never null; valid until the string is changed or destroyed.
    const char* GetNarrow() const;
    const wchar_t* GetWide() const;
    std::string_view GetNarrowView() const;
    std::wstring_view GetWideView() const;
    // The narrow form without its terminator.
    std::span<const u8> GetNarrowBytes() const;
    int GetLength() const;
    // The UTF-16 unit at an index; 0 outside the text.
    wchar_t GetAt(int index) const;
    bool IsEmpty() const;
    bool HasNarrow() const;
    bool HasWide() const;
    void SyncNarrow() const { GetNarrow(); }
    void SyncWide() const { GetWide(); }
    bool NeedsWide(const OString& other) const;

    // Empties the string and gives room for `length` characters and a terminator, for the caller to fill.
    char* GetNarrowBuffer(u32 length);
    wchar_t* GetWideBuffer(u32 length);

    // Changing the code page keeps the characters and changes the bytes of the narrow form.
    u32 GetCodePage() const;
    void SetCodePage(u32 codePage);
    void SetSystemCodePage() { SetCodePage(kCodePageSystem); }
    void SetUtf8() { SetCodePage(kCodePageUtf8); }
    static OString FromUtf8(const char* utf8);
    static OString ToUtf8(const OString& text);
    // The text of bytes in a code page, up to a NUL or their end. The result has the system code page.
    static OString FromBytes(std::span<const u8> bytes, u32 codePage = kCodePageSystem);

    OString& Append(const OString& text);
    OString& Append(char c);
    OString& Append(wchar_t c);
    OString& AppendInt(int value);
    OString& operator+=(const OString& text) { return Append(text); }
    OString& operator+=(char c) { return Append(c); }
    OString& operator+=(wchar_t c) { return Append(c); }

    // Each gives the new length.
    int Insert(int position, const OString& text);
    int Insert(int position, const char* text, int count);
    int Insert(int position, const wchar_t* text, int count);
    int Delete(int position, int count = 1);
    int Truncate(int length);
    OString& PadLeft(int width, wchar_t fill);

    int Compare(const OString& other) const;
    int CompareNoCase(const OString& other) const;  // Folds ASCII letters only.
    bool operator==(const OString& other) const { return Compare(other) == 0; }
    bool EqualsNoCase(const OString& other) const { return CompareNoCase(other) == 0; }
    bool StartsWith(const OString& prefix) const;
    bool StartsWithNoCase(const OString& prefix) const;
    bool EndsWith(const OString& suffix) const;
    bool EndsWithNoCase(const OString& suffix) const;

    // Each gives an index, or -1.
    int Find(char c, int start = 0) const;
    int Find(wchar_t c, int start = 0) const;
    int Find(const OString& text, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const OString& set) const;
    int ReverseFindOneOf(const OString& set) const;
    // Whether the whole text fits a pattern with "*" and "?". Case counts.
    bool Matches(const OString& pattern) const;

    OString& MakeUpper();  // ASCII letters only.
    OString& MakeLower();
    OString Mid(int start, int count) const;
    OString Mid(int start) const;
    OString Left(int count) const;
    OString Right(int count) const;
    OString GetPathDirectory() const;
    OString GetPathFileName() const;

    OString& TrimLeft(const OString& set);
    OString& TrimRight(const OString& set);
    OString& Trim(const OString& set) { return TrimRight(set).TrimLeft(set); }
    OString& TrimWhitespace() { return Trim(" \t\r\n"); }
    // Each gives the number of occurrences.
    u32 Replace(const OString& from, const OString& to);
    u32 Remove(char c) { return Replace(OString(c), OString()); }

    int ToInt() const;
    // Pads the digits with zeros to `width`; the sign is not counted.
    OString& AssignInt(int value, int width);
    static OString FromInt(int value, int width = 0);
    static OString FromUnsigned(u64 value);
    // Upper-case digits; a negative count takes the bytes from the last to the first.
    OString& AssignHex(const void* bytes, int count);
    static OString FromHex(const void* bytes, int count);
    static OString FromHex(u32 value);
    // "Name" becomes "Name 2" (or "Name2"), and "Name 9" becomes "Name 10".
    void IncrementSuffix(bool space);

private:
    struct Body;

    Body& MakeUnique();
    bool WorksWide() const;
    template <typename Char>
    std::basic_string_view<Char> View() const;
    template <typename Char>
    std::basic_string<Char>& Edit();
    template <typename Char>
    std::basic_string<Char>& Overwrite();

    Body* body = nullptr;
};

inline OString operator+(OString left, const OString& right) { return std::move(left.Append(right)); }
inline OString operator+(OString left, char right) { return std::move(left.Append(right)); }
inline OString operator+(OString left, wchar_t right) { return std::move(left.Append(right)); }

inline OString& AppendTab(OString& text) { return text.Append('\t'); }
inline OString& AppendNewLine(OString& text) { return text.Append("\r\n"); }
inline OString& ClearString(OString& text) { return text = ""; }
