/*
 * Takes an entry point through its reasons in a fixed order: INIT, GET_INFO_HEADER, SET_RESULT
 * while the sheet is open, and DESTROY at the end. During these calls the entry point calls back
 * through `info`, and the pages it inserts gather in `pages` until PropertySheetW takes them. One
 * `info` serves every call, so what the entry point stores there, such as the result, lasts from
 * call to call.
 */
#include "host/sheets/common_sheet.h"

#include <algorithm>
#include <vector>

#include "core/library/handles.h"

namespace {

// A page is known to the entry point by its own handle.
class CommonSheet : NonCopyable {
public:
    // `info` carries this object's address as the handle by which Callback finds it again, so the
    // object must not move.
    CommonSheet(SheetEntryPoint* function, void* header)
        : entryPoint(function),
          info{.cbSize = sizeof info,
               .Version = PROPSHEETUI_INFO_VERSION,
               .Flags = PSUIINFO_UNICODE,
               .hComPropSheet = this,
               .pfnComPropSheet = Callback,
               .lParamInit = reinterpret_cast<LPARAM>(header)} {}

    ~CommonSheet() {
        // Pages still listed here were never given to a sheet, so nothing else destroys them.
        for (const HPROPSHEETPAGE page : pages) DestroyPropertySheetPage(page);
        Call(PROPSHEETUI_REASON_DESTROY, nullptr);
    }

    LONG Run(PFNPROPSHEETCALLBACK observer) {
        PROPSHEETUI_INFO_HEADER header{.cbSize = sizeof header};
        if (!Call(PROPSHEETUI_REASON_INIT, reinterpret_cast<void*>(info.lParamInit)) ||
            !Call(PROPSHEETUI_REASON_GET_INFO_HEADER, &header)) {
            return ERR_CPSUI_GETLASTERROR;
        }
        if (pages.empty()) return ERR_CPSUI_NO_PROPSHEETPAGE;
        // `info.Result` starts as zero, which is CPSUI_CANCEL, so a sheet that sets no result
        // counts as cancelled.
        return Show(header, observer) ? static_cast<LONG>(info.Result) : ERR_CPSUI_GETLASTERROR;
    }

private:
    bool Call(WORD reason, void* parameter) {
        info.Reason = reason;
        return entryPoint(&info, reinterpret_cast<LPARAM>(parameter)) > 0;
    }

    bool Show(const PROPSHEETUI_INFO_HEADER& header, PFNPROPSHEETCALLBACK observer) {
        PROPSHEETHEADERW sheet{};
        sheet.dwSize = sizeof sheet;
        sheet.dwFlags = (header.Flags & PSUIHDRF_PROPTITLE ? PSH_PROPTITLE : 0) | (observer ? PSH_USECALLBACK : 0);
        sheet.hInstance = header.hInst;
        sheet.pszCaption = header.pTitle;
        sheet.nPages = static_cast<UINT>(pages.size());
        sheet.phpage = pages.data();
        sheet.pfnCallback = observer;
        const INT_PTR outcome = PropertySheetW(&sheet);
        // Not before the sheet has closed, since SetResult looks its page up here, and not left
        // out, since the destructor would destroy the pages again.
        pages.clear();  // The sheet has destroyed them.
        return outcome >= 0;
    }

    static LONG_PTR CALLBACK Callback(HANDLE handle, UINT function, LPARAM first, LPARAM second) {
        auto& sheet = *static_cast<CommonSheet*>(handle);
        switch (function) {
            case CPSFUNC_GET_PAGECOUNT: return std::ssize(sheet.pages);
            case CPSFUNC_SET_RESULT: return sheet.SetResult(reinterpret_cast<HPROPSHEETPAGE>(first), second);
            case CPSFUNC_GET_HPSUIPAGES: return sheet.GetPages(reinterpret_cast<HANDLE*>(first), second);
            case CPSFUNC_INSERT_PSUIPAGEW: return sheet.Insert(*reinterpret_cast<INSERTPSUIPAGE_INFO*>(second));
            default: return ERR_CPSUI_FUNCTION_NOT_IMPLEMENTED;
        }
    }

    bool SetResult(HPROPSHEETPAGE page, LPARAM result) {
        SETRESULT_INFO outcome{.cbSize = sizeof outcome, .hSetResult = page, .Result = result};
        // Only a page of this sheet may report. The value is not stored here: the entry point is
        // called again, while the sheet is open, and puts it into `info.Result` itself.
        return std::ranges::count(pages, page) > 0 && Call(PROPSHEETUI_REASON_SET_RESULT, &outcome);
    }

    LONG_PTR GetPages(HANDLE* handles, LONG_PTR capacity) const {
        // With 3 pages and room for 2 handles, 2 are copied and 2 is returned.
        const LONG_PTR count = std::min<LONG_PTR>(capacity, std::ssize(pages));
        std::copy_n(pages.begin(), count, handles);
        return count;
    }

    LONG_PTR Insert(const INSERTPSUIPAGE_INFO& request) {
        // Only finished page handles, added at the end, are accepted; 0 tells the entry point that
        // nothing was inserted.
        if (request.Type != PSUIPAGEINSERT_HPROPSHEETPAGE || request.Mode != INSPSUIPAGE_MODE_LAST_CHILD) return 0;
        pages.push_back(reinterpret_cast<HPROPSHEETPAGE>(request.dwData1));
        return static_cast<LONG_PTR>(request.dwData1);
    }

    SheetEntryPoint* entryPoint;
    PROPSHEETUI_INFO info;
    std::vector<HPROPSHEETPAGE> pages;
};

}  // namespace

LONG RunCommonSheet(SheetEntryPoint* entryPoint, void* header, PFNPROPSHEETCALLBACK observer) {
    // The temporary outlives Run, so DESTROY is sent only after the result has been read.
    return entryPoint ? CommonSheet(entryPoint, header).Run(observer) : ERR_CPSUI_INVALID_PDATA;
}

OString GetTabTitle(HWND tabs, int index) {
    wchar_t text[MAX_PATH] = L"";
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = MAX_PATH};
    TabCtrl_GetItem(tabs, index, &item);
    return text;
}
