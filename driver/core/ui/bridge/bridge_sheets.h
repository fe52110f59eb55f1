// The two sheets of the bridge. Each takes the pages that were added to the Driver's channel.
#pragma once

#include "core/library/win32.h"

class Driver;

// Gives IDOK or IDCANCEL.
int RunBridgeDocumentSheet(Driver& driver, HWND owner);
// Waits for the printer's Properties sheet, which the 16-bit side owns, and runs a sheet with the same tabs over it.
void RunBridgePrinterProperties(Driver& driver);
