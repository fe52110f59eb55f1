// The windows that a page opens.
#include "core/library/platform.h"
#include "core/printer/resources/picture_window.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"

namespace {

// A dialog finds its Driver as a property page does; the size 0 tells the two apart.
PROPSHEETPAGEW MakeDialogRecord(Driver& driver) {
    PROPSHEETPAGEW record{};
    record.lParam = reinterpret_cast<LPARAM>(&driver);
    return record;
}

}  // namespace

// Cancel undoes what the dialog changed: the DEVMODE is copied first and written back on IDCANCEL,
// while any other result leaves the edited DEVMODE in place. An empty optional means that the
// dialog never ran, because the procedure, the template or the copy was missing or Windows could
// not create the window.
std::optional<int> UserInterface::RunDialog(Driver& driver, HWND owner, const PageDefinition& dialog) {
    if (!dialog.procedure) return std::nullopt;
    const DLGTEMPLATE* dialogTemplate = driver.GetUiResources().GetDialogTemplate(dialog.templateName);
    const Bytes devMode = GetDevModeBytes(driver.GetDevMode());
    ByteBuffer before;
    if (!dialogTemplate || !before.Assign(devMode)) return std::nullopt;

    const PROPSHEETPAGEW record = MakeDialogRecord(driver);
    // The procedure gets the record through lParam. It can live on the stack because this call
    // returns only after the dialog has closed.
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleInstance(), dialogTemplate, owner, dialog.procedure,
                                                   reinterpret_cast<LPARAM>(&record));
    if (result == -1) return std::nullopt;
    if (result == IDCANCEL) MemCopy(driver.GetDevMode(), before.data(), before.size());
    return static_cast<int>(result);
}

int RunModalDialog(Driver& driver, HWND parent, const OString& templateName, DLGPROC procedure) {
    // A dialog that could not be shown counts as cancelled.
    return UserInterface::RunDialog(driver, parent, {templateName, procedure}).value_or(IDCANCEL);
}

int UPage::DoModal(const OString& templateName, DLGPROC procedure) const {
    return RunModalDialog(*driver, window, templateName, procedure);
}

HWND UPage::CreateModelessDialog(const OString& templateName, DLGPROC procedure) const {
    const DLGTEMPLATE* dialogTemplate = GetUiResources().GetDialogTemplate(templateName);
    if (!dialogTemplate || !procedure) return nullptr;
    // This record is gone once the function returns, so the procedure must take the Driver from it
    // during WM_INITDIALOG, which Windows sends before the call below returns. Unlike RunDialog,
    // this keeps no copy of the DEVMODE, so a Cancel here restores nothing.
    const PROPSHEETPAGEW record = MakeDialogRecord(*driver);
    return CreateDialogIndirectParamW(GetModuleInstance(), dialogTemplate, window, procedure,
                                      reinterpret_cast<LPARAM>(&record));
}

int UPage::MessageBox(const UText& text, const UText& caption, u32 flags) const {
    OString title = caption.Resolve(*this);
    // An empty caption is replaced by the title of the top-level window that holds the page.
    if (title.IsEmpty()) title = ReadWindowText(GetAncestor(window, GA_ROOT));
    return MessageBoxW(window, text.Resolve(*this).GetWide(), title.GetWide(), flags);
}

void UPage::ShowError(const UText& text, const UText& caption) const {
    MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
}

void UPage::ShowSystemError(const OString& subject, DWORD error) const {
    // The subject, such as a path, stands above the system's message with a blank line between
    // them.
    ShowError(subject + "\r\n\r\n" + GetSystemErrorText(error));
}

bool UPage::Confirm(const UText& question, const UText& caption) const {
    return MessageBox(question, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool UPage::SetPictureBitmap(int id, u16 resourceId, bool flood) {
    const Bytes bitmap = GetUiResources().GetBitmapResource(resourceId);
    return !bitmap.empty() && SetPictureDib(GetDlgItem(id), bitmap, flood);
}

bool UPage::SetPictureImage(int id, UniqueBitmap bitmap) { return SetPictureHandle(GetDlgItem(id), std::move(bitmap)); }
