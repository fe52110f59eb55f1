// What GDI has done around each device context and each document.
#pragma once

#include "core/library/win32.h"

// Gives DOCUMENTEVENT_SUCCESS, or DOCUMENTEVENT_UNSUPPORTED for an event that needs nothing done.
int HandleDocumentEvent(HANDLE printer, HDC dc, int event, const void* input);
