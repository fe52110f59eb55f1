// The groups of measurements, each in the file of its name. All go through the built library.
#pragma once

#include "bench/measuring.h"

struct Run {
    OString stagedLibrary;  // The spooler has a copy of its own.
    Report report;
};

void MeasureQueries(Run& run);
void MeasureCodecs(Run& run);
void MeasureDithering(Run& run);
void MeasureLists(Run& run);
void MeasureSheets(Run& run);
void MeasureHeap(Run& run);
