// Windows XP and later accept this library only from a version-3 driver directory.
#pragma once

#include "core/library/win32.h"

bool PassesVersionGuard();
void ShowVersionGuardMessage();
void MarkPrinterRejected(HANDLE printer);
