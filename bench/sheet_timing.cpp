/*
 * Measures how long a sheet takes from the call that shows it until its message queue runs empty.
 * Open clears the shared results and starts the clock, the sheet's callback sets a timer, and the
 * timer's handler notes the time, counts the items and cancels the sheet, which lets the call
 * return. The results travel in variables of the file, so sheets must be opened one after the
 * other.
 */
#include "bench/sheet_timing.h"

#include "core/ui/framework/window_helpers.h"
#include "host/stand_ins/demo.h"

namespace {

// A sheet's callback gets no context.
std::optional<Clock::time_point> idleSince;
int listedItems = 0;

BOOL CALLBACK CountListedItems(HWND control, LPARAM) {
    if (ReadWindowClass(control) == WC_LISTVIEWW) listedItems += ListView_GetItemCount(control);
    if (ReadWindowClass(control) == WC_COMBOBOXW)
        listedItems += static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
    return TRUE;
}

void CALLBACK OnIdle(HWND sheet, UINT, UINT_PTR timer, DWORD) {
    // Taken first, so that counting the items and closing the sheet stay out of the time.
    idleSince = Clock::now();
    KillTimer(sheet, timer);
    EnumChildWindows(PropSheet_GetCurrentPageHwnd(sheet), CountListedItems, 0);
    PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

int CALLBACK OnSheetEvent(HWND sheet, UINT event, LPARAM) {
    // A timer's message comes only when no other waits.
    constexpr UINT_PTR kTimerId = 1;
    if (event == PSCB_INITIALIZED) SetTimer(sheet, kTimerId, USER_TIMER_MINIMUM, OnIdle);
    return 0;
}

SheetOpening Open(BenchPrinter& printer, const auto& show) {
    StandIns standIns(printer.GetModule());
    UseDemo(standIns);
    idleSince.reset();
    listedItems = 0;
    const Clock::time_point start = Clock::now();
    // A sheet that closed before its timer fired has no time to give.
    Require(show() >= 0 && idleSince, "the sheet to open");
    return {*idleSince - start, listedItems};
}

}  // namespace

SheetOpening OpenPreferences(BenchPrinter& printer) {
    return Open(printer,
                [&] { return printer.GetLibrary().ShowDocumentSheet(nullptr, nullptr, DM_UPDATE, OnSheetEvent); });
}

SheetOpening OpenProperties(BenchPrinter& printer) {
    return Open(printer, [&] { return printer.GetLibrary().ShowDeviceSheet(OnSheetEvent); });
}
