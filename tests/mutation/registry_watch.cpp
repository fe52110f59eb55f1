#include "mutation/registry_watch.h"

#include "core/library/platform.h"
#include "support/test_support.h"

namespace {

// In upper case and with a closing backslash. Empty for a key that has been deleted.
std::wstring GetKeyPath(HKEY key) {
    using NtQueryKey = LONG WINAPI(HKEY key, int informationClass, void* information, ULONG size, ULONG* needed);
    constexpr int kKeyNameInformation = 3;
    static const auto query = GetFunction<NtQueryKey>(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey");

    static struct {
        ULONG size;
        wchar_t text[UINT16_MAX];
    } name;
    ULONG needed = 0;
    if (query(key, kKeyNameInformation, &name, sizeof name, &needed) < 0) return {};
    const DWORD length = name.size / sizeof(wchar_t);
    CharUpperBuffW(name.text, length);
    return std::wstring(name.text, length) + L'\\';
}

template <typename Function>
Function* GetOriginal(const char* name) {
    return GetFunction<Function>(GetModuleHandleW(L"advapi32.dll"), name);
}

}  // namespace

// The four calls with which the library changes the registry.
struct RegistryWatch::Calls {
    static LSTATUS WINAPI CreateKey(HKEY parent, const wchar_t* path, DWORD reserved, wchar_t* keyClass, DWORD options,
                                    REGSAM access, SECURITY_ATTRIBUTES* security, HKEY* key, DWORD* disposition) {
        const LSTATUS status = GetOriginal<decltype(CreateKey)>("RegCreateKeyExW")(
            parent, path, reserved, keyClass, options, access, security, key, disposition);
        if (status == ERROR_SUCCESS) current->Check(*key, "Created");
        return status;
    }
    static LSTATUS WINAPI DeleteKey(HKEY key, const wchar_t* subKey) {
        current->Check(key, "Deleted");
        return GetOriginal<decltype(DeleteKey)>("RegDeleteKeyW")(key, subKey);
    }
    static LSTATUS WINAPI SetValue(HKEY key, const wchar_t* name, DWORD reserved, DWORD type, const u8* data,
                                   DWORD size) {
        current->Check(key, "Wrote a value of");
        return GetOriginal<decltype(SetValue)>("RegSetValueExW")(key, name, reserved, type, data, size);
    }
    static LSTATUS WINAPI DeleteValue(HKEY key, const wchar_t* name) {
        current->Check(key, "Deleted a value of");
        return GetOriginal<decltype(DeleteValue)>("RegDeleteValueW")(key, name);
    }
};

RegistryWatch::Area RegistryWatch::MakeArea(const PrinterSettingsKey& store, OString node, bool isAllowed) {
    store.ExpandAliases(node);
    const std::wstring path = GetKeyPath(store.OpenNode(node, true).Get());
    EXPECT_FALSE(path.empty()) << node;
    return {path, isAllowed};
}

RegistryWatch::RegistryWatch(Areas watchedAreas) : areas(std::move(watchedAreas)) {
    current = this;
    const HMODULE program = GetModuleHandleW(nullptr);
    patches.emplace_back(program, "RegCreateKeyExW", reinterpret_cast<void*>(Calls::CreateKey));
    patches.emplace_back(program, "RegDeleteKeyW", reinterpret_cast<void*>(Calls::DeleteKey));
    patches.emplace_back(program, "RegSetValueExW", reinterpret_cast<void*>(Calls::SetValue));
    patches.emplace_back(program, "RegDeleteValueW", reinterpret_cast<void*>(Calls::DeleteValue));
}

void RegistryWatch::Check(HKEY key, const char* change) const {
    const std::wstring path = GetKeyPath(key);
    bool isAllowed = path.empty();
    for (const Area& area : areas) {
        if (path.starts_with(area.path)) isAllowed = area.isAllowed;
    }
    if (!isAllowed) ADD_FAILURE() << change << " a key that is not the printer's: " << OString(path.c_str());
}
