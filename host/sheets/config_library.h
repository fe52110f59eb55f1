// The calls that Windows' spooler makes into a printer's configuration library, and that Wine's does not.
#pragma once

#include "core/library/handles.h"
#include "core/library/memory.h"
#include "core/library/ostring.h"
#include "host/sheets/common_sheet.h"

// Loads the library that the spooler names for the printer. The printer's handle stays the caller's.
class ConfigLibrary : NonCopyable {
public:
    explicit ConfigLibrary(HANDLE openPrinter);

    // Null when it could not be loaded; every call then fails.
    HMODULE GetModule() const { return module.Get(); }

    // Tells the library that the printer has just been added.
    [[nodiscard]] bool SendInstallEvent();
    // What an application starts from. Empty on failure.
    ByteBuffer GetDevMode();

    // Both answer as RunCommonSheet does. `mode` holds DM_ bits; DM_UPDATE makes the printer's own preferences.
    LONG ShowDocumentSheet(DEVMODEW* in, DEVMODEW* out, DWORD mode, PFNPROPSHEETCALLBACK observer = nullptr);
    LONG ShowDeviceSheet(PFNPROPSHEETCALLBACK observer = nullptr);

private:
    SheetEntryPoint* GetSheetEntryPoint(const char* name) const;

    HANDLE printer;
    std::wstring printerName;
    UniqueModule module;
};
