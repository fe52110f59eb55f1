// The printer-interface exports through which GDI and the spooler tell of documents, new printers and upgrades.

#include "core/printer/document_events.h"
#include "core/printer/installation.h"

extern "C" {

int WINAPI DrvDocumentEvent(HANDLE printer, HDC dc, int event, u32, void* input, u32, void*) {
    return HandleDocumentEvent(printer, dc, event, input);
}

BOOL WINAPI DrvPrinterEvent(const wchar_t* printerName, int event, u32, LPARAM) {
    return HandlePrinterEvent(printerName, event);
}

BOOL WINAPI DrvUpgradePrinter(u32, const DRIVER_UPGRADE_INFO_1* info) { return UpgradePrinter(info); }

}  // extern "C"
