#include "core/ui/framework/page.h"

#include "core/library/checksum.h"
#include "core/model/printer_model.h"

namespace {

ModelDevModePart* FindPartOfModel(const DevModeRef& devMode, const PrinterModel& model) {
    return HasModelCode(devMode.Get(), model.GetModelCode()) ? devMode.GetModelPart() : nullptr;
}

}  // namespace

void AttachPage(HWND dialog, UPage* page) { SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(page)); }

INT_PTR PageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = reinterpret_cast<UPage*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!page) return FALSE;

    page->window = dialog;
    ++page->runningHandlers;
    const INT_PTR result = page->HandleMessage(message, wParam, lParam);
    if (message == WM_DESTROY) {
        // Before the page goes: its wrappers destroy their windows, which still send notifications here.
        AttachPage(dialog, nullptr);
        page->windowDestroyed = true;
    }
    if (--page->runningHandlers == 0 && page->windowDestroyed) delete page;
    return result;
}

UPage::UPage(Driver& owner, HWND ownerWindow) {
    window = ownerWindow;
    Bind(owner);
}

void UPage::Bind(Driver& owner) {
    driver = &owner;
    settings.SetPrinter(GetPrinterModel().GetPrinterName());
    devMode.Attach(driver->GetDevMode());
    modelPart = FindPartOfModel(devMode, GetPrinterModel());
}

void UPage::Initialize(const PROPSHEETPAGEW& record) {
    isPropertyPage = record.dwSize != 0;
    Bind(*reinterpret_cast<Driver*>(record.lParam));
    if (!modelPart) return EnableAllControls(false);
    {
        // A refresh from a notification would find the page half made, and use up its wrappers' refresh flags.
        const ScopedValue noRefresh(refreshing, true);
        const auto own = MarkOwnWrites();
        OnInitDialog();
    }
    if (isPropertyPage) checksum = GetChecksum();
    RefreshControls(true);
}

INT_PTR UPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        if (lParam) Initialize(*reinterpret_cast<const PROPSHEETPAGEW*>(lParam));
        return TRUE;
    }
    if (!driver) return FALSE;
    if (!modelPart) return HandleMessageWhileDisabled(message, wParam, lParam);
    if (!PreRouteMessage(message, wParam, lParam)) return FALSE;

    switch (message) {
        case WM_NOTIFY: return HandleNotify(reinterpret_cast<NMHDR*>(lParam));
        case WM_COMMAND:
            return HandleCommand({LOWORD(wParam), HIWORD(wParam), lParam, IsOwnWrite()}) && !isPropertyPage;
        case WM_TIMER: OnTimer(static_cast<u32>(wParam)); return FALSE;
        case PSM_QUERYSIBLINGS: HandleSiblingMessage(wParam, lParam); return FALSE;
        // A dialog's default is to cancel. A property page must outlive the Escape of a multi-line edit.
        case WM_CLOSE: OnClose(); return isPropertyPage;
        // Left to the dialog manager, which knows the background of a themed page.
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_QUERYENDSESSION:
        case WM_NCHITTEST: return FALSE;
        case WM_DESTROY: OnDestroy(); break;
        case WM_HELP: return HandleHelpKey();
    }
    return isPropertyPage ? DefWindowProcW(window, message, wParam, lParam) : FALSE;
}

INT_PTR UPage::HandleMessageWhileDisabled(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY: {
            const UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
            if (code == PSN_HELP) OnHelp();
            return code == PSN_APPLY ? Answer(PSNRET_INVALID_NOCHANGEPAGE) : FALSE;
        }
        case WM_HELP: return HandleHelpKey();
        case WM_COMMAND:
            if (wParam == IDHELP) OnHelp();
            // Even OK cancels, for the opener would take IDOK to mean that its record has been edited.
            if (!isPropertyPage && (wParam == IDOK || wParam == IDCANCEL)) ::EndDialog(window, IDCANCEL);
            return FALSE;
        case WM_CLOSE: return isPropertyPage;
        default: return FALSE;
    }
}

