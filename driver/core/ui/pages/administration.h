// The page that exports, imports and resets the printer's settings.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetAdministrationPage();
