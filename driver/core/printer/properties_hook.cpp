#include "core/printer/properties_hook.h"

#include <vector>

#include "core/library/lock.h"
#include "core/library/platform.h"
#include "core/printer/driver.h"
#include "core/printer/resources/window_registry.h"
#include "core/printer/test_page.h"

namespace {

// Properties of the General page. Its own DWLP_USER stays as Windows set it.
constexpr wchar_t kDriverProperty[] = L"Tarnwick:Driver";
constexpr wchar_t kProcedureProperty[] = L"Tarnwick:Previous Procedure";

using UniqueHook = UniqueResource<HHOOK, UnhookWindowsHookEx>;

// One for each open device sheet.
struct SheetWatch {
    Driver* driver;
    DWORD threadId;
    UniqueHook hook;      // Until the page is found or given up.
    HWND page = nullptr;  // From then on.
};

// A hook procedure has no other way to its Driver, and the shell opens each sheet on a thread of its own.
CriticalSectionLock watchesLock;
std::vector<SheetWatch> watches;

// Removes this thread's hook and notes the page that it found. Gives its Driver; null when there was no hook.
Driver* EndWatch(HWND page) {
    const ScopedLock held(watchesLock);
    for (SheetWatch& watch : watches) {
        if (!watch.hook || watch.threadId != GetCurrentThreadId()) continue;
        watch.hook.Reset();
        watch.page = page;
        return watch.driver;
    }
    return nullptr;
}

LRESULT CALLBACK PropertiesPageSubclassProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

void ReleasePage(HWND page) {
    RemovePropW(page, kDriverProperty);
    // Under somebody else's subclass ours has to stay, and only passes messages on.
    if (GetWindowLongPtrW(page, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(PropertiesPageSubclassProc)) {
        SetWindowLongPtrW(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RemovePropW(page, kProcedureProperty)));
    }
}

LRESULT CALLBACK PropertiesPageSubclassProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == MAKEWPARAM(WindowsControl::kPrintTestPage, BN_CLICKED)) {
        if (auto* driver = static_cast<Driver*>(GetPropW(page, kDriverProperty))) {
            PrintTestPage(*driver, TestPageMode::kPattern);
            return 0;
        }
    }
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(page, kProcedureProperty));
    if (message == WM_NCDESTROY) ReleasePage(page);
    return CallWindowProcW(previous, page, message, wParam, lParam);
}

void SubclassPage(HWND page, Driver& driver) {
    if (!SetPropW(page, kProcedureProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrW(page, GWLP_WNDPROC)))) return;
    SetPropW(page, kDriverProperty, &driver);
    SetWindowLongPtrW(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PropertiesPageSubclassProc));
}

void SelectLastPage(HWND sheet) {
    if (const HWND tabs = PropSheet_GetTabControl(sheet)) {
        PostMessageW(sheet, PSM_SETCURSEL, TabCtrl_GetItemCount(tabs) - 1, 0);
    }
}

void TakeOverPage(HWND page) {
    // The page of an earlier sheet is filled in again when its printer changes.
    if (GetPropW(page, kProcedureProperty)) return;
    Driver* driver = EndWatch(page);
    if (!driver) return;

    SubclassPage(page, *driver);
    const HWND sheet = GetParent(page);
    if (IsNtPlatform()) RegisterWindow(driver->GetPrinterName() + kPropertiesWindow, sheet);
    if (driver->IsAboutPageDefault()) SelectLastPage(sheet);
}

bool IsPrinterNameControl(HWND control) {
    const HWND page = GetParent(control);
    return GetDlgItem(page, WindowsControl::kPrinterName) == control &&
           GetDlgItem(page, WindowsControl::kPrintTestPage);
}

bool IsLaterOption(HWND control) {
    const HWND first = GetDlgItem(GetParent(control), WindowsControl::kLaterOptions[0]);
    const HWND second = GetDlgItem(GetParent(control), WindowsControl::kLaterOptions[1]);
    return first && second && (control == first || control == second);
}

LRESULT CALLBACK PropertiesSheetHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent.message == WM_SETTEXT && IsPrinterNameControl(sent.hwnd)) TakeOverPage(GetParent(sent.hwnd));
        if (sent.message == BM_SETCHECK && IsLaterOption(sent.hwnd)) EndWatch(nullptr);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool InstallPropertiesSheetHook(Driver& driver) {
    EndWatch(nullptr);
    UniqueHook hook(SetWindowsHookExW(WH_CALLWNDPROC, PropertiesSheetHookProc, nullptr, GetCurrentThreadId()));
    if (!hook) return false;
    const ScopedLock held(watchesLock);
    watches.push_back({&driver, GetCurrentThreadId(), std::move(hook)});
    return true;
}

void RemovePropertiesSheetHook(const Driver& driver) {
    const ScopedLock held(watchesLock);
    const auto watch = std::ranges::find(watches, &driver, &SheetWatch::driver);
    if (watch == watches.end()) return;
    if (GetPropW(watch->page, kDriverProperty) == &driver) ReleasePage(watch->page);
    watches.erase(watch);
}
