// The page on whether the monitor watches the printer, and what it shows.
#pragma once

#include "core/printer/user_interface.h"

// Where the monitor leaves the title by which its status window is found.
constexpr char kStatusWindowTitleKey[] = "DATA:Monitor/Status Window Title";

PageDefinition GetStatusMonitoringPage();
