/*
 * Answers the modal windows and menus that tested code opens on the test's thread, while the call
 * that opened them is still running. Tests queue expectations first; a thread timer, which also
 * fires inside modal loops, then finds a waiting window or menu and runs the script at the front
 * of the queue. Each window served gets a queue of its own on the stack of scopes, so what its
 * script expects must come before it closes. A message hook notes menus as they open and end, and
 * counts the refusals of sheet pages for Dialog.
 */
#include "support/ui_driver.h"

#include <dlgs.h>

#include "core/ui/framework/window_helpers.h"

namespace {

// Marks a window that has been adopted, so that later ticks pass it over while its script still
// runs.
constexpr wchar_t kSeenProperty[] = L"UiDriver";
constexpr DWORD kPatienceMilliseconds = 30'000;
// Code that answers Cancel by asking again would never end.
constexpr int kMostSurprises = 25;

BOOL CALLBACK FindWaitingDialog(HWND window, LPARAM result) {
    // A disabled window is passed over because it usually waits for a modal window of its own.
    // Returning TRUE goes on to the next window, and FALSE stops at the one found.
    if (!IsDialogWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window) ||
        GetPropW(window, kSeenProperty)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

bool HoldsPattern(const OString& text, OString pattern) {
    // Lets a test pass the format string of a message: "Cannot open %s" is looked for as "*Cannot
    // open **", whatever name was filled in.
    for (const char* field : {"%s", "%d", "%u", "%ld"}) pattern.Replace(field, "*");
    return text.Matches("*" + pattern + "*");
}

void CollectCommands(HMENU menu, std::vector<int>& commands) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // An item that opens a submenu has no command of its own, so the submenu's commands are
        // listed in its place.
        if (const HMENU subMenu = GetSubMenu(menu, i)) {
            CollectCommands(subMenu, commands);
        } else if (!(GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR)) {
            commands.push_back(static_cast<int>(GetMenuItemID(menu, i)));
        }
    }
}

bool HasState(HMENU menu, int command, UINT flags) {
    const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
    EXPECT_NE(state, UINT(-1)) << "The menu has no command " << command;
    // For a missing command every bit of the state is set, so after the failure IsEnabled says
    // false and Choose declines it.
    return state & flags;
}

}  // namespace

std::vector<int> Menu::GetCommands() const {
    std::vector<int> commands;
    CollectCommands(handle, commands);
    return commands;
}

OString Menu::GetText(int command) const {
    wchar_t buffer[256] = L"";
    GetMenuStringW(handle, command, buffer, std::size(buffer), MF_BYCOMMAND);
    OString text = buffer;
    text.Remove('&');
    return text;
}

bool Menu::IsEnabled(int command) const { return !HasState(handle, command, MF_GRAYED | MF_DISABLED); }

bool Menu::IsChecked(int command) const { return HasState(handle, command, MF_CHECKED); }

void Menu::Choose(int command) {
    ASSERT_TRUE(IsEnabled(command)) << "The user cannot choose the command " << command;
    // Only noted here. ServeMenu takes it over, and the command is posted after the menu's loop
    // has ended.
    chosen = command;
}

