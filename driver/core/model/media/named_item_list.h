// What the lists of stocks and presets have in common.
#pragma once

#include <unordered_map>

#include "core/library/checksum.h"
#include "core/library/linked_list.h"

template <typename T>
class NamedListNode : public ListNode<T> {
public:
    const OString& GetName() const { return name; }
    // Only the characters are kept, so that the narrow form is ANSI whatever the text came from.
    void SetName(const OString& text) { name = OString(text.GetWide()); }
    void SetRank(i32 sortRank) { rank = sortRank; }

    // The higher rank first, then by name.
    int Compare(const NamedListNode& other) const {
        if (rank != other.rank) return rank > other.rank ? -1 : 1;
        return name.Compare(other.name);
    }
    u32 GetHash(u32 seed) const {
        Crc32Accumulator crc(seed);
        crc.AddString(name);
        return crc.AddDword(rank);
    }

private:
    i32 rank = 0;
    OString name;
};

// Copies are deep, and take over the hash of what is stored.
template <typename T>
class NamedItemList : public LinkedList<T> {
public:
    NamedItemList() = default;
    NamedItemList(const NamedItemList& other) : LinkedList<T>() { *this = other; }
    NamedItemList& operator=(const NamedItemList& other) {
        if (this == &other) return *this;
        this->DeleteAll();
        for (const T& item : other) this->Append(std::make_unique<T>(item));
        storedHash = other.storedHash;
        return *this;
    }

    // Appends the item in place of all others of its name.
    T* AddReplacing(std::unique_ptr<T> item) {
        while (T* namesake = FindNamed(item->GetName())) this->Remove(namesake);
        return this->Append(std::move(item));
    }
    // Appends the item, counting its name up ("Name 2", or "Name2" without `space`) until it is unique.
    T* AddRenaming(std::unique_ptr<T> item, bool space) {
        OString name = item->GetName();
        while (FindNamed(name)) name.IncrementSuffix(space);
        item->SetName(name);
        return this->Append(std::move(item));
    }

    u32 GetHash(u32 seed = 0) const {
        for (const T& item : *this) seed = item.GetHash(seed);
        return seed;
    }

protected:
    // Whether the list differs from what was last loaded or saved.
    bool IsChanged() const { return GetHash() != storedHash; }
    void MarkStored() { storedHash = GetHash(); }

    // Leaves one item of each name: `replaces(later, earlier)` says which of two survives.
    template <typename Replaces>
    void RemoveDuplicates(Replaces replaces) {
        std::unordered_map<std::wstring, T*> survivors;
        for (T *item = this->GetHead(), *next = nullptr; item; item = next) {
            next = item->GetNext();
            const auto [survivor, isFirst] = survivors.try_emplace(item->GetName().GetWide(), item);
            if (isFirst) continue;
            this->Remove(replaces(*item, *survivor->second) ? std::exchange(survivor->second, item) : item);
        }
    }

private:
    T* FindNamed(const OString& name) const {
        return this->FindIf([&](const T& item) { return item.GetName() == name; });
    }

    u32 storedHash = 0;
};
