#include "host/stand_ins/general_page_stand_in.h"

#include "core/printer/resources/dialog_template.h"

namespace {

void AddControl(HWND page, const wchar_t* className, const wchar_t* text, INT_PTR id, int row) {
    CreateWindowW(className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10 + row * 30, 160, 24, page,
                  reinterpret_cast<HMENU>(id), nullptr, nullptr);
}

}  // namespace

GeneralPageStandIn::GeneralPageStandIn() : pageTemplate(MakeEmptyPageTemplate("General")) {}

HPROPSHEETPAGE GeneralPageStandIn::CreatePage() {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DLGINDIRECT;
    page.pResource = reinterpret_cast<const DLGTEMPLATE*>(pageTemplate.data());
    page.pfnDlgProc = DialogProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return CreatePropertySheetPageW(&page);
}

INT_PTR CALLBACK GeneralPageStandIn::DialogProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
        AddControl(page, WC_EDITW, L"", kName, 0);
        AddControl(page, WC_BUTTONW, L"Printing Preferences...", kPreferences, 1);
        AddControl(page, WC_BUTTONW, L"Print Test Page", kPrintTestPage, 2);
        SetDlgItemTextW(page, kName, L"Printer");
    } else if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        reinterpret_cast<GeneralPageStandIn*>(GetWindowLongPtrW(page, DWLP_USER))->clicks.push_back(LOWORD(wParam));
    }
    return FALSE;
}
