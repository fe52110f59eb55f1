// What the spooler and the installer of Windows 9x have done for a new printer, or after an update of the driver.
#pragma once

#include "core/library/ostring.h"

struct DRIVER_UPGRADE_INFO_1;

// Applies the defaults, and places and registers the companion components. A step that fails stops no other.
void InstallPrinter(HANDLE printer);
void X16InstallBody(const OString& printerName);

// False for the events that need nothing done, too.
bool HandlePrinterEvent(const OString& printerName, int event);
bool UpgradePrinter(const DRIVER_UPGRADE_INFO_1* info);
