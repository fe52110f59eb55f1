#include "core/ui/framework/control_host.h"

#include "core/library/cstring.h"
#include "core/library/platform.h"
#include "core/ui/controls/control.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/window_helpers.h"

namespace {

// Of a number in an edit.
constexpr int kLongestTypedNumber = 14;
constexpr int kLongestReadNumber = 15;

bool IsStandardButton(int id) { return id == IDOK || id == IDCANCEL || id == IDHELP; }

}  // namespace

void UControlHost::RegisterControl(UControl* control) {
    control->MarkDirty();
    controls.push_back(control);
}

UControl* UControlHost::FindControl(int id) const {
    for (UControl* control : controls) {
        if (control->IsAttached() && control->GetId() == id) return control;
    }
    return nullptr;
}

UControl* UControlHost::FindControlOfWindow(HWND control) const { return FindControl(GetDlgCtrlID(control)); }

void UControlHost::ClearDirtyControls() {
    for (UControl* control : controls) control->ClearDirty();
}

bool UControlHost::PreRouteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            UControl* control = FindControl(static_cast<int>(wParam));
            if (!control || !control->OnDrawItem(item)) OnDrawItem(item);
            return false;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (UControl* control = FindControlOfWindow(header->hwndFrom)) control->OnNotify(header);
            return true;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (UControl* control = FindControlOfWindow(lParam ? reinterpret_cast<HWND>(lParam) : window)) {
                control->OnScroll();
            }
            return false;
        case WM_ENTERIDLE:
            if (wParam == MSGF_MENU) SwitchToPopButtonUnderCursor();
            return false;
        default: return true;
    }
}

// Makes a row of pop-up buttons behave like a menu bar.
void UControlHost::SwitchToPopButtonUnderCursor() {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return;
    const HWND target = WindowFromPoint(cursor);
    const UPopButton* button = IsChild(window, target) ? UPopButton::FromWindow(target) : nullptr;
    if (!button || button->IsOpen()) return;
    SendMessageW(window, WM_CANCELMODE, 0, 0);
    PostMessageW(target, WM_LBUTTONDOWN, 0, MAKELPARAM(cursor.x, cursor.y));
}

LRESULT UControlHost::AskControl(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    const HWND item = GetDlgItem(id);
    return item ? SendMessageW(item, message, wParam, lParam) : 0;
}

bool UControlHost::TellControl(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto own = MarkOwnWrites();
    AskControl(id, message, wParam, lParam);
    return GetDlgItem(id) != nullptr;
}

bool UControlHost::ShowControl(int id, bool show) {
    const HWND item = GetDlgItem(id);
    if (item) ShowWindow(item, show ? SW_SHOWNORMAL : SW_HIDE);
    return item != nullptr;
}

void UControlHost::ShowControls(std::initializer_list<int> ids, bool show) {
    for (const int id : ids) ShowControl(id, show);
}

bool UControlHost::EnableControl(int id, bool enable) {
    const HWND item = GetDlgItem(id);
    if (item) EnableWindow(item, enable);
    return item != nullptr;
}

void UControlHost::EnableControls(std::initializer_list<int> ids, bool enable) {
    for (const int id : ids) EnableControl(id, enable);
}

void UControlHost::EnableAllControls(bool enable, int fromId, int toId) {
    for (HWND item = fromId ? GetDlgItem(fromId) : ::GetWindow(window, GW_CHILD); item;
         item = ::GetWindow(item, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(item);
        if (!IsStandardButton(id)) EnableWindow(item, enable);
        if (toId && id == toId) break;
    }
}

bool UControlHost::SetControlFocus(int id) {
    const HWND item = GetDlgItem(id);
    if (item) SetFocus(item);
    return item != nullptr;
}

bool UControlHost::SetControlText(int id, const UText& text) {
    return TellControl(id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.Resolve(*this).GetWide()));
}

OString UControlHost::GetControlText(int id) const { return ReadWindowText(GetDlgItem(id)); }

