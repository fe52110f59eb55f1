/*
 * Loads a printer's configuration library and calls its exports by name. The constructor finds and
 * loads the library, and keeps the printer's handle and name for the headers that the later calls
 * pass in. The sheets run through RunCommonSheet, while GetDevMode calls the document entry point
 * directly.
 */
#include "host/sheets/config_library.h"

#include "core/printer/driver_interface.h"
#include "core/settings/printer_info.h"

namespace {

constexpr char kDocumentSheets[] = "DrvDocumentPropertySheets";

}  // namespace

ConfigLibrary::ConfigLibrary(HANDLE openPrinter) : printer(openPrinter) {
    const OPrinterInfo info(printer);
    printerName = info.GetName().GetWide();
    // The full path picks the copy in the driver's own directory, not one that the search order
    // finds first.
    module.Reset(LoadLibraryW((info.GetDriverDirectory() + '\\' + info.GetConfigFile()).GetWide()));
}

bool ConfigLibrary::SendInstallEvent() {
    auto* notify = GetFunction<BOOL WINAPI(wchar_t*, int, DWORD, LPARAM)>(GetModule(), "DrvPrinterEvent");
    return notify && notify(printerName.data(), PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_FLAG_NO_UI, 0);
}

ByteBuffer ConfigLibrary::GetDevMode() {
    SheetEntryPoint* entryPoint = GetSheetEntryPoint(kDocumentSheets);
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer, .pszPrinterName = printerName.data()};
    // No PROPSHEETUI_INFO means that no sheet is wanted. The header is captured by reference, so
    // the second call sees the buffer and mode set in between: the first call reports the size in
    // `cbOut`, the second fills that many bytes.
    const auto ask = [&] { return entryPoint && entryPoint(nullptr, reinterpret_cast<LPARAM>(&header)) > 0; };
    if (!ask()) return {};

    ByteBuffer devMode(header.cbOut);
    header.pdmOut = reinterpret_cast<DEVMODEW*>(devMode.data());
    header.fMode = DM_OUT_BUFFER;
    if (!ask()) devMode.Clear();
    return devMode;
}

LONG ConfigLibrary::ShowDocumentSheet(DEVMODEW* in, DEVMODEW* out, DWORD mode, PFNPROPSHEETCALLBACK observer) {
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                  .hPrinter = printer,
                                  .pszPrinterName = printerName.data(),
                                  .pdmIn = in,
                                  .pdmOut = out,
                                  .fMode = mode | DM_IN_PROMPT};
    // The header may live on the stack, because the sheet is modal and DESTROY is sent before this
    // returns.
    return RunCommonSheet(GetSheetEntryPoint(kDocumentSheets), &header, observer);
}

LONG ConfigLibrary::ShowDeviceSheet(PFNPROPSHEETCALLBACK observer) {
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer, .pszPrinterName = printerName.data()};
    return RunCommonSheet(GetSheetEntryPoint("DrvDevicePropertySheets"), &header, observer);
}

SheetEntryPoint* ConfigLibrary::GetSheetEntryPoint(const char* name) const {
    return GetFunction<SheetEntryPoint>(GetModule(), name);
}
