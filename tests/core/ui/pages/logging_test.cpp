#include "core/ui/pages/logging.h"

#include "core/settings/printer_settings.h"
#include "core/ui/pages/log_paths.h"
#include "host/stand_ins/stand_ins.h"
#include "resources/logging_ids.h"
#include "support/page_fixture.h"

namespace {

TEST(LogPaths, AreMadeFitForTheFileSystem) {
    // Only the last part of a shared printer's name is used, as its backslashes would make further
    // directories.
    EXPECT_EQ(GetDefaultLogDirectory("\\\\server\\Dock 4"), "C:\\Log Files\\Dock 4");
    // Angle brackets become round ones; the other forbidden characters become hyphens.
    EXPECT_EQ(GetDefaultLogDirectory("a/b*c?d\"e|f:g<h>"), "C:\\Log Files\\a-b-c-d-e-f-g(h)");
    EXPECT_EQ(TrimDirectory(" C:\\Jobs\\\\ \t"), "C:\\Jobs");
    // The backslash of a drive's root stays, because "C:" alone means the current directory on
    // that drive.
    EXPECT_EQ(TrimDirectory("C:\\ "), "C:\\");
    // Only the colon after the drive letter is kept.
    EXPECT_EQ(RemoveStrayColons("C:\\a:b:"), "C:\\ab");
}

class Logging : public PageTest {
protected:
    ~Logging() override { CloseDriver(); }

    void Run(Script script) { RunDialog(GetLocalLoggingPage(), std::move(script)); }

    // Everything on, with a log and two recorded jobs.
    void StartLogging() {
        directory.Write("a.prn", "first");
        directory.Write("b.prn", "second");
        // A directory with the ending of a recorded job: the list of files must leave it out.
        CreateDirectoryW(directory.PathOf("folder.prn").GetWide(), nullptr);
        // Settings are written before the dialog opens, as it takes its first state from them.
        PrinterSettings stored(GetSettings());
        stored.SetLogging(true);
        stored.SetPrintCodeRecording(true);
        stored.SetLogDirectory(directory.GetPath());
        stored.SetLogFile(directory.Write("Log.txt", "entry"));
        ASSERT_TRUE(stored.Save());
    }

    OString GetStored(const OString& name) { return GetSettings().GetString("Settings:Logging/" + name); }
    bool IsOn(const OString& name) { return GetSettings().GetBool("Settings:Logging/" + name, false); }
    bool Exists(const OString& name) const { return OFile::Exists(directory.PathOf(name)); }

    StandIns standIns;
    TempDirectory directory;
};

TEST_F(Logging, StoresTheOptionsOnlyOnOk) {
    const auto edit = [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_LOGGING_LOG_FILE), "C:\\Log Files\\" + GetPrinter().GetName() + "\\Log.txt");
        // With both options off, only their check boxes and the file list are enabled. The paths
        // open up as the boxes are checked, so the fields can be filled only after the loop below.
        EXPECT_EQ(dialog.GetEnabledControls(),
                  (std::vector{IDC_LOGGING_KEEP_LOG, IDC_LOGGING_RECORD, IDC_LOGGING_FILES}));
        for (const int id : {IDC_LOGGING_KEEP_LOG, IDC_LOGGING_RECORD, IDC_LOGGING_OVERWRITE}) dialog.Check(id);
        // Characters that a path cannot hold are dropped from typed text, not replaced as in the
        // default directory.
        dialog.Fill(IDC_LOGGING_LOG_FILE, "C:\\j*o?b:s.log");
        EXPECT_EQ(dialog.GetText(IDC_LOGGING_LOG_FILE), "C:\\jobs.log");
        dialog.Fill(IDC_LOGGING_DIRECTORY, "C:\\Jo:bs\\");
        EXPECT_EQ(dialog.GetText(IDC_LOGGING_DIRECTORY), "C:\\Jobs");
    };
    Run(edit);
    EXPECT_FALSE(IsOn("Logging"));
    EXPECT_EQ(GetStored("Directory"), "");

    Run([&](Dialog& dialog) {
        edit(dialog);
        dialog.Ok();
    });
    EXPECT_TRUE(IsOn("Logging") && IsOn("Print Code Recording") && IsOn("Overwrite Files"));
    EXPECT_EQ(GetStored("Log File"), "C:\\jobs.log");
    EXPECT_EQ(GetStored("Directory"), "C:\\Jobs");
}

