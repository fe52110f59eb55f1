#include "core/ui/pages/logging.h"

#include "core/settings/folder_browser.h"
#include "core/settings/printer_settings.h"
#include "core/ui/controls/edit.h"
#include "core/ui/controls/list_box.h"
#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/page.h"
#include "core/ui/pages/log_paths.h"
#include "resources/logging_ids.h"

namespace {

constexpr char kNotInPaths[] = "\"/*?<>|";
constexpr u16 kPollTimer = 1;
constexpr u32 kPollMilliseconds = 1000;

// The options that both dialogs have.
class LoggingPage : public UPage {
protected:
    void OnInitDialog() override {
        logFileEdit.Attach(this, IDC_LOGGING_LOG_FILE);
        logFileEdit.SetRejectedChars(kNotInPaths);
        directoryEdit.Attach(this, IDC_LOGGING_DIRECTORY);
        directoryEdit.SetRejectedChars(kNotInPaths);
        options.Attach(settings);
        const OString directory = GetDefaultLogDirectory(driver->GetPrinterName());
        if (options.GetLogDirectory().IsEmpty()) options.SetLogDirectory(directory);
        if (options.GetLogFile().IsEmpty()) options.SetLogFile(directory + "\\Log.txt");

        SetControlCheck(IDC_LOGGING_KEEP_LOG, options.GetLogging());
        SetControlCheck(IDC_LOGGING_RECORD, options.GetPrintCodeRecording());
        SetControlCheck(IDC_LOGGING_OVERWRITE, options.GetOverwriteLogFiles());
        SetControlText(IDC_LOGGING_LOG_FILE, options.GetLogFile());
        SetControlText(IDC_LOGGING_DIRECTORY, options.GetLogDirectory());
        if (IsRestricted()) EnableAllControls(false);
    }

    void UpdateControls(bool) override {
        if (IsRestricted()) return;
        EnableControls({IDC_LOGGING_LOG_FILE_LABEL, IDC_LOGGING_LOG_FILE, IDC_LOGGING_LOG_HINT, IDC_LOGGING_BROWSE_LOG},
                       options.GetLogging());
        EnableControls({IDC_LOGGING_OVERWRITE, IDC_LOGGING_DIRECTORY_LABEL, IDC_LOGGING_DIRECTORY,
                        IDC_LOGGING_RECORDING_HINT, IDC_LOGGING_BROWSE_DIRECTORY},
                       options.GetPrintCodeRecording());
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsClick()) return kNotHandled;
        switch (command.id) {
            case IDC_LOGGING_KEEP_LOG: options.SetLogging(IsControlChecked(command.id)); return kHandled;
            case IDC_LOGGING_RECORD: options.SetPrintCodeRecording(IsControlChecked(command.id)); return kHandled;
            case IDC_LOGGING_OVERWRITE: options.SetOverwriteLogFiles(IsControlChecked(command.id)); return kHandled;
            default: return kNotHandled;
        }
    }

    void OnApply() override {
        if (!IsRestricted()) options.Save();
    }

    const char* GetHelpTopic() const override { return "/base/Logging.html"; }

    UEdit logFileEdit;
    UEdit directoryEdit;
    PrinterSettings options;
};

// The paths are another computer's, so they are only shown.
class RemoteLoggingPage : public LoggingPage {};

// Adds the editing of the paths, and commands that act on the files at once.
class LocalLoggingPage : public LoggingPage {
    void OnInitDialog() override {
        LoggingPage::OnInitDialog();
        fileList.Attach(this, IDC_LOGGING_FILES);
        // Even a restricted user may look at the files.
        EnableControls({IDC_LOGGING_LOG_GROUP, IDC_LOGGING_RECORDING_GROUP, IDC_LOGGING_FILES}, true);
        RefreshFiles();
        SetTimer(kPollTimer, kPollMilliseconds);
    }

    void OnTimer(u32) override {
        RefreshFiles();
        RefreshControls(false);
    }

