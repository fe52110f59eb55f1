#include "endurance/resource_usage.h"

#include <malloc.h>
#include <winternl.h>

#include <filesystem>
#include <vector>

namespace {

struct HeapUse {
    i64 blocks = 0;
    i64 bytes = 0;
};

HANDLE GetRuntimeHeap() { return reinterpret_cast<HANDLE>(_get_heap_handle()); }

HeapUse WalkHeap(HANDLE heap) {
    HeapUse use;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
        ++use.blocks;
        use.bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return use;
}

i64 CountRuntimeBlocks(HMODULE) { return WalkHeap(GetRuntimeHeap()).blocks; }

i64 CountRuntimeBytes(HMODULE) { return WalkHeap(GetRuntimeHeap()).bytes; }

i64 CountSystemBlocks(HMODULE) {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    i64 blocks = 0;
    for (const HANDLE heap : std::span(heaps).first(count)) {
        if (heap != GetRuntimeHeap()) blocks += WalkHeap(heap).blocks;
    }
    return blocks;
}

i64 CountKernelHandles(HMODULE) {
    auto* query =
        GetFunction<decltype(NtQuerySystemInformation)>(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation");
    ByteBuffer answer(1 << 20);
    EXPECT_EQ(query(SystemHandleInformation, answer.data(), answer.size(), nullptr), 0);
    const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(answer.data());
    return std::ranges::count(std::span(table->Handle, table->Count), GetCurrentProcessId(),
                              &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

// Wine takes the low word of a handle, which is its place in the process's table, for the handle.
i64 CountGdiObjects(HMODULE) {
    i64 count = 0;
    for (uintptr_t index = 1; index <= UINT16_MAX; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

// All USER objects share one table, whose free places are used again before it grows. Once menus have filled those,
// every place that holds no menu of ours belongs to something else.
i64 CountUserObjects(HMODULE) {
    constexpr WORD kFirstUseOfPlace = 1;   // In a handle's high word.
    constexpr int kStepBetweenPlaces = 2;  // In its low word.
    std::vector<UniqueMenu> menus;
    do {
        menus.emplace_back(CreateMenu());
    } while (HIWORD(menus.back().Get()) > kFirstUseOfPlace);
    return LOWORD(menus.back().Get()) / kStepBetweenPlaces - std::ssize(menus);
}

// The lowest free atom is handed out next, so the ones in use lie at the start.
template <typename Predicate>
i64 CountAtomsIf(Predicate matches) {
    constexpr ATOM kEnd = MAXINTATOM + 512;
    i64 count = 0;
    for (ATOM atom = MAXINTATOM; atom < kEnd; ++atom) {
        wchar_t name[256];
        count += GlobalGetAtomNameW(atom, name, std::size(name)) && matches(name);
    }
    return count;
}

i64 CountAtoms(HMODULE) {
    return CountAtomsIf([](const wchar_t*) { return true; });
}

// Wine keeps the names of classes as global atoms. A class that another module finds as well is the system's.
i64 CountWindowClasses(HMODULE library) {
    return CountAtomsIf([&](const wchar_t* name) {
        WNDCLASSW found;
        return GetClassInfoW(library, name, &found) && !GetClassInfoW(GetModuleHandleW(L"ntdll.dll"), name, &found);
    });
}

i64 CountTlsSlots(HMODULE) {
    constexpr i64 kSlotsOfProcess = 1088;
    std::vector<DWORD> slots;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
    for (const DWORD slot : slots) TlsFree(slot);
    return kSlotsOfProcess - std::ssize(slots);
}

i64 CountMappedFiles(HMODULE) {
    i64 count = 0;
    MEMORY_BASIC_INFORMATION region;
    for (uintptr_t address = 0; VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region);
         address += region.RegionSize) {
        count += region.BaseAddress == region.AllocationBase && (region.Type & (MEM_IMAGE | MEM_MAPPED));
    }
    return count;
}

BOOL CALLBACK CountProperty(HWND, wchar_t*, HANDLE, ULONG_PTR count) {
    ++*reinterpret_cast<i64*>(count);
    return TRUE;
}

i64 CountDesktopProperties(HMODULE) {
    i64 count = 0;
    EnumPropsExW(GetDesktopWindow(), CountProperty, reinterpret_cast<LPARAM>(&count));
    return count;
}

i64 CountTemporaryFiles(HMODULE) {
    wchar_t directory[MAX_PATH + 1] = L"";
    GetTempPathW(MAX_PATH, directory);
    return std::ranges::distance(std::filesystem::directory_iterator(directory));
}

// A leak of something with a fixed name happens once only, so it must not hide in the warm-up.
enum class Since { kStart, kWarmUp };

struct Gauge {
    const char* resource;
    i64 (*count)(HMODULE library);
    Since since = Since::kWarmUp;
};

constexpr Gauge kGauges[] = {
    {Resource::kWindowClasses, CountWindowClasses, Since::kStart},
    {Resource::kDesktopProperties, CountDesktopProperties, Since::kStart},
    {Resource::kTemporaryFiles, CountTemporaryFiles, Since::kStart},
    {Resource::kKernelHandles, CountKernelHandles},
    {Resource::kGdiObjects, CountGdiObjects},
    {Resource::kUserObjects, CountUserObjects},
    {Resource::kAtoms, CountAtoms},
    {Resource::kTlsSlots, CountTlsSlots},
    {Resource::kMappedFiles, CountMappedFiles},
    {Resource::kSystemBlocks, CountSystemBlocks},
    {Resource::kRuntimeBlocks, CountRuntimeBlocks},
    {Resource::kRuntimeBytes, CountRuntimeBytes},
};

// Not on the heap, which it describes.
using Usage = std::array<i64, std::size(kGauges)>;

Usage ReadGauges(HMODULE library) {
    Usage usage;
    std::ranges::transform(kGauges, usage.begin(), [&](const Gauge& gauge) { return gauge.count(library); });
    return usage;
}

}  // namespace

Growth MeasureGrowth(HMODULE library, const std::function<void()>& warmUp, const std::function<void()>& work) {
    const Usage start = ReadGauges(library);
    warmUp();
    const Usage warm = ReadGauges(library);
    work();
    const Usage end = ReadGauges(library);

    Growth growth;
    for (size_t i = 0; i < end.size(); ++i) {
        const i64 before = kGauges[i].since == Since::kStart ? start[i] : warm[i];
        if (end[i] > before) growth[kGauges[i].resource] = end[i] - before;
    }
    return growth;
}
