// The calls that applications and the spooler make into one copy of the built library, for one printer.
#pragma once

#include "core/printer/driver_interface.h"
#include "host/sheets/common_sheet.h"
#include "support/test_printer.h"

// Belongs to one thread at a time. Neither the library nor the printer is its own.
class LibraryClient {
public:
    LibraryClient(HMODULE library, const TestPrinter& printer)
        : module(library), handle(printer.GetHandle()), name(printer.GetName().GetWide()) {}

    i32 GetCapability(WORD capability, void* output = nullptr) const;
    // Both are empty on failure.
    ByteBuffer GetDriverDefault() const;
    ByteBuffer Merge(DEVMODEW changes);

    // Both answer as RunCommonSheet does.
    LONG ShowDocumentSheet();
    LONG ShowDeviceSheet();

private:
    HMODULE module;
    HANDLE handle;
    std::wstring name;
};
