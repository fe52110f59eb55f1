#pragma once

#include "core/printer/driver.h"
#include "public/dal.h"

// The Driver behind a new automation handle; null on failure.
std::unique_ptr<Driver> OpenForAutomation(HANDLE printer);
