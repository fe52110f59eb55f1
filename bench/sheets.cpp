// The time that each sheet takes to open.

#include "bench/benchmarks.h"
#include "bench/sheet_timing.h"

namespace {

// Odd, so the median is the fifth of the nine sorted times.
constexpr int kOpenings = 9;

constexpr struct {
    const char* name;
    SheetOpening (*open)(BenchPrinter&);
} kSheets[] = {{"Printing preferences", OpenPreferences}, {"Printer properties", OpenProperties}};

}  // namespace

void MeasureSheets(Run& run) {
    BenchPrinter printer(kTwoColorModel);
    run.report.BeginTable("Sheets", "opening");
    for (const auto& [name, open] : kSheets) {
        Milliseconds times[kOpenings];
        // No opening is left out as a warm-up. A slow first one hardly matters, because the median
        // is printed.
        for (Milliseconds& time : times) time = open(printer).time;
        run.report.AddTime(name, times);
    }
}
