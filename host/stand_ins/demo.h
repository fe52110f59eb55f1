// A plausible printer behind the stand-ins, for trying the pages by hand and for tests that need any sound answer.
#pragma once

#include "host/stand_ins/stand_ins.h"

// A cache with some objects, which follows the cache commands, the object actions and its configuration.
void UseDemoCache(RenderingStandIn& rendering);
// Device fonts, encoding tables, and the RFID tag types with their sub-types.
void UseDemoFonts(RenderingStandIn& rendering);
// Answers the queries for the firmware version (STX v), the status (SOH A) and the memory layout (STX KQ), which
// follows the memory commands in jobs.
void UseDemoPrinter(StandIns& standIns);

// All of them, and times for the performance tests.
void UseDemo(StandIns& standIns);

// A monitor that follows this printer's switch for configuration sharing, and has a status window for it.
void UseDemoMonitor(MonitorStandIn& monitor, const OString& printerName);
