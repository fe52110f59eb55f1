#pragma once

#include "core/printer/user_interface.h"

// Chooses the variant of the DEVMODE's dithering method.
PageDefinition GetDitheringSetupDialog();
