#pragma once

#include "core/printer/user_interface.h"

// The stock, the orientation and the presets of a document.
PageDefinition GetPageSetupPage();
