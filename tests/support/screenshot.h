#pragma once

#include "core/library/ostring.h"

// Saves a window as NAME.png in the folder that the environment variable TW_SCREENSHOTS names; without it, does
// nothing.
void SaveScreenshot(HWND window, const OString& name);
