// The services that the printer layer asks for. Modal dialogs are in page_dialogs.cpp.
#include "core/printer/user_interface.h"

#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/sheet_builder.h"
#include "resources/driver_ids.h"

namespace UserInterface {

// Pages without a procedure are left out, but one without a template keeps the whole sheet from
// opening. False therefore means either that the user changed nothing or that no sheet was shown.
bool RunSheet(Driver& driver, HWND owner, const OString& title, std::span<const PageDefinition> pages) {
    SheetBuilder sheet(driver, title);
    for (const PageDefinition& page : pages) {
        if (page.procedure) sheet.AddPage(page.templateName, page.procedure);
    }
    return sheet.Run(owner) == IDOK;
}

void RefillPages(HWND sheet) {
    // The sheet passes the message to its pages in turn and stops at the first that returns
    // nonzero, so a page must return 0 for the others to be refilled too.
    if (sheet) SendMessageW(sheet, PSM_QUERYSIBLINGS, kRefreshSiblings, TRUE);
}

std::optional<OString> ChooseFileToOpen(Driver& driver, HWND owner, u32 titleTextId,
                                        std::span<const FileFilter> filters) {
    // This page is no dialog of its own; it only lends the file dialog a driver and an owner
    // window.
    UPage page(driver, owner);
    FileDialog dialog(page);
    dialog.SetTitle(titleTextId);
    for (const FileFilter& filter : filters) dialog.AddFilter(filter.nameTextId, filter.pattern);
    if (!dialog.Run(FileDialog::kOpen)) return std::nullopt;
    return dialog.GetPath();
}

std::optional<OString> ChoosePrintFile(Driver& driver, HWND owner) {
    constexpr FileFilter kFilters[] = {{IDS_FILTER_PRINT_FILES, "*.prn"}, {IDS_FILTER_ALL_FILES, "*.*"}};
    return ChooseFileToOpen(driver, owner, IDS_PRINT_FILE, kFilters);
}

}  // namespace UserInterface
