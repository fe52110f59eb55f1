// An open Driver on a printer of its own.
//
//   TestDriver driver(kIndustrialModel);
//   driver->GetStockList();
//   driver.GetKey().SetDword("Settings:Local Access Level", 4);
//   driver.Reopen();  // Now a restricted user.
#pragma once

#include "dpl/dpl_driver.h"
#include "support/test_models.h"

// A local printer about which the monitor is asked.
inline TestPrinterOptions MonitoredOptionsFor(const ModelProfile& model = kDesktopModel) {
    TestPrinterOptions options = OptionsFor(model);
    options.attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI;
    return options;
}

// A printer of another computer, whose settings are therefore shadowed.
inline TestPrinterOptions RemoteOptionsFor(const OString& server, const ModelProfile& model = kDesktopModel) {
    TestPrinterOptions options = OptionsFor(model);
    options.port = "\\\\" + server + "\\labels";
    return options;
}

// Ends the test program when the Driver cannot be opened.
std::unique_ptr<Driver> OpenTestDriver(const TestPrinter& printer, const DEVMODEW* devMode = nullptr, u32 flags = 0);

class TestDriver : NonCopyable {
public:
    explicit TestDriver(const ModelProfile& model = kDesktopModel) : TestDriver(OptionsFor(model)) {}
    explicit TestDriver(const TestPrinterOptions& options) : printer(options) { Reopen(); }

    DplDriver& operator*() const { return DplDriver::From(*driver); }
    DplDriver* operator->() const { return &**this; }

    const TestPrinter& GetPrinter() const { return printer; }
    PrinterSettingsKey GetKey() const { return printer.GetKey(); }

    // Destroys the Driver and opens a new one, as the next call into the library would. Mind that `devMode` must not be
    // the old Driver's own.
    void Reopen(const DEVMODEW* devMode = nullptr, u32 flags = 0) {
        Close();
        driver = OpenTestDriver(printer, devMode, flags);
    }
    void Close() { driver.reset(); }

private:
    TestPrinter printer;
    std::unique_ptr<Driver> driver;
};
