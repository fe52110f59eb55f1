#pragma once

#include "support/ui_dialog.h"

// What is wrong with a dialog or page as it stands: controls that stick out, clipped texts, and among the controls that
// are not hidden, overlaps and shared mnemonics or ids. Controls that take turns in one place start hidden.
Texts FindLayoutFaults(HWND dialog);
