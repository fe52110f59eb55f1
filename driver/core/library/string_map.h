// Maps keyed by strings.
#pragma once

#include <algorithm>
#include <vector>

#include "core/library/ostring.h"

// The CRC32 of the key's narrow form with its terminator.
u32 HashKey(const OString& key);

// Keys are compared exactly. Entries lie in descending order of their hashes, the later one first among equals;
// the order of lists read from the model data depends on that. Inserting or removing moves the values.
template <typename T>
class StringMap {
public:
    struct Entry {
        u32 hash;
        OString key;
        T value;
    };

    int GetCount() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }

    // The position of a key, or -1.
    int Find(const OString& key) const {
        const u32 hash = HashKey(key);
        for (int i = FindInsertPosition(hash); i < GetCount() && entries[i].hash == hash; ++i) {
            if (entries[i].key == key) return i;
        }
        return -1;
    }
    T& GetAt(int position) { return entries[position].value; }
    const T& GetAt(int position) const { return entries[position].value; }

    // The value of a key, or null.
    T* Lookup(const OString& key) {
        const int position = Find(key);
        return position < 0 ? nullptr : &GetAt(position);
    }
    const T* Lookup(const OString& key) const { return const_cast<StringMap*>(this)->Lookup(key); }

    T& Set(const OString& key, T value) {
        if (T* existing = Lookup(key)) return *existing = std::move(value);
        const u32 hash = HashKey(key);
        return entries.insert(entries.begin() + FindInsertPosition(hash), Entry{hash, key, std::move(value)})->value;
    }
    bool Remove(const OString& key) {
        const int position = Find(key);
        if (position >= 0) entries.erase(entries.begin() + position);
        return position >= 0;
    }
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    int FindInsertPosition(u32 hash) const {
        const auto isAbove = [hash](const Entry& entry) { return entry.hash > hash; };
        return static_cast<int>(std::partition_point(entries.begin(), entries.end(), isAbove) - entries.begin());
    }

    std::vector<Entry> entries;
};

// Texts, with numbers and flags kept as decimal text.
class ValueMap : public StringMap<OString> {
public:
    OString GetString(const OString& key, const OString& fallback = {}) const;
    // The fallback also stands in for an empty text.
    int GetInt(const OString& key, int fallback = 0) const;
    bool GetBool(const OString& key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

    void SetString(const OString& key, const OString& value) { Set(key, value); }
    void SetInt(const OString& key, int value) { Set(key, OString::FromInt(value)); }
    void SetBool(const OString& key, bool value) { SetInt(key, value); }
};
