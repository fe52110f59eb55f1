// A page that edits the copies, a length and the mirror flag of the DEVMODE, and tells the test what it goes through.
#pragma once

#include "core/ui/framework/page.h"
#include "sample_ids.h"
#include "support/page_fixture.h"

class SamplePage : public UPage {
public:
    static constexpr int kUnluckyCopies = 13;

    // Reads the page pointer from the dialog's DWLP_USER slot. The cast checks nothing, so the
    // window must be one whose slot already holds a SamplePage.
    static SamplePage& Of(HWND window) { return *reinterpret_cast<SamplePage*>(GetWindowLongPtrW(window, DWLP_USER)); }
    SamplePage() { ++living; }
    ~SamplePage() override { --living; }

    using UPage::Borrow;
    using UPage::DisableIfRestricted;
    using UPage::NotifySiblings;
    using UPage::QuerySiblings;
    using UPage::SetTimer;

    // The constructor and destructor keep this balance, and SamplePageTest expects 0 at its end,
    // so a page that is not deleted fails the test.
    static inline int living = 0;
    // Of all sample pages.
    static inline Texts events;
    // Set it before IDC_RUN is clicked: calling an empty std::function throws.
    std::function<void()> onRun;
    std::vector<Command> commands;
    int refreshes = 0;
    int initialRefreshes = 0;
    int ticks = 0;
    int drawnItem = 0;
    bool cancellable = true;

private:
    void OnInitDialog() override {
        events.push_back("init");
        // UpdateControls writes this control too, so the text lasts only until its next call.
        SetControlText(IDC_LENGTH, "written too early");
    }

    void UpdateControls(bool initial) override {
        ++(initial ? initialRefreshes : refreshes);
        // Copies are written on the first update alone; a later refresh leaves the field as it is,
        // while length and mirror are written again.
        if (initial) SetControlInt(IDC_COPIES, devMode.GetCopies());
        SetControlLength(IDC_LENGTH, modelPart->advancedLength);
        SetControlCheck(IDC_MIRROR, devMode.GetPageFlag1());
        EnableControl(IDC_RUN, true);
    }

    bool OnCommand(const Command& command) override {
        // Recorded before any decision, so tests also see the commands that the page does not
        // handle.
        commands.push_back(command);
        if (command.id == IDC_COPIES && command.IsUserChange()) {
            devMode.SetCopies(GetControlInt(IDC_COPIES));
        } else if (command.id == IDC_LENGTH && command.IsUserUpdate()) {
            modelPart->advancedLength = GetControlLength(IDC_LENGTH);
            // The length is stored and yet reported as not handled, unlike copies and mirror.
            return kNotHandled;
        } else if (command.id == IDC_MIRROR) {
            devMode.SetPageFlag1(IsControlChecked(IDC_MIRROR));
        } else if (command.id == IDC_RUN) {
            onRun();
        } else if (command.id != IDC_LENGTH || !(command.IsKillFocus() || command.ownWrite)) {
            // Reached by ids without a branch, by a copies command that is no user change, and by
            // a length command that is neither a lost focus nor the page's own write.
            return kNotHandled;
        }
        return kHandled;
    }

    bool Validate() override {
        // 13 copies show the message and return false; 12 pass silently.
        if (devMode.GetCopies() == kUnluckyCopies) ShowError("Not thirteen.");
        return devMode.GetCopies() != kUnluckyCopies;
    }
    void OnApply() override {
        // Noted before the base class runs, so "apply" precedes whatever events that call causes.
        events.push_back("apply");
        UPage::OnApply();
    }
    bool OnDrawItem(DRAWITEMSTRUCT* item) override {
        drawnItem = item->CtlID;
        return true;
    }
    bool CanCancel() override { return cancellable; }
    void OnReset() override { events.push_back("reset"); }
    void OnClose() override { events.push_back("close"); }
    void OnDestroy() override { events.push_back("destroy"); }
    void OnTimer(u32) override { ++ticks; }
    // A notification with the value 5 is recorded as "sibling 5".
    void OnSiblingNotify(u32 lParam) override { events.push_back("sibling " + OString::FromInt(lParam)); }
    const char* GetHelpTopic() const override { return "/Sample.html"; }
};

inline const PageDefinition kFirstPage{"*:FIRST", DialogProc<SamplePage>};
inline const PageDefinition kSecondPage{"*:SECOND", DialogProc<SamplePage>};
inline const PageDefinition kSampleDialog{"*:FIRST/^DIALOG", DialogProc<SamplePage>};

class SamplePageTest : public PageTest {
protected:
    // The list is static and outlives the pages, so each test has to start by emptying it.
    SamplePageTest() { SamplePage::events.clear(); }
    ~SamplePageTest() override { EXPECT_EQ(SamplePage::living, 0); }

    void WithPage(const std::function<void(Dialog&, SamplePage&)>& script, Here here = Here::current()) {
        RunDialog(
            kSampleDialog, [&](Dialog& dialog) { script(dialog, SamplePage::Of(dialog.GetWindow())); }, here);
    }
};
