/*
 * Wraps the C heap and byte functions so that null pointers are accepted. Sized blocks keep their
 * size in a header just before the address handed out, so they must be released with BlockFree:
 * MemFree would get an address inside the allocation.
 */
#include "core/library/memory.h"

#include <cstdlib>
#include <cstring>

namespace {

// Padded, so that the bytes behind it are aligned like any allocation.
struct alignas(2 * sizeof(void*)) BlockHeader {
    u32 size;
};

BlockHeader* HeaderOf(const void* block) {
    return block ? static_cast<BlockHeader*>(const_cast<void*>(block)) - 1 : nullptr;
}

}  // namespace

// Goes through memmove, so overlapping ranges are allowed here too.
void* MemCopy(void* dest, const void* src, size_t count) { return MemMove(dest, src, count); }
void* MemMove(void* dest, const void* src, size_t count) { return dest && src ? std::memmove(dest, src, count) : dest; }
void* MemFill(void* dest, u8 value, size_t count) { return dest ? std::memset(dest, value, count) : dest; }

int MemCompare(const void* a, const void* b, size_t count) {
    const int order = a && b ? std::memcmp(a, b, count) : 0;
    return (order > 0) - (order < 0);
}

void* MemRealloc(void* block, size_t size) {
    // What realloc does for size 0 differs between libraries, so that case frees explicitly.
    if (size) return std::realloc(block, size);
    MemFree(block);
    return nullptr;
}

void MemFree(void* block) { std::free(block); }

void* BlockAlloc(u32 size) { return BlockResize(nullptr, size); }

void* BlockAllocZeroed(u32 count, u32 size) {
    // The 64-bit product is checked first, as 65536 * 65536 would wrap to 0 in 32 bits.
    const u64 total = u64{count} * size;
    return total > INT32_MAX ? nullptr : MemFill(BlockAlloc(count * size), 0, count * size);
}

void* BlockResize(void* block, u32 size) {
    if (block && size == BlockSize(block)) return block;
    if (size > INT32_MAX) return nullptr;
    auto* header = static_cast<BlockHeader*>(MemRealloc(HeaderOf(block), sizeof(BlockHeader) + size));
    // After a failure the old block is still valid and still the caller's.
    if (!header) return nullptr;
    header->size = size;
    return header + 1;
}

u32 BlockSize(const void* block) { return block ? HeaderOf(block)->size : 0; }
void BlockFree(void* block) { MemFree(HeaderOf(block)); }
