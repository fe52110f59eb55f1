// Plays the General page that Windows puts first in a printer's properties.
#pragma once

#include <vector>

#include "core/library/handles.h"
#include "core/library/memory.h"

class GeneralPageStandIn : NonCopyable {
public:
    static constexpr int kName = 3001;
    static constexpr int kPrintTestPage = 3007;
    static constexpr int kPreferences = 3009;

    GeneralPageStandIn();

    // For a sheet, which this object must outlive.
    HPROPSHEETPAGE CreatePage();

    // The buttons whose clicks reached the page's own procedure.
    std::vector<int> clicks;

private:
    static INT_PTR CALLBACK DialogProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

    ByteBuffer pageTemplate;
};
