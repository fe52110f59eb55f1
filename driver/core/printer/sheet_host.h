// The two owners of the sheets that the Driver's pages go into: Windows' Common Property Sheet UI, and the 16-bit
// driver of Windows 9x.
#pragma once

#include <vector>

#include "core/library/memory.h"
#include "core/printer/user_interface.h"

// clang-format off
#include <compstui.h>
// clang-format on

// The callback of the Common Property Sheet UI.
class SheetHost {
public:
    void Attach(PFNCOMPROPSHEET hostCallback, HANDLE hostSheet);
    bool IsAttached() const { return callback != nullptr; }

    // The page is the host's from then on. Needs an attached host.
    bool InsertPage(HPROPSHEETPAGE page);
    // Learns the handles of the sheet's pages. Call it once all are inserted.
    void FetchPages();
    // Passes CPSUI_OK or CPSUI_CANCEL on. True when there is nobody to tell.
    bool SetResult(LPARAM result);

private:
    PFNCOMPROPSHEET callback = nullptr;
    HANDLE sheet = nullptr;
    Buffer<HANDLE> pages;
};

// What the 16-bit bridge and its Driver hand each other.
struct BridgeChannel {
    // Posted to the window on apply, with editsDefaults in wParam.
    static constexpr UINT kDevModeChanged = WM_USER + 2;

    // The settings key of one of the channel's values.
    OString GetValueKey(const OString& name) const { return "LOCAL:X16/" + id + '/' + name; }

    OString id;
    HWND window = nullptr;
    bool editsDefaults = false;  // The sheet edits the printer's default DEVMODE.
    std::vector<PageDefinition> pages;
};
