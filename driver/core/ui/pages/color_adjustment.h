#pragma once

#include "core/printer/user_interface.h"

// Edits the DEVMODE as its sliders move, so that a preview can follow.
PageDefinition GetColorAdjustmentDialog();
