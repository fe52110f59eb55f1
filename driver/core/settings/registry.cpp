#include "core/settings/registry.h"

#include "core/library/byte_reader.h"
#include "core/library/spooler.h"
#include "core/settings/user_identity.h"

namespace {

constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;
constexpr DWORD kNameCapacity = MAX_PATH + 1;
// Nearly every value fits, and is then read with one call.
constexpr u32 kUsualValueSize = 256;

UniqueSid MakeSid(SID_IDENTIFIER_AUTHORITY authority, DWORD rid) {
    UniqueSid sid;
    AllocateAndInitializeSid(&authority, 1, rid, 0, 0, 0, 0, 0, 0, 0, sid.Put());
    return sid;
}

// `getName(index, buffer)` gives a registry status. The list ends at the first error.
template <typename GetName>
StringArray ListNames(GetName getName) {
    StringArray names;
    wchar_t name[kNameCapacity];
    while (getName(names.GetSize(), name) == ERROR_SUCCESS) names.Add(OString::FromField(name));
    names.Sort();
    return names;
}

// The API's DWORD and our u32 are distinct types.
void Deliver(DWORD value, u32* out) {
    if (out) *out = value;
}

void DeleteSubKeys(HKEY key, const OString& pattern) {
    for (const OString& name : EnumRegistryKeys(key)) {
        if (name.Matches(pattern)) DeleteRegistryKey(OpenRegistryKey({key, name}, false).Get(), true);
    }
}

}  // namespace

RegistryValue RegistryValue::FromString(const OString& text) {
    return {REG_SZ, ByteBuffer(AsBytes(text.GetWide(), (text.GetWideView().size() + 1) * sizeof(wchar_t)))};
}

RegistryValue RegistryValue::FromStringList(const StringArray& items) {
    WideBuffer packed;
    items.PackWide(packed, StringListForm::kMultiString);
    return {REG_MULTI_SZ, ByteBuffer(AsBytes(packed.data(), packed.size() * sizeof(wchar_t)))};
}

OString RegistryValue::ToString() const { return ByteReader(data).ReadWideText(); }

StringArray RegistryValue::ToStringList() const {
    StringArray items;
    items.UnpackWide({reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t)},
                     StringListForm::kMultiString);
    return items;
}

SharedKeySecurity::SharedKeySecurity() {
    ACL* list = reinterpret_cast<ACL*>(listStorage);
    const auto allow = [list](const UniqueSid& sid, DWORD access) {
        return sid && AddAccessAllowedAce(list, ACL_REVISION, access, sid.Get());
    };
    isValid = InitializeAcl(list, sizeof listStorage, ACL_REVISION) &&
              allow(MakeBuiltinAliasSid(DOMAIN_ALIAS_RID_ADMINS), KEY_ALL_ACCESS) &&
              allow(MakeSid(SECURITY_NT_AUTHORITY, SECURITY_LOCAL_SYSTEM_RID), KEY_ALL_ACCESS) &&
              allow(MakeSid(SECURITY_WORLD_SID_AUTHORITY, SECURITY_WORLD_RID), kReadWrite) &&
              InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
              SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE);
}

UniqueKey OpenRegistryKey(const RegistryLocation& location, bool create) {
    if (!location.root) return {};
    const wchar_t* path = location.path.GetWide();

    HKEY key = nullptr;
    LSTATUS status = RegOpenKeyExW(location.root, path, 0, kReadWrite, &key);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
        status = RegOpenKeyExW(location.root, path, 0, KEY_READ, &key);
    }
    if (status != ERROR_SUCCESS && create) {
        SharedKeySecurity security;
        status = RegCreateKeyExW(location.root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, kReadWrite, security.Get(),
                                 &key, nullptr);
    }
    return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
}

bool QueryRegistryKeyInfo(HKEY key, u32* subKeyCount, u32* valueCount) {
    DWORD subKeys = 0;
    DWORD values = 0;
    if (!key || RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr,
                                 nullptr, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    Deliver(subKeys, subKeyCount);
    Deliver(values, valueCount);
    return true;
}

StringArray EnumRegistryKeys(HKEY key) {
    return ListNames([key](DWORD index, wchar_t* name) { return RegEnumKeyW(key, index, name, kNameCapacity); });
}

StringArray EnumRegistryValues(HKEY key) {
    return ListNames([key](DWORD index, wchar_t* name) {
        DWORD length = kNameCapacity;
        return RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    });
}

bool SetRegistryValue(HKEY key, const OString& name, u32 type, Bytes data) {
    return key &&
           RegSetValueExW(key, name.GetWide(), 0, type, data.data(), static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

std::optional<RegistryValue> QueryRegistryValue(HKEY key, const OString& name) {
    ByteBuffer data;
    if (!key || !data.SetSize(kUsualValueSize)) return std::nullopt;

    DWORD type = REG_NONE;
    DWORD size = 0;
    const bool found = QueryBuffer(data, [&](u8* buffer, DWORD capacity, DWORD* needed) {
        size = capacity;
        const LSTATUS status = RegQueryValueExW(key, name.GetWide(), nullptr, &type, buffer, &size);
        if (status == ERROR_MORE_DATA) *needed = size;
        return status == ERROR_SUCCESS;
    });
    if (!found || !data.SetSize(size)) return std::nullopt;
    return RegistryValue{type, std::move(data)};
}

bool QueryRegistryValueInfo(HKEY key, const OString& name, u32* size, u32* type) {
    DWORD storedType = REG_NONE;
    DWORD storedSize = 0;
    if (!key || RegQueryValueExW(key, name.GetWide(), nullptr, &storedType, nullptr, &storedSize) != ERROR_SUCCESS) {
        return false;
    }
    Deliver(storedSize, size);
    Deliver(storedType, type);
    return true;
}

bool DeleteRegistryValue(HKEY key, const OString& name) {
    return key && RegDeleteValueW(key, name.GetWide()) == ERROR_SUCCESS;
}

bool DeleteRegistryKey(HKEY key, bool recursive) {
    if (!key) return false;
    if (recursive) DeleteSubKeys(key, L"*");
    return RegDeleteKeyW(key, L"") == ERROR_SUCCESS;
}

void DeleteRegistryContent(HKEY key, const OString& pattern) {
    DeleteSubKeys(key, pattern);
    for (const OString& name : EnumRegistryValues(key)) {
        if (name.Matches(pattern)) DeleteRegistryValue(key, name);
    }
}
