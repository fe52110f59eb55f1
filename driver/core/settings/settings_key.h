// The settings store: registry values and nodes, addressed by key strings.
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/library/handles.h"
#include "core/settings/key_syntax.h"
#include "core/settings/reg_text.h"

struct RegistryValue;

// Holds no handle and no cache: every call opens its node anew (but see BatchKey). Nothing tells a missing value from
// a failure. Getters compare the stored size, never the stored type.
class SettingsKey {
public:
    SettingsKey() = default;
    explicit SettingsKey(const OString& base) : basePath(base) {}
    SettingsKey(const SettingsKey&) = default;
    SettingsKey& operator=(const SettingsKey&) = default;
    virtual ~SettingsKey() = default;

    // Rewrites a node path so that it begins with a numeric root.
    virtual void ExpandAliases(OString& nodePath) const;
    // Takes an expanded node path. The handle is read-only where the user may not write.
    virtual UniqueKey OpenNode(const OString& nodePath, bool create) const;
    // In: the path to resolve against, and the key. Out: the expanded node path, and the plain value name.
    [[nodiscard]] bool SplitKey(OString& nodePath, OString& name) const;
    // "HKEY_LOCAL_MACHINE\..." for the node that the whole key names; empty for a malformed key.
    OString GetRegistryPath(const OString& nodeKey) const;

    // Each gives the size, or -1.
    i32 SetValue(const OString& key, const void* data, u32 size, u32 type) const;
    i32 SetBinary(const OString& key, const void* data, u32 size) const;

    bool SetBinary(const OString& key, Bytes data) const;
    bool SetString(const OString& key, const OString& value) const;
    bool SetStringList(const OString& key, const StringArray& items) const;  // Drops empty items.
    bool SetDword(const OString& key, u32 value) const;
    bool SetInt(const OString& key, i32 value) const { return SetDword(key, static_cast<u32>(value)); }
    bool SetWord(const OString& key, u16 value) const { return SetDword(key, value); }
    bool SetBinaryDword(const OString& key, u32 value) const { return SetBinary(key, AsBytes(value)); }
    bool SetByte(const OString& key, u8 value) const { return SetBinary(key, AsBytes(value)); }
    bool SetBool(const OString& key, bool value) const { return SetByte(key, value); }

    // Each gives the stored size; -1, with the buffer untouched, when the value is missing or larger than `size`.
    i32 GetValue(const OString& key, void* buffer, u32 size) const;
    i32 GetBinary(const OString& key, void* buffer, u32 size) const { return GetValue(key, buffer, size); }
    // The whole value, whatever its size.
    [[nodiscard]] bool GetBinary(const OString& key, ByteBuffer& data) const;
    // A value of exactly the record's size.
    template <typename T>
    std::optional<T> GetRecord(const OString& key) const {
        T record{};
        const MutableBytes bytes = AsMutableBytes(record);
        if (GetValue(key, bytes.data(), sizeof record) != static_cast<i32>(sizeof record)) return std::nullopt;
        return record;
    }

    // A stored empty text stays empty.
    OString GetString(const OString& key, const OString& fallback = {}) const;
    // False, with `items` untouched, when there is no such value.
    bool GetStringList(const OString& key, StringArray& items) const;
    std::optional<u32> GetDword(const OString& key) const { return GetRecord<u32>(key); }
    u32 GetDword(const OString& key, u32 fallback) const { return GetDword(key).value_or(fallback); }
    u16 GetWord(const OString& key, u16 fallback) const { return static_cast<u16>(GetDword(key, fallback)); }
    u32 GetBinaryDword(const OString& key, u32 fallback) const { return GetDword(key, fallback); }
    u8 GetByte(const OString& key, u8 fallback) const { return GetRecord<u8>(key).value_or(fallback); }
    bool GetBool(const OString& key, bool fallback) const { return GetByte(key, fallback) != 0; }

    // Any of the pointers may be null.
    [[nodiscard]] bool GetValueInfo(const OString& key, u32* size, u32* type) const;
    [[nodiscard]] bool GetNodeInfo(const OString& key, u32* subNodeCount, u32* valueCount) const;
    // -1 when the value is missing.
    i32 GetValueSize(const OString& key) const;

    // Each gives the number of names, which are sorted and not escaped; -1 when the node cannot be opened.
    // `nodeKey` is taken whole, without the base path.
    i32 EnumNodes(const OString& nodeKey, StringArray& names) const;
    i32 EnumValues(const OString& nodeKey, StringArray& names) const;
    // The last part of the pattern may hold "*" and "?".
    i32 FindNodes(const OString& pattern, StringArray& names) const;
    i32 FindValues(const OString& pattern, StringArray& names) const;

    // Deletes the node that the key names or, when there is none, the value.
    bool Delete(const OString& key, bool recursive) const;
    // "Node/*" empties the node and keeps it.
    bool DeleteMatching(const OString& pattern) const;

    // Appends the node and all below it. The monitor's checksums are taken over exactly this text.
    bool ExportRegText(const OString& nodeKey, StringArray& lines, u32 flags = kRegExportPlain) const;
    // Skips sections and deletions outside the roots, and lines that it does not understand.
    void ImportRegText(const StringArray& lines, u32 flags, const ImportRoots& roots) const;

    // What keys without a root are relative to.
    OString basePath;

protected:
    struct NodeHandle {
        HKEY key;
        UniqueKey owner;  // Empty when the node stays open.
    };
    // The node for one operation on its values or names.
    virtual NodeHandle AccessNode(const OString& nodePath, bool create) const;

private:
    struct Address {
        OString nodePath;  // Expanded.
        OString name;
    };
    std::optional<Address> Resolve(const OString& key) const;
    // The expanded path of the node that a whole key names.
    std::optional<OString> ResolveNode(const OString& nodeKey) const;
    UniqueKey OpenAsNode(const Address& address) const;
    std::optional<RegistryValue> ReadValue(const OString& key) const;
    bool WriteValue(const OString& key, u32 type, Bytes data) const;

    using NameLister = StringArray (*)(HKEY);
    i32 ListNames(const std::optional<OString>& nodePath, NameLister list, StringArray& names) const;
    i32 FindNames(const OString& pattern, NameLister list, StringArray& names) const;
};