INT_PTR UPage::HandleNotify(NMHDR* header) {
    std::optional<LONG_PTR> result;
    switch (header->code) {
        case PSN_SETACTIVE:
            sheet = header->hwndFrom;
            OnSetActive();
            result = 0;
            break;
        case PSN_KILLACTIVE: result = !(Validate() && OnKillActive()); break;
        case PSN_APPLY:
            result = Validate() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
            if (result == PSNRET_NOERROR) OnApply();
            break;
        case PSN_RESET: OnReset(); break;
        case PSN_HELP: OnHelp(); break;
        default:
            if (OnNotify(LOWORD(header->idFrom), header->code, header) == kNotHandled) return FALSE;
    }
    AfterHandling();
    // Set last, because every message that the page gets in between overwrites it.
    return result ? Answer(*result) : FALSE;
}

bool UPage::HandleCommand(const Command& command) {
    if (!(command.IsClick() && HandleStandardButton(command.id)) && OnCommand(command) == kNotHandled) {
        if (command.code == EN_SETFOCUS) SetControlSel(command.id, 0, -1);
        return kNotHandled;
    }
    AfterHandling();
    return kHandled;
}

bool UPage::HandleStandardButton(int id) {
    switch (id) {
        // Only the sheet closes a property page.
        case IDOK:
            if (!isPropertyPage && Validate()) {
                OnApply();
                EndDialog(IDOK);
            }
            return true;
        case IDCANCEL:
            if (!isPropertyPage && CanCancel()) EndDialog(IDCANCEL);
            return true;
        case IDHELP: OnHelp(); return true;
        default: return false;
    }
}

void UPage::HandleSiblingMessage(WPARAM message, LPARAM lParam) {
    switch (message) {
        case kRefreshSiblings: return RefreshControls(lParam != 0);
        case kRefillSiblings: return RefreshControls(true);
        case kNotifySiblings: return OnSiblingNotify(static_cast<u32>(lParam));
    }
}

INT_PTR UPage::Answer(LONG_PTR result) const {
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

void UPage::AfterHandling() {
    RefreshControls(false);
    if (sheet && !windowDestroyed) SetSheetModified(IsModified());
}

void UPage::RefreshControls(bool initial) {
    if (refreshing || windowDestroyed) return;
    const ScopedValue running(refreshing, true);
    const auto own = MarkOwnWrites();
    UpdateControls(initial);
    ClearDirtyControls();
    if (keptDisabled) EnableAllControls(false);
}

void UPage::DisableIfRestricted() {
    keptDisabled = IsRestricted();
    if (keptDisabled) EnableAllControls(false);
}

void UPage::OnApply() {
    if (!isPropertyPage) return;
    driver->OnSheetApply();
    checksum = GetChecksum();
}

u32 UPage::GetChecksum() { return isPropertyPage ? CRC32(devMode.GetBytes()) : 0; }

bool UPage::IsModified() { return isPropertyPage && GetChecksum() != checksum; }

void UPage::SetSheetModified(bool modified) const {
    if (sheet) SendMessageW(sheet, modified ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(window), 0);
}

void UPage::QuerySiblings(SiblingMessage message, LPARAM lParam) const {
    SendMessageW(isPropertyPage ? GetParent(window) : window, PSM_QUERYSIBLINGS, message, lParam);
}

void UPage::EndDialog(int result) {
    if (result == IDCANCEL) OnReset();
    ::EndDialog(window, result);
}

void UPage::OnHelp() const {
    if (const char* topic = GetHelpTopic()) ShowHelp(topic);
}

// True keeps the message from a dialog's parent, which would open its own topic too.
bool UPage::HandleHelpKey() const {
    OnHelp();
    return !isPropertyPage && GetHelpTopic();
}

void UPage::ExecuteAction(Action action) {
    const u32 flags = GetActionFlags(action);
    if (!(flags & kActionAvailable)) return;
    if ((flags & kActionNeedsPort) && !driver->VerifyPortStatus(window)) return;
    driver->ExecuteAction({window, isPropertyPage ? GetParent(window) : window}, action);
}
