// The values of a printer's "Fonts" node as the rendering part finds them in the registry.
#pragma once

#include <map>

#include "core/settings/printer_settings_key.h"
#include "support/test_support.h"

// The type and the bytes.
using StoredValue = std::pair<DWORD, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

inline StoredValues ReadStoredFontValues(const PrinterSettingsKey& settings) {
    OString path = "Settings:Fonts";
    settings.ExpandAliases(path);
    const UniqueKey node = settings.OpenNode(path, /*create=*/false);
    StoredValues values;
    for (DWORD index = 0;; ++index) {
        char name[MAX_PATH];
        wchar_t data[1024];
        DWORD nameSize = std::size(name), dataSize = sizeof data, type;
        if (RegEnumValueA(node.Get(), index, name, &nameSize, nullptr, nullptr, nullptr, nullptr)) return values;
        RegQueryValueExW(node.Get(), OString(name).GetWide(), nullptr, &type, reinterpret_cast<BYTE*>(data), &dataSize);
        values[name] = {type, ToText(AsBytes(data, dataSize))};
    }
}

inline StoredValue StoredText(DWORD type, const std::wstring& text) {
    return {type, ToText(AsBytes(text.c_str(), (text.size() + 1) * sizeof(wchar_t)))};
}
