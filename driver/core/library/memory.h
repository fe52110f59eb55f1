// Byte operations that accept null pointers, heap blocks, and buffers whose allocation may fail.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "core/library/win32.h"

using Bytes = std::span<const u8>;
using MutableBytes = std::span<u8>;

// The bytes of a record.
template <typename T>
requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>) Bytes AsBytes(const T& record) {
    return {reinterpret_cast<const u8*>(&record), sizeof record};
}
template <typename T>
requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>) MutableBytes AsMutableBytes(T& record) {
    return {reinterpret_cast<u8*>(&record), sizeof record};
}
inline Bytes AsBytes(const void* data, size_t size) { return {static_cast<const u8*>(data), data ? size : 0}; }

void* MemCopy(void* dest, const void* src, size_t count);
void* MemMove(void* dest, const void* src, size_t count);
// -1, 0 or 1 by unsigned bytes; 0 when either pointer is null.
int MemCompare(const void* a, const void* b, size_t count);
void* MemFill(void* dest, u8 value, size_t count);
[[nodiscard]] void* MemRealloc(void* block, size_t size);
void MemFree(void* block);

// Blocks that know their size. Null is the empty block.
[[nodiscard]] void* BlockAlloc(u32 size);
[[nodiscard]] void* BlockAllocZeroed(u32 count, u32 size);
[[nodiscard]] void* BlockResize(void* block, u32 size);
u32 BlockSize(const void* block);
void BlockFree(void* block);

// An exactly sized buffer. Unlike the standard containers it survives a failed allocation, so it is the place for
// anything whose size comes from outside. It converts to std::span.
template <typename T>
class Buffer {
public:
    Buffer() = default;
    // Zero-filled; empty when the memory cannot be had.
    explicit Buffer(size_t size) { SetSize(size); }
    explicit Buffer(std::span<const T> source) { Assign(source); }
    Buffer(const Buffer& other) { Assign(other); }
    Buffer(Buffer&& other) noexcept
        : items(std::exchange(other.items, nullptr)), count(std::exchange(other.count, 0)) {}
    Buffer& operator=(Buffer other) noexcept {
        std::swap(items, other.items);
        std::swap(count, other.count);
        return *this;
    }
    ~Buffer() { MemFree(items); }

    // Keeps the leading items and zeroes new ones. False, and unchanged, when the memory cannot be had.
    bool SetSize(size_t size) {
        if (size == count) return true;
        if (size > INT32_MAX / sizeof(T)) return false;
        T* resized = static_cast<T*>(MemRealloc(items, size * sizeof(T)));
        if (!resized && size) return false;
        if (size > count) std::fill(resized + count, resized + size, T{});
        items = resized;
        count = static_cast<u32>(size);
        return true;
    }
    bool Assign(const T* source, size_t size) {
        if (!SetSize(size)) return false;
        MemCopy(items, source, size * sizeof(T));
        return true;
    }
    bool Assign(std::span<const T> source) { return Assign(source.data(), source.size()); }
    // `source` must not lie inside this buffer.
    bool Append(std::span<const T> source) {
        const size_t start = count;
        if (!SetSize(start + source.size())) return false;
        MemCopy(items + start, source.data(), source.size_bytes());
        return true;
    }
    void Clear() { SetSize(0); }

    T* data() { return items; }
    const T* data() const { return items; }
    u32 size() const { return count; }
    bool empty() const { return count == 0; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T& operator[](size_t index) { return std::span(items, count)[index]; }
    const T& operator[](size_t index) const { return std::span(items, count)[index]; }
    bool operator==(const Buffer& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    T* items = nullptr;
    u32 count = 0;
};

using ByteBuffer = Buffer<u8>;
using WideBuffer = Buffer<wchar_t>;

// A block of bytes that its copies share.
class SharedBuffer {
public:
    // Lets go of the present block and makes a zero-filled one. Null for size 0.
    u8* Allocate(u32 size) {
        block = std::make_shared<ByteBuffer>(size);
        return GetData();
    }
    u8* GetData() const { return block ? block->data() : nullptr; }
    u32 GetSize() const { return block ? block->size() : 0; }

private:
    std::shared_ptr<ByteBuffer> block;
};
