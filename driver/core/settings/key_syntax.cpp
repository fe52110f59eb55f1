#include "core/settings/key_syntax.h"

#include <algorithm>

#include "core/library/cstring.h"

namespace {

struct RegistryRoot {
    HKEY handle;
    const wchar_t* keyPrefix;
    const wchar_t* pathPrefix;
};

const RegistryRoot kRoots[] = {
    {HKEY_CLASSES_ROOT, L"0:", L"HKEY_CLASSES_ROOT\\"},
    {HKEY_CURRENT_USER, L"1:", L"HKEY_CURRENT_USER\\"},
    {HKEY_LOCAL_MACHINE, L"2:", L"HKEY_LOCAL_MACHINE\\"},
    {HKEY_USERS, L"3:", L"HKEY_USERS\\"},
};

// Takes `prefix` off the start of the text, when it is there.
bool RemovePrefix(OString& text, std::wstring_view prefix) {
    if (!text.GetWideView().starts_with(prefix)) return false;
    text = text.GetWide() + prefix.size();
    return true;
}

// Every access tries all aliases, so this allocates nothing until one fits.
void ReplaceRoot(OString& key, std::wstring_view root, std::wstring_view replacement) {
    const std::wstring_view text = key.GetWideView();
    if (!std::ranges::equal(text.substr(0, root.size()), root, {}, ToAsciiUpper<wchar_t>, ToAsciiUpper<wchar_t>))
        return;

    const std::wstring_view rest = text.substr(root.size());
    std::wstring replaced(replacement);
    if (!rest.empty() && !replaced.ends_with(L'/') && !replaced.ends_with(L':')) replaced += L'/';
    key = replaced.append(rest).c_str();
}

OString NodesToRegistryPath(OString nodes) {
    nodes.Replace(L"/", L"\\");
    return UnescapeKeyName(nodes);
}

}  // namespace

OString EscapeKeyName(const OString& name) {
    if (name.GetWideView().find_first_of(L"%/:") == std::wstring_view::npos) return name;
    OString escaped = name;
    escaped.Replace(L"%", L"%25");
    escaped.Replace(L"/", L"%2F");
    escaped.Replace(L":", L"%3A");
    return escaped;
}

OString UnescapeKeyName(const OString& name) {
    const std::wstring_view text = name.GetWideView();
    if (text.find(L'%') == text.npos) return name;

    OString plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            const char digits[] = {static_cast<char>(text[i + 1]), static_cast<char>(text[i + 2])};
            plain += OString(static_cast<char>(HexPairToByte(digits))).GetAt(0);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

OString ApplyInputEscapes(const OString& key) {
    OString escaped = key;
    escaped.Replace(L"%%", L"%25");
    escaped.Replace(L"//", L"%2F");
    escaped.Replace(L"::", L"%3A");
    escaped.Replace(L"\\", L"/");
    return escaped;
}

OString JoinKey(const OString& nodePath, const OString& escapedName) {
    OString key = nodePath;
    key.TrimRight(L"/");
    if (!escapedName.IsEmpty() && !key.IsEmpty() && !key.GetWideView().ends_with(L':')) key += L'/';
    return key + escapedName;
}

u8 HexPairToByte(const char* twoDigits) {
    if (!twoDigits || !twoDigits[0] || !twoDigits[1]) return 0;
    const auto digit = [](char c) { return std::max(HexDigitValue(c), 0); };
    return static_cast<u8>(digit(twoDigits[0]) * 16 + digit(twoDigits[1]));
}

void ReplaceKeyRoot(OString& key, const OString& alias, const OString& replacement) {
    const int colon = alias.Find(L':');
    if (key.EqualsNoCase(alias)) {
        key = replacement;
    } else if (colon < 0) {
        key.Replace(alias, replacement);
    } else {
        ReplaceRoot(key, alias.GetWideView().substr(0, colon + 1), replacement.GetWideView());
    }
}

void ReplaceKeyRoots(OString& key, std::span<const KeyAlias> aliases) {
    for (const KeyAlias& alias : aliases) ReplaceRoot(key, alias.root, alias.expansion);
}

OString KeyToRegistryPath(const OString& nodePath) {
    OString nodes = nodePath;
    for (const RegistryRoot& root : kRoots) {
        if (RemovePrefix(nodes, root.keyPrefix)) return root.pathPrefix + NodesToRegistryPath(nodes);
    }
    return NodesToRegistryPath(nodes);
}

OString RegistryPathToKey(const OString& registryPath) {
    OString key = EscapeKeyName(registryPath);
    for (const RegistryRoot& root : kRoots) {
        if (RemovePrefix(key, root.pathPrefix)) {
            key = root.keyPrefix + key;
            break;
        }
    }
    key.Replace(L"\\", L"/");
    return key;
}

RegistryLocation LocateNode(const OString& nodePath) {
    OString nodes = nodePath;
    for (const RegistryRoot& root : kRoots) {
        if (RemovePrefix(nodes, root.keyPrefix)) return {root.handle, NodesToRegistryPath(nodes).TrimRight(L"\\")};
    }
    return {};
}
