// The memory that an open Driver holds.

#include <malloc.h>

#include "bench/bench_printer.h"
#include "bench/benchmarks.h"

namespace {

constexpr size_t kLimit = 2 * 1024 * 1024;

// The library and this program allocate from the one heap of the system's C runtime.
size_t GetHeapInUse() {
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    size_t total = 0;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
    HeapUnlock(heap);
    return total;
}

size_t GetHeapOfDriver(HMODULE library, HANDLE printer) {
    const size_t before = GetHeapInUse();
    const Automation driver(library, printer);
    driver.Load();
    const size_t after = GetHeapInUse();
    Require(after > before, "the Driver's memory to be in the heap");
    return after - before;
}

}  // namespace

void MeasureHeap(Run& run) {
    const BenchPrinter printer(kTwoColorModel);
    // Not the spooler's copy, whose caches are full by now.
    const UniqueModule library(LoadLibraryW(run.stagedLibrary.GetWide()));

    run.report.BeginTable("Heap", "held");
    for (const char* name : {"The first open Driver, with the caches it fills", "A later open Driver"}) {
        run.report.AddSize(name, GetHeapOfDriver(library.Get(), printer.GetHandle()), kLimit);
    }
}