// A timer's message comes only when a thread has nothing else to do, whichever modal loop it is in.
UiDriver::UiDriver()
    : timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTick)),
      hook(SetWindowsHookExW(WH_CALLWNDPROCRET, OnMessageHandled, nullptr, GetCurrentThreadId())) {
    EXPECT_EQ(std::exchange(current, this), nullptr) << "There is a UiDriver already";
    // The pointer starts in the middle of the screen, where it would hover over controls.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

UiDriver::~UiDriver() {
    // Reports what the test still expected in the outermost scope.
    EndScope();
    UnhookWindowsHookEx(hook);
    KillTimer(nullptr, timer);
    current = nullptr;
}

void UiDriver::ExpectDialog(Script script, Here here) {
    // The innermost scope is the test's own, or that of the window whose script is running.
    scopes.back().push_back({Kind::kDialog, here, std::move(script)});
}

void UiDriver::ExpectMessageBox(Script script, Here here) {
    scopes.back().push_back({Kind::kMessageBox, here, std::move(script)});
}

void UiDriver::ExpectMessage(const OString& part, int answer, Here here) {
    ExpectMessageBox(
        [=](Dialog& box) {
            EXPECT_TRUE(HoldsPattern(box.GetMessageText(), part))
                << "The message \"" << box.GetMessageText() << "\" lacks \"" << part << '"';
            box.Click(answer);
        },
        here);
}

void UiDriver::ExpectFileDialog(const OString& path, Script before, Here here) {
    const auto script = [=, this](Dialog& dialog) {
        if (before) before(dialog);
        // Without a path, the dialog is left as the first script made it, and Serve dismisses it
        // if it is still open.
        if (path.IsEmpty()) return;
        const auto agree = [](Dialog& box) {
            ASSERT_TRUE(box.Has(IDYES)) << "The file dialog says: " << box.GetMessageText();
            box.Click(IDYES);
        };
        // Allows for a question such as whether to replace a file. It must be queued before Ok,
        // which does not return until that box is answered; being optional, it is not missed if no
        // box comes.
        scopes.back().push_back({.kind = Kind::kMessageBox, .here = here, .script = agree, .optional = true});
        SetWindowTextW(dialog.GetItem(dialog.GetFileNameId()), path.GetWide());
        dialog.Ok();
    };
    scopes.back().push_back({Kind::kFileDialog, here, script});
}

void UiDriver::ExpectMenu(std::function<void(Menu&)> script, Here here) {
    scopes.back().push_back({.kind = Kind::kMenu, .here = here, .menuScript = std::move(script)});
}

void UiDriver::ExpectMenu(int command, Here here) {
    ExpectMenu([command](Menu& menu) { menu.Choose(command); }, here);
}

Dialog UiDriver::Adopt(HWND window) {
    SetPropW(window, kSeenProperty, window);
    return Dialog(window);
}

void UiDriver::Settle() {
    // Messages are dispatched without translation, so queued key messages produce no characters.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        DispatchMessageW(&message);
        // Timers come last, and never run dry.
        if (message.message == WM_TIMER && !HIWORD(GetQueueStatus(QS_POSTMESSAGE))) return;
    }
}

bool UiDriver::WaitUntil(const std::function<bool()>& condition) {
    for (const DWORD start = GetTickCount(); !condition(); Settle()) {
        // The unsigned difference survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 it
        // is 32.
        if (GetTickCount() - start > kPatienceMilliseconds) {
            ADD_FAILURE() << "What the test waits for does not happen";
            return false;
        }
        // Sleeps until a message comes or the short timeout passes, so a condition that another
        // thread fulfils without a message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, USER_TIMER_MINIMUM, QS_ALLINPUT);
    }
    return true;
}

void CALLBACK UiDriver::OnTick(HWND, UINT, UINT_PTR, DWORD) {
    if (!current) return;
    // An open menu runs the innermost loop, so it is served before any window.
    if (current->waitingMenu) return current->ServeMenu();
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindWaitingDialog, reinterpret_cast<LPARAM>(&window));
    if (window) current->Serve(window);
}

