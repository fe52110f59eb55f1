// The page on which the printer's own resolutions and page limits replace those of its model.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetPrinterSpecificationsPage();
