#pragma once

#include "core/library/ostring.h"

// Saves a window with its frame as a PNG file in a folder, which is made if need be. The file is called after `name`,
// with "_" for whatever is no letter or digit. Gives the file's name; empty on failure.
[[nodiscard]] OString SaveWindowPicture(HWND window, const OString& folder, const OString& name);