bool UControlHost::LimitControlText(int id, int maxLength) { return TellControl(id, EM_LIMITTEXT, maxLength); }

bool UControlHost::SetControlReadOnly(int id, bool readOnly) { return TellControl(id, EM_SETREADONLY, readOnly); }

bool UControlHost::SetControlSel(int id, int start, int end) { return TellControl(id, EM_SETSEL, start, end); }

i32 UControlHost::GetControlInt(int id) const {
    return ParseWideInt(GetControlText(id).Left(kLongestReadNumber).GetWide());
}

void UControlHost::SetControlInt(int id, i32 value) {
    TellControl(GetSpinnerId(id), UDM_SETPOS, 0, LOWORD(value));
    LimitControlText(id, kLongestTypedNumber);
    SetControlText(id, OString::FromInt(value));
}

void UControlHost::SetSpinRange(int id, i32 low, i32 high) {
    const int spinnerId = GetSpinnerId(id);
    if (TellControl(spinnerId, UDM_SETRANGE32, low, high)) return;

    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
    constexpr int kProvisionalSize = 10;  // It then fits itself to the edit.
    const i32 position = GetControlInt(id);
    const auto own = MarkOwnWrites();
    CreateUpDownControl(kStyle, 0, 0, kProvisionalSize, kProvisionalSize, window, spinnerId, GetModuleInstance(),
                        GetDlgItem(id), high, low, position);
    // That call cuts its numbers to 16 bits.
    if (low < INT16_MIN || high > INT16_MAX) {
        TellControl(spinnerId, UDM_SETRANGE32, low, high);
        TellControl(spinnerId, UDM_SETPOS32, 0, position);
    }
}

void UControlHost::SetSpinStep(int id, u16 step) {
    UDACCEL acceleration{0, step};
    TellControl(GetSpinnerId(id), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&acceleration));
}

bool UControlHost::SetControlCheck(int id, int state) { return TellControl(id, BM_SETCHECK, state); }

bool UControlHost::IsControlChecked(int id) const { return AskControl(id, BM_GETCHECK) != BST_UNCHECKED; }

int UControlHost::GetComboCount(int id) const { return static_cast<int>(AskControl(id, CB_GETCOUNT)); }

bool UControlHost::ResetCombo(int id) { return TellControl(id, CB_RESETCONTENT); }

bool UControlHost::SetComboSel(int id, int index) { return TellControl(id, CB_SETCURSEL, index); }

int UControlHost::GetComboSel(int id) const {
    return GetDlgItem(id) ? static_cast<int>(AskControl(id, CB_GETCURSEL)) : CB_ERR;
}

u32 UControlHost::GetComboSelData(int id) const {
    const int index = GetComboSel(id);
    return index < 0 ? 0 : static_cast<u32>(AskControl(id, CB_GETITEMDATA, index));
}

bool UControlHost::SelectComboData(int id, u32 data) {
    for (int index = 0, count = GetComboCount(id); index < count; ++index) {
        if (static_cast<u32>(AskControl(id, CB_GETITEMDATA, index)) == data) return SetComboSel(id, index);
    }
    return false;
}

bool UControlHost::AddComboString(int id, const OString& text, u32 data) {
    const LRESULT index = AskControl(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetWide()));
    return index >= 0 && TellControl(id, CB_SETITEMDATA, index, data);
}

bool UControlHost::AddComboText(int id, u32 textId, std::optional<u32> data) {
    return textId != 0 && AddComboString(id, LoadString(textId), data.value_or(textId));
}

u32 UControlHost::SetProgressRange(int id, u16 low, u16 high) {
    return static_cast<u32>(AskControl(id, PBM_SETRANGE, 0, MAKELPARAM(low, high)));
}

u32 UControlHost::SetProgressPos(int id, u16 position) {
    return static_cast<u32>(AskControl(id, PBM_SETPOS, position));
}