LRESULT CALLBACK UiDriver::OnMessageHandled(int code, WPARAM wParam, LPARAM lParam) {
    // This kind of hook runs after the window procedure, so the message's result is known and a
    // menu has already been updated by its owner.
    if (code == HC_ACTION && current) current->Observe(*reinterpret_cast<const CWPRETSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void UiDriver::Observe(const CWPRETSTRUCT& message) {
    if (message.message == WM_INITMENUPOPUP) {
        waitingMenu = reinterpret_cast<HMENU>(message.wParam);
        menuOwner = message.hwnd;
    } else if (message.message == WM_EXITMENULOOP) {
        waitingMenu = nullptr;
        // Not sooner, or the menu's own loop would deliver it.
        if (const auto command = std::exchange(chosenCommand, {})) PostMessageW(menuOwner, WM_COMMAND, *command, 0);
    } else if (message.message == WM_NOTIFY && message.lResult && message.lParam) {
        const UINT code = reinterpret_cast<const NMHDR*>(message.lParam)->code;
        // A nonzero result to either notification means that the page refuses to be left or
        // applied.
        pageRefusals += code == PSN_KILLACTIVE || code == PSN_APPLY;
    }
}

UiDriver::Kind UiDriver::GetKind(HWND window) {
    HMODULE module = nullptr;
    // The kind is told by the module that holds the dialog procedure: the system's own for a
    // message box. The reference count is left alone, so nothing has to be freed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(GetWindowLongPtrW(window, DWLP_DLGPROC)), &module);
    if (module == GetModuleHandleW(L"user32.dll")) return Kind::kMessageBox;
    // The common dialogs for printing, colours and the like share the module, so the label of the
    // file types decides.
    const bool hasFileTypes = module == GetModuleHandleW(L"comdlg32.dll") && GetDlgItem(window, stc2);
    return hasFileTypes ? Kind::kFileDialog : Kind::kDialog;
}

const char* UiDriver::GetName(Kind kind) {
    // Indexed by the value of Kind, so the order must follow that of the enumeration.
    static constexpr const char* kNames[] = {"dialog", "message box", "file dialog", "menu"};
    return kNames[static_cast<int>(kind)];
}

void UiDriver::Serve(HWND window) {
    Dialog dialog = Adopt(window);
    const Kind kind = GetKind(window);
    const OString text = kind == Kind::kMessageBox ? ": " + dialog.GetMessageText() : "";
    // Taken before the new scope is added, since this window was expected by the scope around it.
    const auto expectation = Take(kind, "\"" + dialog.GetCaption() + "\"" + text);

    scopes.emplace_back();
    if (expectation) {
        const testing::ScopedTrace trace(expectation->here.file_name(), expectation->here.line(), GetName(kind));
        if (kind == Kind::kDialog) dialog.Screenshot();
        expectation->script(dialog);
    }
    // Also closes an unexpected window, as the code that opened it could not go on otherwise. The
    // scope is still there for a question that the closing brings up.
    dialog.Dismiss();
    EndScope();
}

void UiDriver::ServeMenu() {
    // Cleared first, so that a tick during the script does not serve the same menu again.
    Menu menu(std::exchange(waitingMenu, nullptr));
    if (const auto expectation = Take(Kind::kMenu, "")) {
        const testing::ScopedTrace trace(expectation->here.file_name(), expectation->here.line(), GetName(Kind::kMenu));
        expectation->menuScript(menu);
    }
    // Stored before EndMenu, because Observe posts it when the menu's loop exits.
    chosenCommand = menu.chosen;
    EndMenu();
}

std::optional<UiDriver::Expectation> UiDriver::Take(Kind kind, const OString& description) {
    std::deque<Expectation>& expected = scopes.back();
    // Order is strict: only the front is compared. On a mismatch it stays queued, and may be
    // reported as missed later.
    if (expected.empty() || expected.front().kind != kind) {
        ADD_FAILURE() << "Unexpected " << GetName(kind) << ' ' << description;
        if (++surprises == kMostSurprises) {
            std::printf("The test program crashed: unexpected windows keep coming\n");
            // TerminateProcess does not flush the output buffers, so the line would be lost
            // without this.
            std::fflush(stdout);
            TerminateProcess(GetCurrentProcess(), 3);
        }
        return std::nullopt;
    }
    Expectation next = std::move(expected.front());
    expected.pop_front();
    return next;
}

void UiDriver::EndScope() {
    for (const Expectation& missed : scopes.back()) {
        if (missed.optional) continue;
        // The failure points at the line that set the expectation, not at this one.
        ADD_FAILURE_AT(missed.here.file_name(), missed.here.line()) << "No " << GetName(missed.kind) << " came";
    }
    scopes.pop_back();
}
