// The bodies of the entry points through which the Common Property Sheet UI shows the driver's pages. It calls them
// once for each reason, and keeps their Driver in info.UserData from the first call to the last.
#pragma once

#include "core/printer/sheet_host.h"

// The label application leaves a request here, to have the printer's next sheet show only certain pages.
constexpr char kSheetRequestKey[] = "DATA:QN Message";
constexpr u32 kRequestFontPages = 1;  // Windows 9x only.
constexpr u32 kRequestCachePages = 4;

// DrvDocumentPropertySheets with a sheet: an application's settings, or the printer's preferences.
LONG ServeDocumentSheet(PROPSHEETUI_INFO& info, LPARAM parameter);

// DrvDevicePropertySheets: the printer's properties.
LONG ServeDeviceSheet(PROPSHEETUI_INFO* info, LPARAM parameter);
