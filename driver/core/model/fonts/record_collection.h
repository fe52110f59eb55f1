// The owning collection under every font list.
#pragma once

#include <string>
#include <unordered_map>

#include "core/library/array.h"

// Records keep their addresses while they are listed, and no entry is null. A copy is a deep one.
// A record has GetName() and ComputeHash(seed); one of a class hierarchy also has Clone().
template <typename T>
class RecordCollection : public OwningArray<T> {
public:
    RecordCollection() = default;
    RecordCollection(const RecordCollection& other) { *this = other; }
    RecordCollection& operator=(const RecordCollection& other) {
        if (this == &other) return *this;
        this->DeleteAll();
        for (const auto& record : other) {
            if constexpr (std::is_polymorphic_v<T>) {
                Add(record->Clone());
            } else {
                Add(*record);
            }
        }
        return *this;
    }

    // Each gives the listed record. Null is ignored.
    T* Add(std::unique_ptr<T> record) {
        T* added = record.get();
        if (added) OwningArray<T>::Add(std::move(record));
        return added;
    }
    template <std::same_as<T> Record>
    T* Add(const Record& record) {
        return Add(std::make_unique<T>(record));
    }
    // Deletes the record at the index; appends when there is none.
    T* Replace(int index, std::unique_ptr<T> record) {
        if (!record || !this->IsValidIndex(index)) return Add(std::move(record));
        return ((*this)[index] = std::move(record)).get();
    }
    T* ReplaceByName(const OString& name, std::unique_ptr<T> record) {
        return Replace(FindByName(name), std::move(record));
    }

    // Both delete the record, and do nothing when it is not listed.
    void Remove(const T* record) {
        this->RemoveAt(this->FindIf([&](const auto& listed) { return listed.get() == record; }));
    }
    void RemoveByName(const OString& name) { this->RemoveAt(FindByName(name)); }

    // The index of the first record with exactly that name, or -1.
    int FindByName(const OString& name) const {
        return this->FindIf([&](const auto& record) { return record->GetName() == name; });
    }
    // The first record that fits, or null.
    template <typename Predicate>
    T* FindRecord(Predicate fits) const {
        const int index = this->FindIf([&](const auto& record) { return fits(*record); });
        return index < 0 ? nullptr : (*this)[index].get();
    }

    u32 ComputeHash(u32 seed) const {
        for (const auto& record : *this) seed = record->ComputeHash(seed);
        return seed;
    }
};

// A collection that knows whether it differs from what the store holds.
template <typename T>
class HashedCollection : public RecordCollection<T> {
public:
    bool IsChanged() const { return this->ComputeHash(0) != storedHash; }

protected:
    void MarkStored() { storedHash = this->ComputeHash(0); }

private:
    u32 storedHash = 0;
};

// Puts many records into a collection, each in the place of the first listed one with the same key or else at the end,
// without searching the collection for each. Nothing else may change the collection meanwhile.
template <typename T>
class RecordMerger {
public:
    using KeyFunction = std::wstring (*)(const T&);

    RecordMerger(RecordCollection<T>& target, KeyFunction keyFunction) : records(target), keyOf(keyFunction) {
        for (int i = 0; i < records.GetSize(); ++i) positions.try_emplace(keyOf(*records[i]), i);
    }

    // A listed record takes the new values and keeps its address.
    template <std::same_as<T> Record>
    void Merge(const Record& record) {
        const int position = PositionOf(record);
        if (records.IsValidIndex(position)) {
            *records[position] = record;
        } else {
            records.Add(record);
        }
    }
    // A listed record is deleted.
    void Merge(std::unique_ptr<T> record) {
        const int position = PositionOf(*record);
        records.Replace(position, std::move(record));
    }

private:
    int PositionOf(const T& record) { return positions.try_emplace(keyOf(record), records.GetSize()).first->second; }

    RecordCollection<T>& records;
    KeyFunction keyOf;
    std::unordered_map<std::wstring, int> positions;
};

// A merge key that ignores the case of ASCII letters.
inline std::wstring CaselessKey(const OString& name) { return OString(name.GetWide()).MakeUpper().GetWide(); }
