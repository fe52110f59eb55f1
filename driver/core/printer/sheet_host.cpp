#include "core/printer/sheet_host.h"

void SheetHost::Attach(PFNCOMPROPSHEET hostCallback, HANDLE hostSheet) {
    callback = hostCallback;
    sheet = hostSheet;
}

bool SheetHost::InsertPage(HPROPSHEETPAGE page) {
    INSERTPSUIPAGE_INFO info{.cbSize = sizeof info,
                             .Type = PSUIPAGEINSERT_HPROPSHEETPAGE,
                             .Mode = INSPSUIPAGE_MODE_LAST_CHILD,
                             .dwData1 = reinterpret_cast<ULONG_PTR>(page)};
    return callback(sheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void SheetHost::FetchPages() {
    const LONG_PTR count = callback ? callback(sheet, CPSFUNC_GET_PAGECOUNT, 0, 0) : 0;
    if (count <= 0 || !pages.SetSize(count)) return;
    callback(sheet, CPSFUNC_GET_HPSUIPAGES, reinterpret_cast<LPARAM>(pages.data()), count);
}

bool SheetHost::SetResult(LPARAM result) {
    if (pages.empty()) return true;
    // The result goes to whoever inserted the page, and the third from the end is ours in every full sheet.
    constexpr u32 kPlaceFromEnd = 3;
    const HANDLE page = pages[pages.size() < kPlaceFromEnd ? 0 : pages.size() - kPlaceFromEnd];
    return callback(sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(page), result) != 0;
}
