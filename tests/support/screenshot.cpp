#include "support/screenshot.h"

#include "host/sheets/window_picture.h"
#include "support/test_support.h"

void SaveScreenshot(HWND window, const OString& name) {
    const OString folder = _wgetenv(L"TW_SCREENSHOTS");
    RECT area;
    if (folder.IsEmpty() || !GetClientRect(window, &area) || IsRectEmpty(&area)) return;
    EXPECT_FALSE(SaveWindowPicture(window, folder, name).IsEmpty()) << "No screenshot in " << folder;
}
