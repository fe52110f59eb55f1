// The intrusive list under the lists of stocks and presets, whose items keep their addresses.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/library/handles.h"

template <typename T>
class LinkedList;

// Base of an item: `class Preset : public ListNode<Preset>`. A copy is in no list, and assignment keeps the place.
template <typename T>
class ListNode {
public:
    ListNode() = default;
    ListNode(const ListNode&) {}
    ListNode& operator=(const ListNode&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~ListNode() { Unlink(); }

    T* GetNext() const { return static_cast<T*>(next); }
    T* GetPrev() const { return static_cast<T*>(prev); }

private:
    friend class LinkedList<T>;

    void Unlink() {
        if (!owner) return;
        (prev ? prev->next : owner->head) = next;
        (next ? next->prev : owner->tail) = prev;
        --owner->count;
        next = prev = nullptr;
        owner = nullptr;
    }

    ListNode* next = nullptr;
    ListNode* prev = nullptr;
    LinkedList<T>* owner = nullptr;
};

// Owns its items. Iterating gives T&.
template <typename T>
class LinkedList : NonCopyable {
public:
    template <typename Item>
    struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Item& operator*() const { return *item; }
        Iterator& operator++() {
            item = item->GetNext();
            return *this;
        }
        Iterator operator++(int) { return {std::exchange(item, item->GetNext())}; }
        bool operator==(const Iterator&) const = default;

        Item* item = nullptr;
    };

    LinkedList() = default;
    ~LinkedList() { DeleteAll(); }

    T* GetHead() const { return static_cast<T*>(head); }
    T* GetTail() const { return static_cast<T*>(tail); }
    int GetCount() const { return count; }
    bool IsEmpty() const { return !head; }
    bool Contains(const T* item) const { return item && item->ListNode<T>::owner == this; }

    // Each gives the item, now owned by the list; null for null.
    T* Append(std::unique_ptr<T> item) { return Link(std::move(item), nullptr); }
    // A null `before` means the head.
    T* InsertBefore(std::unique_ptr<T> item, T* before) {
        return Link(std::move(item), Contains(before) ? before : head);
    }

    // Takes an item out and hands it over; dropping the result deletes it. Null for an item of another list.
    std::unique_ptr<T> Remove(T* item) {
        if (!Contains(item)) return nullptr;
        item->ListNode<T>::Unlink();
        return std::unique_ptr<T>(item);
    }
    void DeleteAll() {
        while (head) Remove(GetHead());
    }

    template <typename Predicate>
    T* FindIf(Predicate predicate) const {
        T* item = GetHead();
        while (item && !predicate(*item)) item = item->GetNext();
        return item;
    }
    // Stable.
    template <typename Less>
    void Sort(Less less) {
        std::vector<std::unique_ptr<T>> items;
        while (head) items.push_back(Remove(GetHead()));
        std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
        for (auto& item : items) Append(std::move(item));
    }

    Iterator<T> begin() { return {GetHead()}; }
    Iterator<T> end() { return {}; }
    Iterator<const T> begin() const { return {GetHead()}; }
    Iterator<const T> end() const { return {}; }

private:
    friend class ListNode<T>;

    T* Link(std::unique_ptr<T> item, ListNode<T>* before) {
        ListNode<T>* node = item.get();
        if (!node) return nullptr;
        node->owner = this;
        node->next = before;
        node->prev = before ? before->prev : tail;
        (node->prev ? node->prev->next : head) = node;
        (before ? before->prev : tail) = node;
        ++count;
        return item.release();
    }

    ListNode<T>* head = nullptr;
    ListNode<T>* tail = nullptr;
    int count = 0;
};