    void UpdateControls(bool initial) override {
        LoggingPage::UpdateControls(initial);
        const bool mayChange = !IsRestricted();
        const bool logExists = OFile::Exists(logFileEdit.GetText());
        EnableControl(IDC_LOGGING_OPEN_LOG, logExists && (mayChange || options.GetLogging()));
        EnableControl(IDC_LOGGING_DELETE_LOG, logExists && mayChange);

        const int selected = fileList.GetSelectedItems().GetSize();
        EnableControl(IDC_LOGGING_OPEN_FILES, mayChange ? selected > 0 : selected == 1);
        EnableControl(IDC_LOGGING_SEND_FILES, selected > 0);
        EnableControl(IDC_LOGGING_DELETE_FILES, selected > 0 && mayChange);
        EnableControl(IDC_LOGGING_DELETE_ALL, !listed.names.IsEmpty() && mayChange);
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_LOGGING_LOG_FILE:
                if (command.IsKillFocus()) TakeLogFile();
                return command.IsKillFocus() || command.IsUserUpdate() ? kHandled : kNotHandled;
            case IDC_LOGGING_DIRECTORY:
                if (command.IsUserUpdate()) RefreshFiles();
                if (command.IsKillFocus()) TakeDirectory();
                return command.IsKillFocus() || command.IsUserUpdate() ? kHandled : kNotHandled;
            case IDC_LOGGING_FILES:
                if (command.code == LBN_DBLCLK) OpenSelectedFiles();
                return command.code == LBN_DBLCLK || command.IsSelChange() ? kHandled : kNotHandled;
            default: return command.IsClick() ? OnButton(command) : kNotHandled;
        }
    }

    bool OnButton(const Command& command) {
        switch (command.id) {
            case IDC_LOGGING_BROWSE_LOG: BrowseForLogFile(); break;
            case IDC_LOGGING_OPEN_LOG: OpenDocument(TakeLogFile()); break;
            case IDC_LOGGING_DELETE_LOG: OFile::Delete(TakeLogFile()); break;
            case IDC_LOGGING_BROWSE_DIRECTORY: BrowseForDirectory(); break;
            case IDC_LOGGING_OPEN_FILES: OpenSelectedFiles(); break;
            case IDC_LOGGING_SEND_FILES: SendSelectedFiles(); break;
            case IDC_LOGGING_DELETE_FILES: DeleteFiles(fileList.GetSelectedStrings()); break;
            case IDC_LOGGING_DELETE_ALL: DeleteFiles(listed.names); break;
            case IDC_LOGGING_RECORD: ReloadFiles(); [[fallthrough]];
            default: return LoggingPage::OnCommand(command);
        }
        return kHandled;
    }

    void OnApply() override {
        // Enter applies without leaving the field.
        TakeLogFile();
        TakeDirectory();
        LoggingPage::OnApply();
    }

    OString GetTypedDirectory() const { return TrimDirectory(directoryEdit.GetText()); }

    // The buttons call it too, for their mnemonics press them without leaving the field.
    OString TakeLogFile() {
        SetLogFile(RemoveStrayColons(logFileEdit.GetText()));
        return options.GetLogFile();
    }

    void TakeDirectory() { SetDirectory(RemoveStrayColons(GetTypedDirectory())); }

    void SetLogFile(const OString& path) {
        options.SetLogFile(path);
        logFileEdit.SetText(path);
    }

    void SetDirectory(const OString& path) {
        options.SetLogDirectory(path);
        directoryEdit.SetText(path);
        ReloadFiles();
    }

    void BrowseForLogFile() {
        FileDialog dialog(*this);
        dialog.SetTitle(IDS_LOG_FILE);
        dialog.AddFilter(IDS_FILTER_LOG_FILES, "*.txt;*.log");
        if (dialog.Run(FileDialog::kSave)) SetLogFile(dialog.GetPath());
    }

    void BrowseForDirectory() {
        FolderBrowser browser;
        browser.path = GetTypedDirectory();
        if (browser.Run(window) == IDOK) SetDirectory(browser.path);
    }

    // After a change of the options.
    void ReloadFiles() {
        RefreshFiles();
        if (!options.GetLogging()) fileList.ClearSelection();
    }

    void RefreshFiles() {
        const std::optional<RecordedJobs> found = RecordedJobs::Find(GetTypedDirectory());
        // While a path is being typed, most of it names no directory.
        if (!found && directoryEdit.HasFocus()) return;
        const RecordedJobs previous = std::exchange(listed, found.value_or(RecordedJobs()));
        if (listed.names == previous.names) return;

        const StringArray selected = fileList.GetSelectedStrings();
        const int topIndex = fileList.GetTopIndex();
        fileList.ResetContent();
        fileList.AddStrings(listed.names);
        fileList.SelectStrings(selected);
        fileList.SetTopIndex(topIndex);
    }

    // A copy, because the timer may change the list while a command is at work.
    StringArray GetSelectedPaths() const {
        StringArray paths;
        for (const OString& name : fileList.GetSelectedStrings()) paths.Add(listed.GetPath(name));
        return paths;
    }

    void OpenSelectedFiles() const {
        for (const OString& path : GetSelectedPaths()) OpenDocument(path);
    }

    void SendSelectedFiles() const {
        for (const OString& path : GetSelectedPaths()) driver->SendFileToPrinter(path);
    }

    void DeleteFiles(const StringArray& names) {
        for (const OString& name : names) OFile::Delete(listed.GetPath(name));
        RefreshFiles();
    }

    UListBox fileList;
    RecordedJobs listed;  // The commands act on these, whatever has been typed since.
};

}  // namespace

PageDefinition GetLocalLoggingPage() { return {"*:TOOLS/^LOGGING", DialogProc<LocalLoggingPage>}; }

PageDefinition GetRemoteLoggingPage() { return {"*:TOOLS/^LOGGING_REMOTE", DialogProc<RemoteLoggingPage>}; }
