#include "support/test_driver.h"

std::unique_ptr<Driver> OpenTestDriver(const TestPrinter& printer, const DEVMODEW* devMode, u32 flags) {
    std::unique_ptr<Driver> driver = CreateDplDriver();
    if (!driver || !OpenDriver(*driver, printer.GetHandle(), devMode, flags)) {
        ADD_FAILURE() << "cannot open a driver on " << printer.GetName();
        std::abort();
    }
    return driver;
}
