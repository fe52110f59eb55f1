/*
 * Turns the total stored in a node into the entry numbers worth reading, and a number into the
 * prefix of its values. A total within the node's value count is taken as it is, so a listed entry
 * can still be absent; a larger one leaves the decision to the value names.
 */
#include "core/model/media/numbered_entries.h"

#include <set>

namespace {

// Costs a registry call for each value.
DWordArray FindEntriesByName(const SettingsKey& store, const OString& label, u32 total) {
    StringArray names;
    store.EnumValues(store.basePath, names);
    std::set<u32> found;
    for (const OString& name : names) {
        // "Form 07:: Data" leaves "07:: Data" behind the label and counts as 7.
        const int number = name.StartsWithNoCase(label) ? name.Mid(label.GetLength()).ToInt() : 0;
        if (number > 0 && std::cmp_less_equal(number, total)) found.insert(number);
    }

    // The set has merged the several values of an entry and put the numbers in ascending order.
    DWordArray numbers;
    for (const u32 number : found) numbers.Add(number);
    return numbers;
}

}  // namespace

OString MakeEntryPrefix(const OString& label, u32 number) {
    return label + OString::FromUnsigned(number).PadLeft(2, L'0') + L":: ";
}

DWordArray ListStoredEntries(const SettingsKey& store, const OString& label) {
    const u32 total = store.GetDword(kEntryTotalKey, 0);
    u32 valueCount = 0;
    if (total == 0 || !store.GetNodeInfo({}, nullptr, &valueCount)) return {};
    if (total > valueCount) return FindEntriesByName(store, label, total);

    DWordArray numbers;
    for (u32 number = 1; number <= total; ++number) numbers.Add(number);
    return numbers;
}
