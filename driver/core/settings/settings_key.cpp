#include "core/settings/settings_key.h"

#include "core/settings/registry.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr KeyAlias kAliases[] = {
    {L"CLASSES_ROOT:", L"0:"},
    {L"CURRENT_USER:", L"1:"},
    {L"LOCAL_MACHINE:", L"2:"},
    {L"USERS:", L"3:"},
    {L"USER:", kUserNodePath},
    {L"LOCAL:", kLocalNodePath},
    {L"GLOBAL:", L"2:SOFTWARE/Tarnwick/Drivers/Global Settings"},
    {L"PRINT:", kPrintNodePath},
};

bool HasWildcard(const OString& name) { return name.FindOneOf(L"*?") >= 0; }

}  // namespace

void SettingsKey::ExpandAliases(OString& nodePath) const { ReplaceKeyRoots(nodePath, kAliases); }

UniqueKey SettingsKey::OpenNode(const OString& nodePath, bool create) const {
    return OpenRegistryKey(LocateNode(nodePath), create);
}

SettingsKey::NodeHandle SettingsKey::AccessNode(const OString& nodePath, bool create) const {
    UniqueKey node = OpenNode(nodePath, create);
    return {node.Get(), std::move(node)};
}

bool SettingsKey::SplitKey(OString& nodePath, OString& name) const {
    OString resolved = ApplyInputEscapes(name);
    if (resolved.Find(L':', 1) < 0) resolved = JoinKey(ApplyInputEscapes(nodePath), resolved);

    const std::wstring_view text = resolved.GetWideView();
    const size_t separator = text.find_last_of(L":/");
    if (separator == text.npos) return false;

    if (name.IsEmpty()) {
        nodePath = resolved;
    } else {
        nodePath = OString(text.data(), static_cast<int>(text[separator] == L':' ? separator + 1 : separator));
        name = UnescapeKeyName(text.data() + separator + 1);
    }
    ExpandAliases(nodePath);
    return true;
}

std::optional<SettingsKey::Address> SettingsKey::Resolve(const OString& key) const {
    Address address{basePath, key};
    if (!SplitKey(address.nodePath, address.name)) return std::nullopt;
    return address;
}

std::optional<OString> SettingsKey::ResolveNode(const OString& nodeKey) const {
    Address address{nodeKey};
    if (!SplitKey(address.nodePath, address.name)) return std::nullopt;
    return address.nodePath;
}

UniqueKey SettingsKey::OpenAsNode(const Address& address) const {
    return OpenNode(JoinKey(address.nodePath, EscapeKeyName(address.name)), false);
}

OString SettingsKey::GetRegistryPath(const OString& nodeKey) const {
    return KeyToRegistryPath(ResolveNode(nodeKey).value_or(OString()));
}

bool SettingsKey::WriteValue(const OString& key, u32 type, Bytes data) const {
    const auto address = Resolve(key);
    return address && SetRegistryValue(AccessNode(address->nodePath, true).key, address->name, type, data);
}

i32 SettingsKey::SetValue(const OString& key, const void* data, u32 size, u32 type) const {
    const Bytes bytes = AsBytes(data, size);
    return WriteValue(key, type, bytes) ? static_cast<i32>(bytes.size()) : -1;
}

i32 SettingsKey::SetBinary(const OString& key, const void* data, u32 size) const {
    return SetValue(key, data, size, REG_BINARY);
}

bool SettingsKey::SetBinary(const OString& key, Bytes data) const { return WriteValue(key, REG_BINARY, data); }

bool SettingsKey::SetString(const OString& key, const OString& value) const {
    return WriteValue(key, REG_SZ, RegistryValue::FromString(value).data);
}

bool SettingsKey::SetStringList(const OString& key, const StringArray& items) const {
    return WriteValue(key, REG_MULTI_SZ, RegistryValue::FromStringList(items).data);
}

bool SettingsKey::SetDword(const OString& key, u32 value) const { return WriteValue(key, REG_DWORD, AsBytes(value)); }

