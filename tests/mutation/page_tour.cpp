#include "mutation/page_tour.h"

#include "core/fontui/page/fonts.h"
#include "core/ui/pages/graphics.h"
#include "core/ui/pages/page_setup.h"
#include "dpl/pages/dpl_pages.h"
#include "resources/fonts_ids.h"

namespace {

int WINAPI CancelMessage(HWND, const wchar_t*, const wchar_t*, UINT) { return IDCANCEL; }

LRESULT CALLBACK HurryDialog(int code, WPARAM wParam, LPARAM lParam) {
    constexpr int kTicks = 12;
    constexpr WPARAM kFirstTimer = 1;
    const auto* handled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (handled->message == WM_INITDIALOG && !(GetWindowLongW(handled->hwnd, GWL_STYLE) & WS_CHILD)) {
        for (int i = 0; i < kTicks; ++i) PostMessageW(handled->hwnd, WM_TIMER, kFirstTimer, 0);
        PostMessageW(handled->hwnd, WM_CLOSE, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

CancelledMessages::CancelledMessages()
    : patch(GetModuleHandleW(nullptr), "MessageBoxW", reinterpret_cast<void*>(CancelMessage)) {}

HurriedDialogs::HurriedDialogs()
    : hook(SetWindowsHookExW(WH_CALLWNDPROCRET, HurryDialog, nullptr, GetCurrentThreadId())) {}

void PageTour::ShowDocumentPages(Driver& driver) {
    ui.ExpectDialog([](Dialog& sheet) {
        for (const OString& title : sheet.GetPageTitles()) {
            if (!sheet.TryOpenPage(title)) return;
        }
    });
    const PageDefinition pages[] = {GetPageSetupPage(), GetGraphicsPage(), GetDplPage(DplPageId::kStock),
                                    GetDplPage(DplPageId::kOptions)};
    UserInterface::RunSheet(driver, nullptr, "Document", pages);
}

void PageTour::ShowFonts(Driver& driver) {
    standIns.rendering.ClearRecords();
    ui.ExpectDialog([](Dialog& sheet) {
        const HurriedDialogs dialogs;
        for (int row = std::ssize(sheet.GetItems(IDC_FONTS_LIST)) - 1; row >= 0; --row) {
            sheet.SelectIndex(IDC_FONTS_LIST, row);
            SendMessageW(sheet.GetPage(), WM_COMMAND, IDM_FONTS_PROPERTIES, 0);
        }
    });
    const PageDefinition pages[] = {GetFontsPage()};
    UserInterface::RunSheet(driver, nullptr, "Fonts", pages);
}
