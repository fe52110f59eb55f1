// The registry without the store, to check where values really land.
#pragma once

#include <optional>

#include "support/test_printer.h"

struct RawValue {
    bool operator==(const RawValue&) const = default;

    // A value in its stored form. Equality covers both the type and the raw bytes, so the same
    // bytes under another type compare as different.
    DWORD type = REG_NONE;
    std::string bytes;
};

inline void PrintTo(const RawValue& value, std::ostream* out) {
    *out << "type " << value.type << ' ' << testing::PrintToString(value.bytes);
}

// Asks twice: the first query yields the type and size, the second fills a buffer of that size. A
// missing key or value gives nullopt, while a value without bytes gives an empty string.
inline std::optional<RawValue> ReadRaw(HKEY root, const OString& path, const OString& name) {
    UniqueKey key;
    RawValue value;
    DWORD size = 0;
    if (RegOpenKeyExW(root, path.GetWide(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS ||
        RegQueryValueExW(key.Get(), name.GetWide(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.bytes.resize(size);
    RegQueryValueExW(key.Get(), name.GetWide(), nullptr, nullptr, reinterpret_cast<u8*>(value.bytes.data()), &size);
    return value;
}

// A failed ASSERT_EQ leaves this helper alone, so the calling test goes on.
inline void WriteRaw(HKEY root, const OString& path, const OString& name, const RawValue& value) {
    ASSERT_EQ(RegSetKeyValueW(root, path.GetWide(), name.GetWide(), value.type, value.bytes.data(),
                              static_cast<DWORD>(value.bytes.size())),
              ERROR_SUCCESS);
}

inline RawValue RawDword(u32 number) { return {REG_DWORD, ToText(AsBytes(number))}; }
inline RawValue RawBytes(std::string_view hex, DWORD type = REG_BINARY) { return {type, ToText(HexBytes(hex))}; }
// The size includes the terminating null: "a" becomes the four bytes 61 00 00 00.
inline RawValue RawString(const OString& text) {
    return {REG_SZ, ToText(AsBytes(text.GetWide(), (text.GetWideView().size() + 1) * sizeof(wchar_t)))};
}

// For tests of the store that need no printer. They work below "USER:Test".
class StoreTest : public testing::Test {
protected:
    StoreTest() { DeleteDriverSettings(); }
    ~StoreTest() override { DeleteDriverSettings(); }

    // subPath is appended without a separator, so it has to start with a backslash.
    std::optional<RawValue> Raw(const OString& name, const OString& subPath = {}) const {
        return ReadRaw(HKEY_CURRENT_USER, path + subPath, name);
    }

    // Has to name the same node as the store's "USER:Test", or Raw would look elsewhere.
    const OString path = "SOFTWARE\\Tarnwick\\Drivers\\Test";
    const SettingsKey store{"USER:Test"};
};