std::optional<RegistryValue> SettingsKey::ReadValue(const OString& key) const {
    const auto address = Resolve(key);
    if (!address) return std::nullopt;
    return QueryRegistryValue(AccessNode(address->nodePath, false).key, address->name);
}

i32 SettingsKey::GetValue(const OString& key, void* buffer, u32 size) const {
    const auto value = ReadValue(key);
    if (!value || value->data.size() > size) return -1;
    MemCopy(buffer, value->data.data(), value->data.size());
    return static_cast<i32>(value->data.size());
}

bool SettingsKey::GetBinary(const OString& key, ByteBuffer& data) const {
    auto value = ReadValue(key);
    if (value) data = std::move(value->data);
    return value.has_value();
}

OString SettingsKey::GetString(const OString& key, const OString& fallback) const {
    const auto value = ReadValue(key);
    return value && !value->data.empty() ? value->ToString() : fallback;
}

bool SettingsKey::GetStringList(const OString& key, StringArray& items) const {
    const auto value = ReadValue(key);
    if (!value || value->data.empty()) return false;
    items = value->ToStringList();
    return true;
}

bool SettingsKey::GetValueInfo(const OString& key, u32* size, u32* type) const {
    const auto address = Resolve(key);
    return address && QueryRegistryValueInfo(AccessNode(address->nodePath, false).key, address->name, size, type);
}

bool SettingsKey::GetNodeInfo(const OString& key, u32* subNodeCount, u32* valueCount) const {
    const auto address = Resolve(key);
    return address && QueryRegistryKeyInfo(OpenAsNode(*address).Get(), subNodeCount, valueCount);
}

i32 SettingsKey::GetValueSize(const OString& key) const {
    u32 size = 0;
    return GetValueInfo(key, &size, nullptr) ? static_cast<i32>(size) : -1;
}

i32 SettingsKey::ListNames(const std::optional<OString>& nodePath, NameLister list, StringArray& names) const {
    const NodeHandle node = nodePath ? AccessNode(*nodePath, false) : NodeHandle();
    names = node.key ? list(node.key) : StringArray();
    return node.key ? names.GetSize() : -1;
}

i32 SettingsKey::FindNames(const OString& pattern, NameLister list, StringArray& names) const {
    const auto address = Resolve(pattern);
    if (!address || !HasWildcard(address->name)) return ListNames(ResolveNode(pattern), list, names);

    if (ListNames(address->nodePath, list, names) < 0) return -1;
    names.RemoveIf([&](const OString& name) { return !name.Matches(address->name); });
    return names.GetSize();
}

i32 SettingsKey::EnumNodes(const OString& nodeKey, StringArray& names) const {
    return ListNames(ResolveNode(nodeKey), EnumRegistryKeys, names);
}

i32 SettingsKey::EnumValues(const OString& nodeKey, StringArray& names) const {
    return ListNames(ResolveNode(nodeKey), EnumRegistryValues, names);
}

i32 SettingsKey::FindNodes(const OString& pattern, StringArray& names) const {
    return FindNames(pattern, EnumRegistryKeys, names);
}

i32 SettingsKey::FindValues(const OString& pattern, StringArray& names) const {
    return FindNames(pattern, EnumRegistryValues, names);
}

bool SettingsKey::Delete(const OString& key, bool recursive) const {
    const auto address = Resolve(key);
    if (!address) return false;
    if (const UniqueKey node = OpenAsNode(*address)) return DeleteRegistryKey(node.Get(), recursive);
    return DeleteRegistryValue(AccessNode(address->nodePath, false).key, address->name);
}

bool SettingsKey::DeleteMatching(const OString& pattern) const {
    const auto address = Resolve(pattern);
    if (!address) return false;
    if (!HasWildcard(address->name)) return Delete(pattern, true);
    if (const UniqueKey node = OpenNode(address->nodePath, false)) DeleteRegistryContent(node.Get(), address->name);
    return true;
}
