#include "core/model/media/numbered_entries.h"

#include <set>

OString MakeEntryPrefix(const OString& label, u32 number) {
    return label + OString::FromUnsigned(number).PadLeft(2, L'0') + L":: ";
}

DWordArray ListStoredEntries(const SettingsKey& store, const OString& label) {
    const u32 total = store.GetDword(kEntryTotalKey, 0);
    if (total == 0) return {};

    StringArray names;
    store.EnumValues(store.basePath, names);
    std::set<u32> found;
    for (const OString& name : names) {
        const int number = name.StartsWithNoCase(label) ? name.Mid(label.GetLength()).ToInt() : 0;
        if (number > 0 && std::cmp_less_equal(number, total)) found.insert(number);
    }

    DWordArray numbers;
    for (const u32 number : found) numbers.Add(number);
    return numbers;
}
