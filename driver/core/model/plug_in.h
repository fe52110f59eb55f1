// What the core asks of the printer-language plug-in. Each function is defined beside the plug-in's class.
#pragma once

#include <memory>

#include "core/library/win32.h"

class Driver;
class OPrinterInfo;
class PrinterModel;
struct ModelDevModePart;

// Each gives null when memory runs out.
std::unique_ptr<PrinterModel> CreateDplPrinterModel(const OPrinterInfo& printer);
std::unique_ptr<Driver> CreateDplDriver();

// The plug-in's part of a DEVMODE: its size with the trailer, and its defaults.
u16 GetDplDevModePartSize();
void InitDplDevModePart(ModelDevModePart* part, const PrinterModel& model);
