#pragma once

#include "core/library/win32.h"

// Sets up and tears down the process-wide state. Both run under the loader lock, and may be repeated.
void AttachLibrary(HINSTANCE instance);
void DetachLibrary();
