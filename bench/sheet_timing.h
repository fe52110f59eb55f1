// Opens a sheet, and cancels it as soon as it is painted and waits for its user.
#pragma once

#include "bench/bench_printer.h"

struct SheetOpening {
    Milliseconds time;
    int listedItems;  // In the list views and drop-down lists of the page that is shown.
};

SheetOpening OpenPreferences(BenchPrinter& printer);
SheetOpening OpenProperties(BenchPrinter& printer);
