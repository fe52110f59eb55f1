/*
 * Tests the life of pages in property sheets and dialogs: validation, applying and cancelling,
 * refreshing, and destruction at awkward moments. A test passes a function that acts as the user
 * while the sheet or dialog is open, and checks the result after it has closed. The sample page
 * records its calls in a static event list shared by its instances, so that list shows which
 * handlers ran and in what order. Instance counters tell apart first fills and later refreshes,
 * and a static count of living pages shows when an object is really deleted.
 */
#include "core/library/file.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/edit.h"
#include "core/ui/framework/sheet_builder.h"
#include "sample_page.h"

namespace {

using Page = SamplePageTest;

TEST_F(Page, TheApplyButtonFollowsTheChanges) {
    const int result = RunPage(kFirstPage, [&](Dialog& sheet) {
        EXPECT_FALSE(sheet.CanApply());
        sheet.Type(IDC_COPIES, "5");
        EXPECT_TRUE(sheet.CanApply());
        // Typing the original value again takes the change back: the button depends on whether the
        // settings differ, not on whether something was typed.
        sheet.Type(IDC_COPIES, "1");
        EXPECT_FALSE(sheet.CanApply());

        sheet.Check(IDC_MIRROR);
        sheet.Type(IDC_COPIES, "7");
        sheet.Apply();
        EXPECT_FALSE(sheet.CanApply());
        EXPECT_EQ(GetDriver().GetDevModeSnapshot()->dmCopies, 7);
        // Apply has made the checked state the new starting point, so unchecking counts as a
        // change even though it restores the very first state. OK then applies once more, which
        // gives the second "apply" event.
        sheet.Check(IDC_MIRROR, false);
        EXPECT_TRUE(sheet.CanApply());
        sheet.Ok();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(SamplePage::events, (Texts{"init", "apply", "apply", "destroy"}));
}

TEST_F(Page, AnInvalidPageCanOnlyBeCancelled) {
    const int result = RunSheet({kFirstPage, kSecondPage}, [&](Dialog& sheet) {
        sheet.Type(IDC_COPIES, "13");
        // Changing the page, Apply and OK each validate, so each attempt shows the message once.
        // The second page is never created, and the events hold a single "init".
        for (int i = 0; i < 3; ++i) ui.ExpectMessage("Not thirteen.");
        EXPECT_FALSE(sheet.TryOpenPage("Second"));
        EXPECT_FALSE(sheet.TryApply());
        EXPECT_FALSE(sheet.TryOk());
        sheet.Cancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(SamplePage::events, (Texts{"init", "reset", "destroy"}));
}

TEST_F(Page, ADialogValidatesOkAndMayRefuseCancel) {
    const int result = RunDialog(kSampleDialog, [&](Dialog& dialog) {
        dialog.Type(IDC_COPIES, "13");
        ui.ExpectMessageBox([](Dialog& box) { EXPECT_EQ(box.GetCaption(), "Sample"); });
        EXPECT_FALSE(dialog.TryOk());
        SamplePage::Of(dialog.GetWindow()).cancellable = false;
        dialog.Cancel();
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Type(IDC_COPIES, "12");
        dialog.Ok();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetDevMode().GetCopies(), 12);
    // The single "apply" belongs to the accepted 12; the refused OK has applied nothing.
    EXPECT_EQ(SamplePage::events, (Texts{"init", "apply", "destroy"}));
}

TEST_F(Page, ACancelledDialogLeavesTheDevModeAsItWasAndReturnsItsLoan) {
    static constexpr SharedName<int> kLent{"Lent"};
    const std::string before = ToText(GetDevMode().GetBytes());
    RunPage(kFirstPage, [&](Dialog& sheet) {
        SamplePage& page = SamplePage::Of(sheet.GetPage());
        // The record is lent by reference and stays in this scope for as long as the page can open
        // the dialog.
        int record = 0;
        page.onRun = [&] { page.DoModal(kSampleDialog.templateName, kSampleDialog.procedure, kLent, record); };

        // Cancel has to come first: it is checked against the untouched bytes, which OK then
        // changes for good.
        for (const int button : {IDCANCEL, IDOK}) {
            ui.ExpectDialog([&](Dialog& dialog) {
                EXPECT_EQ(SamplePage::Of(dialog.GetWindow()).Borrow(kLent), &record);
                dialog.Type(IDC_COPIES, "9");
                dialog.Check(IDC_MIRROR);
                dialog.Click(button);
            });
            sheet.Click(IDC_RUN);
            // Comparing two conditions covers both rounds: the bytes are unchanged exactly when
            // the dialog was cancelled.
            EXPECT_EQ(ToText(GetDevMode().GetBytes()) == before, button == IDCANCEL);
            EXPECT_EQ(sheet.IsChecked(IDC_MIRROR), button == IDOK);
            EXPECT_EQ(sheet.CanApply(), button == IDOK);
            // The loan ends with DoModal, so the page itself finds nothing under the name
            // afterwards.
            EXPECT_EQ(page.Borrow(kLent), nullptr);
        }
    });
}

TEST_F(Page, ItsOwnWritesChangeNothingAndCauseNoSecondRefresh) {
    // 1000 micrometres are 0.0394 inches and are shown as 0.04, which read back would be 1016. The
    // value must therefore still be 1000 after the page has filled its field.
    GetDevMode().GetModelPart()->advancedLength = 1000;
    WithPage([&](Dialog& dialog, SamplePage& page) {
        EXPECT_EQ(dialog.GetText(IDC_LENGTH), "0.04 in");
        EXPECT_EQ(GetDevMode().GetModelPart()->advancedLength, 1000);
        EXPECT_EQ(page.initialRefreshes, 1);
        EXPECT_EQ(page.refreshes, 0);

        dialog.Type(IDC_LENGTH, "2.54 cm");
        // The text stays as typed while the field has the focus and is converted to the page's
        // unit only on leaving it. Typing and leaving together cause one refresh.
        EXPECT_EQ(dialog.GetText(IDC_LENGTH), "2.54 cm");
        dialog.LeaveField();
        EXPECT_EQ(dialog.GetText(IDC_LENGTH), "1.00 in");
        EXPECT_EQ(page.refreshes, 1);

        page.SetControlInt(IDC_COPIES, 44);
        EXPECT_EQ(GetDevMode().GetCopies(), 1);
    });
}

TEST_F(Page, AFieldThatGetsTheFocusIsSelectedWhole) {
    WithPage([&](Dialog& dialog, SamplePage&) {
        SetFocus(dialog.GetItem(IDC_LENGTH));
        // EM_GETSEL returns the start in the low word and the end in the high word, so this
        // expects a selection from 0 to the end of the text.
        EXPECT_EQ(SendMessageW(dialog.GetItem(IDC_LENGTH), EM_GETSEL, 0, 0),
                  MAKELONG(0, dialog.GetText(IDC_LENGTH).GetLength()));
    });
}

TEST_F(Page, SiblingsAreRefreshedAndNotified) {
    RunSheet({kFirstPage, kSecondPage}, [&](Dialog& sheet) {
        const SamplePage& first = SamplePage::Of(sheet.GetPage());
        // The second page has to be opened before it can take part, since a sheet creates a page
        // when it is first shown.
        sheet.OpenPage("Second");
        const SamplePage& second = SamplePage::Of(sheet.GetPage());
        // The count is taken after the switch, so that only the refresh requested below is
        // measured.
        const int refreshes = first.refreshes;

        second.QuerySiblings(kRefreshSiblings, 0);
        EXPECT_EQ(first.refreshes, refreshes + 1);
        second.QuerySiblings(kRefillSiblings);
        UserInterface::RefillPages(sheet.GetWindow());
        // The three fills are the one at creation, the one asked for by the sibling and the one
        // from RefillPages.
        EXPECT_EQ(first.initialRefreshes, 3);
        second.NotifySiblings(42);
        EXPECT_EQ(SamplePage::events, (Texts{"init", "init", "sibling 42", "sibling 42"}));
    });
}

TEST_F(Page, EscapeInAMultiLineEditLeavesThePageInItsSheet) {
    RunPage(kFirstPage, [&](Dialog& sheet) {
        PostMessageW(sheet.GetPage(), WM_CLOSE, 0, 0);  // As the edit does.
        ui.Settle();
        SendMessageW(sheet.GetPage(), WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(IsWindowVisible(sheet.GetPage()));
        // The events are checked while the sheet is still open, so they contain no "destroy" yet.
        EXPECT_EQ(SamplePage::events, (Texts{"init", "close"}));
    });
}

TEST_F(Page, WithTheDevModeOfAnotherModelNoPageCodeRuns) {
    // Altering one character of the model code makes the DEVMODE look like that of another model.
    const_cast<DevModeTrailer*>(FindDevModeTrailer(GetDriver().GetDevMode()))->modelCode[0] = '?';
    RunSheet({kFirstPage, kSecondPage}, [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector<int>());
        sheet.OpenPage("Second");
        // A refill must not wake the page either: the event list stays empty to the end, without
        // even an "init".
        SamplePage::Of(sheet.GetPage()).QuerySiblings(kRefillSiblings);
        EXPECT_FALSE(sheet.TryOk());
    });
    // Even OK counts as cancelled here, because the dialog has no settings that it could accept.
    EXPECT_EQ(RunDialog(kSampleDialog, [](Dialog& dialog) { dialog.Ok(); }), IDCANCEL);
    EXPECT_EQ(SamplePage::events, Texts());
}

TEST_F(Page, StaysDisabledForARestrictedUser) {
    for (const bool restricted : {false, true}) {
        CloseDriver();
        if (restricted) RestrictUser();
        WithPage([&](Dialog& dialog, SamplePage& page) {
            page.DisableIfRestricted();
            // The refill follows the disabling on purpose: filling the controls again must not
            // enable them for a restricted user.
            page.QuerySiblings(kRefillSiblings);
            EXPECT_EQ(dialog.GetEnabledControls().empty(), restricted);
            // These three buttons stay usable in both rounds. The list of enabled controls can be
            // empty all the same, so it does not include them.
            EXPECT_TRUE(dialog.IsEnabled(IDOK) && dialog.IsEnabled(IDCANCEL) && dialog.IsEnabled(IDHELP));
        });
    }
}

TEST_F(Page, GetsNoNotificationFromTheWrappersThatDieWithIt) {
    struct Owner : SamplePage {
        // The wrapper is a member of the derived page, so it dies before the base class that would
        // receive its notifications.
        Owner() { edit.emplace(); }
        ~Owner() override {
            commands.clear();
            // Changing the text makes an edit notify its parent. By now the page is being
            // destroyed, so neither this nor the removal of the wrapper may add a command. The
            // list belongs to the base class and is still valid in this destructor.
            edit->SetText("last words");
            edit.reset();
            EXPECT_TRUE(commands.empty());
        }
        void OnInitDialog() override { edit->Attach(this, IDC_COPIES); }
        std::optional<UEdit> edit;
    };
    RunDialog({kSampleDialog.templateName, DialogProc<Owner>}, [](Dialog& dialog) { dialog.Type(IDC_COPIES, "2"); });
}

TEST_F(Page, AModelessDialogMayDestroyItselfInAHandler) {
    WithPage([&](Dialog&, SamplePage& page) {
        const HWND window = page.CreateModelessDialog("*:PANEL", DialogProc<SamplePage>);
        SamplePage& panel = SamplePage::Of(window);
        EXPECT_EQ(&panel.GetDriver(), &GetDriver());
        panel.SetTimer(1, 1);
        // A tick shows that the timer's messages reach the panel while the dialog around it is
        // running.
        ui.WaitUntil([&] { return panel.ticks > 0; });

        panel.onRun = [&] {
            DestroyWindow(window);
            // The handler is still running inside the panel, so its object must outlive its
            // window: the page and the panel make two. It is deleted once the message has been
            // handled, which leaves one, and the panel reference must not be used after that.
            EXPECT_EQ(SamplePage::living, 2);
        };
        SendMessageW(window, WM_COMMAND, IDC_RUN, 0);
        EXPECT_EQ(SamplePage::living, 1);
    });
}

TEST_F(Page, AMissingTemplateShowsNothingAndCountsAsCancelled) {
    const PageDefinition missing{"*:MISSING", DialogProc<SamplePage>};
    const UPage page(GetDriver(), nullptr);
    EXPECT_EQ(page.DoModal(missing.templateName, missing.procedure), IDCANCEL);
    EXPECT_EQ(page.CreateModelessDialog(missing.templateName, missing.procedure), nullptr);
    EXPECT_EQ(UserInterface::RunDialog(GetDriver(), nullptr, missing), std::nullopt);
    // One missing template fails the whole sheet, although its first page exists.
    EXPECT_FALSE(UserInterface::RunSheet(GetDriver(), nullptr, "Title", std::vector{kFirstPage, missing}));
}

TEST_F(Page, ASheetOpensOnItsStartPage) {
    SheetBuilder builder(GetDriver(), "Pallets");
    for (const PageDefinition& page : {kFirstPage, kSecondPage}) builder.AddPage(page.templateName, page.procedure);
    // Pages count from 0, so 1 is the second page added.
    builder.SetStartPage(1);
    builder.AddFlags(PSH_PROPTITLE);
    ui.ExpectDialog([](Dialog& sheet) {
        // PSH_PROPTITLE makes the system add words of its own to the title. They depend on the
        // language, so only the title within the caption is checked.
        EXPECT_TRUE(sheet.GetCaption().Matches("*Pallets*") && sheet.GetCaption() != "Pallets");
        EXPECT_EQ(sheet.GetPageTitles(), (Texts{"First", "Second"}));
        EXPECT_EQ(sheet.GetPageTitle(), "Second");
    });
    // The script above presses no button, and closing the sheet in that way counts as Cancel.
    EXPECT_EQ(builder.Run(nullptr), IDCANCEL);
}

TEST_F(Page, ExpandsTextMacros) {
    const UPage page(GetDriver(), nullptr);
    const OString last = OString::FromInt(GetDriver().GetCopyrightLastYear());
    const std::pair<OString, OString> cases[] = {
        {"a {C=2001-2005} b", L"a \u00A9 2001-2005 b"},
        {"{c=2003-2003}", L"\u00A9 2003"},
        {"{C=1999}", L"\u00A9 1999-" + last},
        {"X{R}Y{t}{?}{}Z", L"X\u00AEY\u2122Z"},
        {"{R} {T", L"\u00AE {T"},
        {"plain {R", "plain {R"},
    };
    for (const auto& [source, expanded] : cases) {
        OString text = source;
        // The return value tells whether the text was changed, so it is false only for the last
        // case.
        EXPECT_EQ(page.ExpandTextMacros(text), source != expanded);
        EXPECT_EQ(text, expanded);
    }
}

TEST_F(Page, NamesCharacterSetsAndSystemErrors) {
    const UPage page(GetDriver(), nullptr);
    EXPECT_EQ(page.GetCharsetName(ANSI_CHARSET), "Western");
    EXPECT_EQ(page.GetCharsetName(SYMBOL_CHARSET), "");
    ui.ExpectMessage("C:\\a.txt%s" + GetSystemErrorText(ERROR_DISK_FULL));
    page.ShowSystemError("C:\\a.txt", ERROR_DISK_FULL);
}

}  // namespace
