#pragma once

#include "core/printer/user_interface.h"

// Resolution, colour and dithering, with a preview.
PageDefinition GetGraphicsPage();
