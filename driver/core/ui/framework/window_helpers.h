// Small operations on any window.
#pragma once

#include "core/library/ostring.h"

OString ReadWindowText(HWND window);
OString ReadWindowClass(HWND window);
// The nearest visible parent or owner; null when there is none.
HWND FindVisibleAncestor(HWND window);
// On `reference` where that keeps the whole window on the screen, else on the screen.
void CenterWindow(HWND window, HWND reference);
