// The page for the user's language and units.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetRegionalSettingsPage();
