// The growable arrays.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/library/memory.h"
#include "core/library/ostring.h"

// Indexed by int, as the Windows controls are. New elements are empty or zero. Converts to std::span.
template <typename T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> values) : items(values) {}
    explicit Array(std::span<const T> values) : items(values.begin(), values.end()) {}

    int GetSize() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }
    void SetSize(int size) { items.resize(std::max(size, 0)); }
    void RemoveAll() { items = std::vector<T>(); }

    T& operator[](int index) { return items[index]; }
    const T& operator[](int index) const { return items[index]; }
    // The element, or an empty one for an index outside the array.
    T GetAt(int index) const { return IsValidIndex(index) ? items[index] : T(); }

    // Gives the index of the new element.
    int Add(T value) {
        items.push_back(std::move(value));
        return GetSize() - 1;
    }
    void SetAtGrow(int index, T value) {
        if (index < 0) return;
        if (index >= GetSize()) SetSize(index + 1);
        items[index] = std::move(value);
    }
    // Gives the index of the first new element.
    int Append(const Array& other) {
        const int start = GetSize();
        const int count = other.GetSize();
        for (int i = 0; i < count; ++i) Add(other[i]);
        return start;
    }
    void Copy(const Array& other) { items = other.items; }

    // Inserts `count` empty elements; an index past the end first grows the array up to it.
    void InsertAt(int index, int count) { InsertAt(index, T(), count); }
    void InsertAt(int index, T value, int count) {
        if (index < 0 || count <= 0) return;
        if (index > GetSize()) SetSize(index);
        items.insert(items.begin() + index, count, value);
    }
    // Inserts one element, at the nearest end when the index lies outside.
    void Insert(int index, T value) { items.insert(items.begin() + std::clamp(index, 0, GetSize()), std::move(value)); }
    void RemoveAt(int index, int count = 1) {
        if (!IsValidIndex(index) || count <= 0) return;
        items.erase(items.begin() + index, items.begin() + index + std::min(count, GetSize() - index));
    }
    template <typename Predicate>
    int RemoveIf(Predicate predicate) {
        return static_cast<int>(std::erase_if(items, predicate));
    }

    // Each gives an index, or -1.
    int Find(const T& value, int start = 0) const {
        return FindIf([&](const T& item) { return item == value; }, start);
    }
    template <typename Predicate>
    int FindIf(Predicate predicate, int start = 0) const {
        for (int i = std::max(start, 0); i < GetSize(); ++i) {
            if (predicate(items[i])) return i;
        }
        return -1;
    }
    bool Contains(const T& value) const { return Find(value) >= 0; }

    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    size_t size() const { return items.size(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const Array&) const = default;

private:
    std::vector<T> items;
};

using ByteArray = Array<u8>;
using WordArray = Array<u16>;
using DWordArray = Array<u32>;
using QWordArray = Array<u64>;

// An array that owns its objects.
template <typename T>
class OwningArray : public Array<std::unique_ptr<T>> {
public:
    void DeleteAll() { this->RemoveAll(); }
};

// How a list of strings is packed into one block.
enum class StringListForm {
    kMultiString,  // Each non-empty item and a NUL, then one more NUL: the registry's form.
    kCounted,      // A 16-bit count, then each item and a NUL.
    kSized,        // A 16-bit size of the whole block in bytes, then each item and a NUL.
    kLines,        // Each item and CR LF.
};

class StringArray : public Array<OString> {
public:
    using Array::Array;

    // Ascending by OString::Compare.
    void Sort();
    int FindNoCase(const OString& text) const;
    // Both replace the content. Empty pieces are kept; an empty text gives no pieces.
    void Split(const OString& text, const char* separator);
    void SplitAny(const OString& text, const char* separators);
    OString Join(const OString& separator) const;

    // Each gives the size of the block in its own units.
    int Pack(ByteBuffer& out, StringListForm form, u32 codePage = kCodePageSystem) const;
    int PackWide(WideBuffer& out, StringListForm form) const;
    // Both append, and never read outside the block.
    void Unpack(Bytes in, StringListForm form, u32 codePage = kCodePageSystem);
    void UnpackWide(std::span<const wchar_t> in, StringListForm form);
};

inline StringArray SplitString(const OString& text, const char* separator) {
    StringArray pieces;
    pieces.Split(text, separator);
    return pieces;
}
