#include "core/ui/bridge/sibling_page.h"

#include "core/printer/driver.h"
#include "core/printer/test_page.h"
#include "core/ui/framework/window_helpers.h"

namespace {

// The sibling is the other window of the same title, so ours has another for the moment.
HWND FindSiblingSheet(HWND ownSheet) {
    if (const HANDLE known = GetPropW(ownSheet, kSiblingProperty)) return static_cast<HWND>(known);
    const OString title = ReadWindowText(ownSheet);
    SetWindowTextW(ownSheet, (title + ' ').GetWide());
    const HWND sibling = FindWindowW(nullptr, title.GetWide());
    SetWindowTextW(ownSheet, title.GetWide());
    SetPropW(ownSheet, kSiblingProperty, sibling);
    return sibling;
}

void Mark(HWND window, const wchar_t* property) { SetPropW(window, property, reinterpret_cast<HANDLE>(TRUE)); }

int GetCurrentTab(HWND sheet) { return TabCtrl_GetCurSel(PropSheet_GetTabControl(sheet)); }

void MoveOnto(HWND window, HWND target, UINT flags) {
    RECT bounds;
    if (GetWindowRect(target, &bounds)) SetWindowPos(window, target, bounds.left, bounds.top, 0, 0, SWP_NOSIZE | flags);
}

}  // namespace

INT_PTR CALLBACK SiblingPage::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYENDSESSION) return FALSE;

    auto* state = reinterpret_cast<SiblingPage*>(GetWindowLongPtrW(window, DWLP_USER));
    if (message == WM_INITDIALOG) {
        auto* owner = reinterpret_cast<Driver*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
        SetWindowLongPtrW(window, DWLP_USER,
                          reinterpret_cast<LONG_PTR>(new (std::nothrow) SiblingPage(*owner, window)));
    } else if (state && message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, DWLP_USER, 0);
        std::unique_ptr<SiblingPage>(state)->Destroy();
    } else if (state) {
        state->HandleMessage(message, lParam);
    }
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the window owns the page.
    return DefWindowProcW(window, message, wParam, lParam);
}

// Without a sibling the own sheet stays in view: hidden, it could never be closed.
void SiblingPage::HandleMessage(UINT message, LPARAM lParam) {
    const UINT notification = message == WM_NOTIFY && lParam ? reinterpret_cast<const NMHDR*>(lParam)->code : 0;
    if (notification == PSN_SETACTIVE && Bind())
        Activate();
    else if (notification == PSN_APPLY && Bind())
        Apply();
    else if (message == kHideOwnSheet && Bind())
        ShowWindow(ownSheet, SW_HIDE);
    else if (message == kShowOwnSheet && Bind())
        ShowOwnSheet();
    else if (message == kPrintTestPage)
        PrintTestPage(driver, TestPageMode::kPattern);
}

bool SiblingPage::Bind() {
    if (!sibling) {
        ownSheet = GetParent(page);
        sibling = FindSiblingSheet(ownSheet);
    }
    return IsWindow(sibling);
}

void SiblingPage::Initialize() {
    MoveOnto(ownSheet, sibling, SWP_NOZORDER);
    {
        // A page exists only once it has been selected, and the 16-bit sheet needs one of those that stand for ours.
        constexpr int kStandInTab = 4;
        const ScopedNoRedraw unseen(sibling);
        const int current = GetCurrentTab(sibling);
        PropSheet_SetCurSel(sibling, nullptr, kStandInTab);
        PropSheet_SetCurSel(sibling, nullptr, current);
    }
    Mark(ownSheet, kInitializedProperty);
    Mark(sibling, kInitializedProperty);
    // Posted, because a new sheet shows itself after its first page has become active.
    PostMessageW(page, driver.IsAboutPageDefault() ? kShowOwnSheet : kHideOwnSheet, 0, 0);
}

void SiblingPage::Activate() {
    if (!GetPropW(ownSheet, kInitializedProperty)) Initialize();
    const bool tabsHaveFocus = GetFocus() == PropSheet_GetTabControl(ownSheet);
    PropSheet_SetCurSel(sibling, nullptr, GetCurrentTab(ownSheet));

    MoveOnto(sibling, ownSheet, SWP_SHOWWINDOW);
    ShowWindow(ownSheet, SW_HIDE);
    EnableWindow(sibling, TRUE);
    EnableWindow(ownSheet, FALSE);
    SetActiveWindow(sibling);
    SetFocus(tabsHaveFocus ? PropSheet_GetTabControl(sibling) : PropSheet_GetCurrentPageHwnd(sibling));
}

void SiblingPage::ShowOwnSheet() {
    PropSheet_SetCurSel(ownSheet, nullptr, TabCtrl_GetItemCount(PropSheet_GetTabControl(ownSheet)) - 1);
    ShowWindow(sibling, SW_HIDE);
    ShowWindow(ownSheet, SW_SHOW);
    EnableWindow(sibling, FALSE);
    EnableWindow(ownSheet, TRUE);
}

void SiblingPage::Apply() {
    if (GetPropW(sibling, kApplyingProperty)) return;
    Mark(ownSheet, kApplyingProperty);
    PropSheet_Apply(sibling);
    RemovePropW(ownSheet, kApplyingProperty);
}

void SiblingPage::Destroy() {
    if (!IsWindow(sibling) || GetPropW(ownSheet, kDestroyingProperty) || GetPropW(sibling, kDestroyingProperty)) return;
    Mark(ownSheet, kDestroyingProperty);
    SendMessageW(sibling, WM_CLOSE, 0, 0);
    for (const wchar_t* property : {kSiblingProperty, kInitializedProperty, kDestroyingProperty}) {
        RemovePropW(ownSheet, property);
    }
}
