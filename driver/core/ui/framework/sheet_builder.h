#pragma once

#include <vector>

#include "core/library/handles.h"
#include "core/library/ostring.h"

class Driver;

// Assembles a modal property sheet and runs it.
class SheetBuilder : NonCopyable {
public:
    SheetBuilder(Driver& owner, const OString& caption) : driver(owner), title(caption) {}

    void SetStartPage(u32 index) { startPage = index; }
    void AddFlags(u32 headerFlags) { flags |= headerFlags; }
    void AddPage(const OString& templateName, DLGPROC procedure);
    // The template must stay valid until the sheet has run.
    void AddPage(const DLGTEMPLATE* dialogTemplate, DLGPROC procedure);
    int GetPageCount() const { return static_cast<int>(pages.size()); }

    // IDOK when changes were applied; else IDCANCEL, also when a page's template is missing and nothing is shown.
    int Run(HWND parent);

private:
    Driver& driver;
    OString title;
    u32 flags = PSH_HASHELP;
    u32 startPage = 0;
    std::vector<PROPSHEETPAGEW> pages;
};
