// The printer-interface exports through which applications get, check and ask about DEVMODEs.

#include "core/printer/devmode_queries.h"

extern "C" {

BOOL WINAPI DrvConvertDevMode(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode) {
    return ConvertDevMode(printerName, in, out, size, mode);
}

DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, const wchar_t* deviceName, WORD capability, void* output,
                                   const DEVMODEW* devMode) {
    return QueryDeviceCapability(printer, deviceName, capability, output, devMode);
}

}  // extern "C"