TEST_F(Logging, EnterTakesThePathThatIsBeingTyped) {
    StartLogging();
    for (const auto& [id, name] : {std::pair(IDC_LOGGING_DIRECTORY, "Directory"), {IDC_LOGGING_LOG_FILE, "Log File"}}) {
        Run([&](Dialog& dialog) {
            // The pasted text has not been corrected yet, as the field still has the focus.
            // Sending the command directly leaves the focus there, as the Enter key does, so OK
            // itself must take the text and drop the colon.
            dialog.Paste(id, "C:\\Ne:w");
            SendMessageW(dialog.GetWindow(), WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(GetStored(name), "C:\\New");
    }
}

TEST_F(Logging, AMnemonicDeletesTheLogThatIsShown) {
    StartLogging();
    Run([&](Dialog& dialog) {
        // The stored log is still Log.txt. The command must act on the path in the field, though
        // the field was never left.
        dialog.Paste(IDC_LOGGING_LOG_FILE, directory.Write("Old.txt", "entry"));
        SendMessageW(dialog.GetWindow(), WM_COMMAND, IDC_LOGGING_DELETE_LOG, 0);
    });
    EXPECT_FALSE(Exists("Old.txt"));
    EXPECT_TRUE(Exists("Log.txt"));
}

TEST_F(Logging, SendsAndDeletesFiles) {
    StartLogging();
    Run([&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_LOGGING_FILES), (Texts{"a.prn", "b.prn"}));
        EXPECT_FALSE(dialog.IsEnabled(IDC_LOGGING_SEND_FILES));
        dialog.SelectIndexes(IDC_LOGGING_FILES, {0, 1});
        dialog.Screenshot("Logging in use");
        // Each selected file becomes a job of its own, in the order of the list; the data of both
        // together is "firstsecond".
        dialog.Click(IDC_LOGGING_SEND_FILES);
        dialog.Select(IDC_LOGGING_FILES, "a.prn");
        dialog.Click(IDC_LOGGING_DELETE_FILES);
        EXPECT_EQ(dialog.GetItems(IDC_LOGGING_FILES), Texts{"b.prn"});
        dialog.Click(IDC_LOGGING_DELETE_ALL);
        EXPECT_FALSE(dialog.IsEnabled(IDC_LOGGING_DELETE_ALL));
        // Deleting all files means the recorded jobs only. The log in the same directory stays
        // until its own button is used.
        EXPECT_TRUE(Exists("Log.txt"));
        dialog.Click(IDC_LOGGING_DELETE_LOG);
        EXPECT_FALSE(dialog.IsEnabled(IDC_LOGGING_OPEN_LOG));
    });
    EXPECT_EQ(standIns.rendering.GetSentData(), "firstsecond");
    EXPECT_EQ(standIns.rendering.jobs.at(1).name, "b.prn");
    EXPECT_FALSE(Exists("a.prn") || Exists("b.prn") || Exists("Log.txt"));
}

TEST_F(Logging, TheListFollowsTheDirectory) {
    StartLogging();
    const TempDirectory other;
    other.Write("b.prn", "other second");
    other.Write("c.prn", "other third");
    Run([&](Dialog& dialog) {
        dialog.Select(IDC_LOGGING_FILES, "b.prn");
        MoveFileW(directory.PathOf("a.prn").GetWide(), directory.PathOf("c.prn").GetWide());
        // Nobody touches the dialog here: it notices the renamed file itself, after a delay, and
        // keeps b.prn selected.
        UiDriver::WaitUntil([&] { return dialog.GetItems(IDC_LOGGING_FILES) == Texts{"b.prn", "c.prn"}; });
        EXPECT_EQ(dialog.GetSelectedItems(IDC_LOGGING_FILES), Texts{"b.prn"});

        dialog.Paste(IDC_LOGGING_DIRECTORY, other.GetPath() + "\\");
        // The click has to take the new directory first. The selection carries over by name, so
        // b.prn is sent from there and not from the old directory.
        dialog.Click(IDC_LOGGING_SEND_FILES);
        EXPECT_EQ(standIns.rendering.GetSentData(), "other second");

        dialog.Paste(IDC_LOGGING_DIRECTORY, other.PathOf("missing"));
        // Typing alone leaves the list as it was. Only leaving the field reads the directory, and
        // a missing one gives an empty list.
        EXPECT_EQ(dialog.GetItems(IDC_LOGGING_FILES).size(), 2);
        dialog.LeaveField();
        EXPECT_EQ(dialog.GetItems(IDC_LOGGING_FILES), Texts());
    });
}

TEST_F(Logging, BrowsesForThePaths) {
    SKIP_WITHOUT_THREADS();
    StartLogging();
    Run([&](Dialog& dialog) {
        ui.ExpectFileDialog(directory.PathOf("new.log"));
        dialog.Click(IDC_LOGGING_BROWSE_LOG);
        // The chosen log does not exist yet, so there is nothing to open.
        EXPECT_FALSE(dialog.IsEnabled(IDC_LOGGING_OPEN_LOG));

        // The browser starts at the typed folder, and gives its name as the file system spells it.
        dialog.Paste(IDC_LOGGING_DIRECTORY, directory.PathOf("FOLDER.PRN"));
        ui.ExpectDialog(&Dialog::Ok);
        dialog.Click(IDC_LOGGING_BROWSE_DIRECTORY);
        dialog.Ok();
    });
    EXPECT_EQ(GetStored("Log File"), directory.PathOf("new.log"));
    EXPECT_EQ(GetStored("Directory"), directory.PathOf("folder.prn"));
}

TEST_F(Logging, ARestrictedUserCanOnlyOpenAndSend) {
    StartLogging();
    RestrictUser();
    Run([](Dialog& dialog) {
        dialog.Select(IDC_LOGGING_FILES, "a.prn");
        // A timer message makes the dialog go through its periodic work, which must not enable
        // anything the user may not use.
        SendMessageW(dialog.GetWindow(), WM_TIMER, 1, 0);
        EXPECT_EQ(dialog.GetEnabledControls(), (std::vector{IDC_LOGGING_OPEN_LOG, IDC_LOGGING_FILES,
                                                            IDC_LOGGING_OPEN_FILES, IDC_LOGGING_SEND_FILES}));
    });
    RunDialog(GetRemoteLoggingPage(),
              [](Dialog& dialog) { EXPECT_EQ(dialog.GetEnabledControls(), std::vector<int>()); });
}

TEST_F(Logging, AnotherComputersPrinterHasOnlyTheOptions) {
    UsePrinter(RemoteOptionsFor("server"));
    ui.ExpectDialog([](Dialog& dialog) {
        EXPECT_FALSE(dialog.Has(IDC_LOGGING_FILES));
        dialog.Check(IDC_LOGGING_RECORD);
        dialog.Check(IDC_LOGGING_OVERWRITE);
        dialog.Screenshot("Logging remote");
        dialog.Ok();
    });
    GetDriver().ExecuteAction({}, Action::kLogging);
    EXPECT_TRUE(IsOn("Print Code Recording") && IsOn("Overwrite Files") && !IsOn("Logging"));
    // The directory was never entered: OK stores the default one made from the printer's name.
    EXPECT_EQ(GetStored("Directory"), "C:\\Log Files\\" + GetPrinter().GetName());
}

}  // namespace
