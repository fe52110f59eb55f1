#pragma once

#include "core/printer/user_interface.h"

// The copies and the advanced graphics option.
PageDefinition GetDriverOptionsPage();
