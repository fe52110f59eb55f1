// The bodies of the entry points through which the Common Property Sheet UI shows the driver's pages. It calls them
// once for each reason, and keeps their Driver in info.UserData from the first call to the last.
#pragma once

#include "core/printer/sheet_host.h"

// DrvDocumentPropertySheets with a sheet: an application's settings, or the printer's preferences.
LONG ServeDocumentSheet(PROPSHEETUI_INFO& info, LPARAM parameter);

// DrvDevicePropertySheets: the printer's properties.
LONG ServeDeviceSheet(PROPSHEETUI_INFO* info, LPARAM parameter);
