#include "core/model/text_helpers.h"

#include "core/library/cstring.h"

namespace {

// Letters of either case; other characters give some value rather than an error.
u32 GetHexDigit(wchar_t c) { return IsAsciiDigit(c) ? c - '0' : (c & 0x0F) + 9; }

bool IsListed(const StringArray& list, const OString& item, bool caseSensitive) {
    return (caseSensitive ? list.Find(item) : list.FindNoCase(item)) >= 0;
}

}  // namespace

bool IsAllDigits(const OString& text) {
    return !text.IsEmpty() && std::ranges::all_of(text.GetWideView(), IsAsciiDigit);
}

u32 HexToU32(const OString& text) {
    const std::wstring_view digits = text.GetWideView();
    if (digits.size() != 2 * sizeof(u32)) return 0;
    u32 value = 0;
    for (size_t i = 0; i < digits.size(); i += 2) {
        value = value << 8 | static_cast<u8>(GetHexDigit(digits[i]) << 4 | GetHexDigit(digits[i + 1]));
    }
    return value;
}

void KeepListedItems(StringArray& items, const StringArray& allowed, bool caseSensitive) {
    items.RemoveIf([&](const OString& item) { return !IsListed(allowed, item, caseSensitive); });
}

void AddMissingItems(StringArray& items, const StringArray& more, bool caseSensitive) {
    for (const OString& item : more) {
        if (!IsListed(items, item, caseSensitive)) items.Add(item);
    }
}

OString FillPlaceholders(OString text, std::initializer_list<OString> arguments) {
    int number = 0;
    for (const OString& argument : arguments) text.Replace("%" + OString::FromInt(++number), argument);
    return text;
}
