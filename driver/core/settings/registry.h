// The registry calls under the settings store. Names are used as they stand, and a null handle just fails.
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/library/handles.h"
#include "core/settings/key_syntax.h"

struct RegistryValue {
    static RegistryValue FromString(const OString& text);
    static RegistryValue FromStringList(const StringArray& items);
    // Neither looks at the type, or needs a terminator.
    OString ToString() const;
    StringArray ToStringList() const;

    u32 type = REG_NONE;
    ByteBuffer data;
};

// Lets everyone read and write a key: ordinary users change per-printer and machine-wide settings too.
class SharedKeySecurity : NonCopyable {
public:
    SharedKeySecurity();
    // Null on Windows 9x, where the security calls fail.
    SECURITY_ATTRIBUTES* Get() { return isValid ? &attributes : nullptr; }

private:
    alignas(DWORD) u8 listStorage[128] = {};
    SECURITY_DESCRIPTOR descriptor = {};
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, &descriptor, FALSE};
    bool isValid = false;
};

// Read-only where the user may not write. Keys are created with SharedKeySecurity.
UniqueKey OpenRegistryKey(const RegistryLocation& location, bool create);
[[nodiscard]] bool QueryRegistryKeyInfo(HKEY key, u32* subKeyCount, u32* valueCount);
// Sorted.
StringArray EnumRegistryKeys(HKEY key);
StringArray EnumRegistryValues(HKEY key);

bool SetRegistryValue(HKEY key, const OString& name, u32 type, Bytes data);
std::optional<RegistryValue> QueryRegistryValue(HKEY key, const OString& name);
[[nodiscard]] bool QueryRegistryValueInfo(HKEY key, const OString& name, u32* size, u32* type);

bool DeleteRegistryValue(HKEY key, const OString& name);
// Deletes the key itself. Without `recursive` the registry refuses one that has sub-keys.
bool DeleteRegistryKey(HKEY key, bool recursive);
// Deletes the sub-keys, with all below them, and the values whose names fit a wildcard pattern.
void DeleteRegistryContent(HKEY key, const OString& pattern = L"*");
