// How stocks and presets lie in a node of the store: "Total", and the values "Form 01: Name", "Form 01: Data", ...
#pragma once

#include "core/library/linked_list.h"
#include "core/settings/batch_key.h"

constexpr wchar_t kEntryTotalKey[] = L"Total";

// The key prefix of an entry's values.
OString MakeEntryPrefix(const OString& label, u32 number);

// The numbers from 1 to "Total" that may have a value in the store's base node, ascending. Every user can write
// "Total", so there are never more of them than the node has values.
DWordArray ListStoredEntries(const SettingsKey& store, const OString& label);

// Stores the items that `belongs` picks as entries 1, 2, ... and deletes the entries behind them.
template <typename Item, typename Belongs>
[[nodiscard]] bool SaveEntries(const BatchKey& store, const LinkedList<Item>& items, Belongs belongs) {
    const DWordArray oldNumbers = ListStoredEntries(store, Item::kEntryLabel);
    u32 count = 0;
    for (const Item& item : items) {
        if (belongs(item) && !item.Write(store, Item::MakeKey(++count))) return false;
    }
    if (!store.SetDword(kEntryTotalKey, count)) return false;
    for (const u32 number : oldNumbers) {
        if (number > count) Item::DeleteEntry(store, Item::MakeKey(number));
    }
    return true;
}

// Appends the entries that can be read.
template <typename Item>
void LoadEntries(const BatchKey& store, LinkedList<Item>& items) {
    for (const u32 number : ListStoredEntries(store, Item::kEntryLabel)) {
        auto item = std::make_unique<Item>();
        if (item->Read(store, Item::MakeKey(number))) items.Append(std::move(item));
    }
}
