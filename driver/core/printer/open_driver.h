#pragma once

#include "core/printer/driver.h"

// A new Driver that is open as by OpenDriver; null when it cannot be opened.
inline std::unique_ptr<Driver> CreateOpenDriver(HANDLE printer, const DEVMODEW* devMode = nullptr, u32 flags = 0) {
    std::unique_ptr<Driver> driver = CreateDplDriver();
    return driver && OpenDriver(*driver, printer, devMode, flags) ? std::move(driver) : nullptr;
}
