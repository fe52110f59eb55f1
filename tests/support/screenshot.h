#pragma once

#include "core/library/ostring.h"

// Saves a window as NAME.png in the folder that the environment variable TW_SCREENSHOTS names; without it, does
// nothing.
// The first picture of a name in a run is the one that stays.
void SaveScreenshot(HWND window, const OString& name);
