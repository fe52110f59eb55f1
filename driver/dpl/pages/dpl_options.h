#pragma once

#include "core/printer/user_interface.h"

// The document's speeds, heat and graphics encoding.
PageDefinition GetDplOptionsPage();
