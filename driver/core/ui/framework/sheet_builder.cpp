/*
 * Collects page records and turns them into a property sheet only when it is run. Adding a page
 * reports no error; a missing template is noticed in Run, which then shows nothing. Start page and
 * extra flags must therefore be set before Run.
 */
#include "core/ui/framework/sheet_builder.h"

#include "core/library/platform.h"
#include "core/printer/driver.h"
#include "core/printer/resources/ui_resources.h"

void SheetBuilder::AddPage(const OString& templateName, DLGPROC procedure) {
    AddPage(driver.GetUiResources().GetDialogTemplate(templateName), procedure);
}

void SheetBuilder::AddPage(const DLGTEMPLATE* dialogTemplate, DLGPROC procedure) {
    pages.push_back(driver.MakePageRecord(dialogTemplate, procedure));
}

int SheetBuilder::Run(HWND parent) {
    std::vector<HPROPSHEETPAGE> handles;
    for (const PROPSHEETPAGEW& page : pages) {
        if (HPROPSHEETPAGE handle = page.pResource ? CreatePropertySheetPageW(&page) : nullptr)
            handles.push_back(handle);
    }
    if (handles.empty() || handles.size() < pages.size()) {
        // Handles that no sheet has taken over must be destroyed here, or they would leak.
        for (HPROPSHEETPAGE handle : handles) DestroyPropertySheetPage(handle);
        return IDCANCEL;
    }

    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = flags;
    header.hwndParent = parent;
    header.hInstance = GetModuleInstance();
    header.pszCaption = title.GetWide();
    header.nPages = static_cast<UINT>(handles.size());
    header.nStartPage = startPage;
    header.phpage = handles.data();  // The sheet destroys them.
    // PropertySheetW gives 0 when nothing was saved and -1 on failure; both count as Cancel.
    return PropertySheetW(&header) > 0 ? IDOK : IDCANCEL;
}
