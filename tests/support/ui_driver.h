// Plays the user on real windows, on the test's own thread.
//
// Modal windows block the call that opens them, so a test says first what it expects and how to answer:
//
//     ui.ExpectDialog([&](Dialog& dialog) {
//         dialog.Fill(IDC_NAME, "");
//         ui.ExpectMessage("Enter a name");
//         EXPECT_FALSE(dialog.TryOk());
//         dialog.Fill(IDC_NAME, "Pallet");
//         dialog.Ok();
//     });
//     page.Click(IDC_NEW_STOCK);
//
// Expectations are met in the order in which windows wait for the user: a message that a dialog shows while it starts
// comes before the dialog. Those made inside a script are for the windows that open during that script. A window that
// nobody expects fails the test and is cancelled, and so does an expectation that is left over.
#pragma once

#include <deque>
#include <functional>
#include <source_location>

#include "support/ui_dialog.h"

// A menu that has dropped. It closes without a command unless one is chosen.
class Menu {
public:
    explicit Menu(HMENU shown) : handle(shown) {}

    HMENU GetHandle() const { return handle; }
    // The commands in order, those of sub-menus too.
    std::vector<int> GetCommands() const;
    // Without "&".
    OString GetText(int command) const;
    bool IsEnabled(int command) const;
    bool IsChecked(int command) const;
    void Choose(int command);

private:
    friend class UiDriver;

    HMENU handle;
    std::optional<int> chosen;
};

// One at a time. It sees every window of its thread, those of the built library too.
class UiDriver : NonCopyable {
public:
    using Here = std::source_location;
    using Script = std::function<void(Dialog&)>;

    UiDriver();
    ~UiDriver();

    // A dialog or a sheet. It is cancelled if the script leaves it open.
    void ExpectDialog(Script script, Here here = Here::current());
    // A message box whose text holds `part`; "%s" and "%d" in it stand for anything.
    void ExpectMessage(const OString& part, int answer = IDOK, Here here = Here::current());
    // A message box for the script to look at and answer.
    void ExpectMessageBox(Script script, Here here = Here::current());
    // An open or save dialog. The path is entered, and overwriting agreed to; an empty one cancels. `before` may look
    // at the dialog or choose a filter. These dialogs start a thread, so the test needs SKIP_WITHOUT_THREADS.
    void ExpectFileDialog(const OString& path, Script before = {}, Here here = Here::current());
    void ExpectMenu(std::function<void(Menu&)> script, Here here = Here::current());
    // A menu in which the command is chosen.
    void ExpectMenu(int command, Here here = Here::current());

    // For a modeless window, which needs no expectation.
    Dialog Adopt(HWND window);

    // Delivers the messages that are waiting. Every action of a Dialog ends with this.
    static void Settle();
    // Lets timers run until the condition holds. Gives up, and fails the test, after many seconds.
    static bool WaitUntil(const std::function<bool()>& condition);

private:
    friend class Dialog;

    enum class Kind { kDialog, kMessageBox, kFileDialog, kMenu };
    struct Expectation {
        Kind kind;
        Here here;
        Script script;
        std::function<void(Menu&)> menuScript;
        bool optional = false;
    };

    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    static LRESULT CALLBACK OnMessageHandled(int code, WPARAM wParam, LPARAM lParam);
    static Kind GetKind(HWND window);
    static const char* GetName(Kind kind);
    void Observe(const CWPRETSTRUCT& message);
    void Serve(HWND window);
    void ServeMenu();
    std::optional<Expectation> Take(Kind kind, const OString& description);
    void EndScope();

    static inline UiDriver* current = nullptr;

    UINT_PTR timer;
    HHOOK hook;
    // The test's expectations, then those of each running script.
    std::deque<std::deque<Expectation>> scopes{1};
    HMENU waitingMenu = nullptr;
    HWND menuOwner = nullptr;
    std::optional<int> chosenCommand;
    int pageRefusals = 0;
    int surprises = 0;
};
