// The page for the size, the numbers and the modules of the printer's cache.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetCacheSettingsPage();
