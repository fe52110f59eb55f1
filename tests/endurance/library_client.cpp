/*
 * Calls the exports of a driver library by name, filling the record that each expects from one
 * printer's handle and name. The two queries return the bytes of a DEVMODE, while the two sheets
 * go through RunCommonSheet. Merge and ShowDocumentSheet share one export, and the mode flags
 * decide whether it merges silently or shows a sheet.
 */
#include "endurance/library_client.h"

namespace {

// Must hold the library's whole record, private part included, because Merge hands over its buffer
// without stating a size.
constexpr LONG kDevModeSize = 1500;
constexpr char kDocumentSheets[] = "DrvDocumentPropertySheets";

DEVMODEW* AsRecord(ByteBuffer& bytes) { return reinterpret_cast<DEVMODEW*>(bytes.data()); }

}  // namespace

i32 LibraryClient::GetCapability(WORD capability, void* output) const {
    using Export = i32 WINAPI(HANDLE, const wchar_t*, WORD, void*, const DEVMODEW*);
    return GetFunction<Export>(module, "DrvDeviceCapabilities")(handle, name.c_str(), capability, output, nullptr);
}

ByteBuffer LibraryClient::GetDriverDefault() const {
    using Export = BOOL WINAPI(const wchar_t*, const DEVMODEW*, DEVMODEW*, LONG*, DWORD);
    LONG size = kDevModeSize;
    ByteBuffer out(size);
    const bool done = GetFunction<Export>(module, "DrvConvertDevMode")(name.c_str(), nullptr, AsRecord(out), &size,
                                                                       CDM_DRIVER_DEFAULT);
    // The buffer keeps its full length, whatever the export wrote to `size`.
    return done ? out : ByteBuffer();
}

ByteBuffer LibraryClient::Merge(DEVMODEW changes) {
    // Callers fill in only the fields they change, or none at all. `changes` is a copy, so theirs
    // stays untouched.
    changes.dmSize = sizeof changes;
    ByteBuffer out(kDevModeSize);
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                  .hPrinter = handle,
                                  .pszPrinterName = name.data(),
                                  .pdmIn = &changes,
                                  .pdmOut = AsRecord(out),
                                  .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
    const bool done =
        GetFunction<SheetEntryPoint>(module, kDocumentSheets)(nullptr, reinterpret_cast<LPARAM>(&header)) > 0;
    return done ? out : ByteBuffer();
}

LONG LibraryClient::ShowDocumentSheet() {
    DOCUMENTPROPERTYHEADER header{
        .cbSize = sizeof header, .hPrinter = handle, .pszPrinterName = name.data(), .fMode = DM_IN_PROMPT | DM_UPDATE};
    return RunCommonSheet(GetFunction<SheetEntryPoint>(module, kDocumentSheets), &header, nullptr);
}

LONG LibraryClient::ShowDeviceSheet() {
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = handle, .pszPrinterName = name.data()};
    return RunCommonSheet(GetFunction<SheetEntryPoint>(module, "DrvDevicePropertySheets"), &header, nullptr);
}
