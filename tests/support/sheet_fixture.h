// The fixture of the tests that reach pages through the built library: a printer, the sheet host, and a user.
#pragma once

#include "host/sheets/config_library.h"
#include "host/sheets/printer_setup.h"
#include "support/test_models.h"
#include "support/ui_driver.h"

// The printer is made on first use, so a test can choose the model before. Lengths are shown in inches.
class SheetTest : public testing::Test {
protected:
    using Here = UiDriver::Here;
    using Script = UiDriver::Script;

    // In place of the present printer; the desktop model unless this is called. A CustomModel is installed into
    // GetInstalledDriverDirectory(). The library gets no install event unless the test sends it.
    void UsePrinter(const TestPrinterOptions& options);
    void UsePrinter(const ModelProfile& model) { UsePrinter(OptionsFor(model)); }
    TestPrinter& GetPrinter();
    PrinterSettingsKey GetSettings() { return GetPrinter().GetKey(); }
    // The installed library, which is the one that the spooler calls too.
    ConfigLibrary& GetLibrary();

    // Each runs the script on the sheet, and gives CPSUI_OK, CPSUI_CANCEL or a negative error.
    // An application's sheet. `devMode` goes in, and is replaced by what the library writes to a second buffer.
    LONG RunDocumentSheet(ByteBuffer& devMode, Script script, Here here = Here::current());
    // The document sheet that edits the printer's own defaults.
    LONG RunPreferences(Script script, Here here = Here::current());
    LONG RunDeviceSheet(Script script, Here here = Here::current());

    // First, so that it sees every dialog.
    UiDriver ui;

private:
    std::optional<TestPrinter> printer;
    std::optional<ConfigLibrary> library;
};

inline DEVMODEW* AsDevMode(ByteBuffer& bytes) { return reinterpret_cast<DEVMODEW*>(bytes.data()); }
