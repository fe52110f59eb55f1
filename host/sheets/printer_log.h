#pragma once

#include "host/stand_ins/stand_ins.h"

// From now on, writes to the standard output what the stand-ins would have passed to the printer.
void LogPrinterTraffic(StandIns& standIns);
