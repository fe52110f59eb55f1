// A real spooler printer for the length of a test.
#pragma once

#include "core/settings/printer_settings_key.h"
#include "support/test_support.h"

struct TestPrinterOptions {
    // Selects the model's section in the model data.
    OString driverName = "Test Driver";
    // Three letters of model code and two of manufacturer code, which select the archives.
    OString dataFile = "ABCXY.DAT";
    // A port \\host\share makes a remote printer.
    OString port = "FILE:";
    DWORD attributes = 0;
    OString shareName;
    // When empty, a name that this process has not used, so that no cache knows the printer.
    OString name;
    // Installs the staged driver directory, so that the spooler calls the built library.
    bool useStagedLibrary = false;
};

// When the last one of a test goes, so do all machine-wide and per-user settings of the driver. The first one of a
// process removes what a crashed run left. Printers that exist together need different driver names if they differ in
// data file or library.
class TestPrinter : NonCopyable {
public:
    explicit TestPrinter(const TestPrinterOptions& options = {});
    ~TestPrinter();

    // Open with all access.
    HANDLE GetHandle() const { return handle.Get(); }
    const OString& GetName() const { return name; }
    // Bound anew on each call, so it follows the shadow switch and the platform.
    PrinterSettingsKey GetKey() const { return PrinterSettingsKey(name); }

private:
    OString name;
    UniquePrinter handle;
};

// Removes the driver's machine-wide and per-user settings, for tests that write them without a printer.
void DeleteDriverSettings();
