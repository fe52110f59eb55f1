// A stand-in for Windows' Common Property Sheet UI, whose counterpart in Wine cannot pass a result back.
#pragma once

#include "core/library/ostring.h"

// clang-format off
#include <compstui.h>
// clang-format on

// The compiler's PFNPROPSHEETUI lacks the calling convention.
using SheetEntryPoint = LONG WINAPI(PROPSHEETUI_INFO* info, LPARAM parameter);

// Takes an entry point through its four reasons and shows the pages that it inserts, in a modal sheet. `header` is the
// entry point's lParamInit; `observer` is the sheet's callback, or null. Gives CPSUI_OK or CPSUI_CANCEL, whichever was
// set last, or a negative error.
LONG RunCommonSheet(SheetEntryPoint* entryPoint, void* header, PFNPROPSHEETCALLBACK observer = nullptr);

// The text of one of the tabs of a tab control.
OString GetTabTitle(HWND tabs, int index);
