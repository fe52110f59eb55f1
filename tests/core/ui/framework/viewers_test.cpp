/*
 * Checks which programs start, and with which command line, when help is asked for or a document
 * is opened. StartedPrograms collects the starts, and the tests compare what Take returns with
 * lines built by MakeCommand. Opening a document is expected to go to the shell or to Notepad,
 * depending on the path, and to fall back from one to the other.
 */
#include "core/library/platform.h"
#include "core/printer/resources/ui_resources.h"
#include "sample_page.h"
#include "support/started_programs.h"

namespace {

class Viewers : public SamplePageTest {
protected:
    // Puts quotes around program and argument separately. The directory must end in a backslash,
    // as none is added here.
    OString MakeCommand(const char* program, const OString& argument) const {
        return "\"" + windows + program + "\" \"" + argument + '"';
    }
    Texts Open(const OString& path) {
        UPage::OpenDocument(path);
        return programs.Take();
    }

    // Read while the fixture is built, before a test can patch GetWindowsDirectoryW, so it keeps
    // the real directory.
    const OString windows = GetWindowsFilePath("");
    const TempDirectory folder;
    StartedPrograms programs;
};

TEST_F(Viewers, HelpOpensOnceByButtonOrKeyEvenOnADisabledPage) {
    const Texts help{MakeCommand("hh.exe", GetDriver().GetUiResources().GetHelpFile() + "::/Sample.html")};
    const auto askForHelp = [&](Dialog& dialog) {
        SendMessageW(dialog.GetWindow(), WM_COMMAND, IDHELP, 0);
        EXPECT_EQ(programs.Take(), help);
        // The members left out, among them the context id and the mouse position, become zero.
        HELPINFO request{sizeof request, HELPINFO_WINDOW, IDC_COPIES, dialog.GetItem(IDC_COPIES)};
        SendMessageW(dialog.GetItem(IDC_COPIES), WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
        EXPECT_EQ(programs.Take(), help);
    };
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        // Damages the model code in the driver's own DEVMODE, which disables the page. Nothing
        // undoes it within the loop, so the undamaged case has to come first.
        if (disabled) const_cast<DevModeTrailer*>(FindDevModeTrailer(GetDriver().GetDevMode()))->modelCode[0] = '?';
        RunPage(kFirstPage, askForHelp);
        RunDialog(kSampleDialog, askForHelp);
    }
}

TEST_F(Viewers, TheShellGetsOnlyDocumentsThatExistAndNotepadTheRest) {
    // "a.LOG" shows that the case of the extension does not matter.
    for (const char* name : {"a b.txt", "a.LOG", "a.prn"}) {
        const OString path = folder.Write(name, "");
        EXPECT_EQ(Open(path), Texts{"open " + path});
    }
    // The last extension decides, so "b.txt.bat" is no text. "b.log" has a fitting extension but
    // was never written.
    for (const OString& path : {folder.Write("b.exe", ""), folder.Write("b.txt.bat", ""), folder.Write("b.log.exe", ""),
                                folder.Write("b", ""), folder.PathOf("b.log"), OString("http://example.com/a.txt"),
                                OString("/p C:\\a.log")}) {
        EXPECT_EQ(Open(path), Texts{MakeCommand("notepad.exe", path)});
    }

    programs.shellKnowsTheType = false;
    // The loop above wrote "a.prn", so the shell is tried first; once it fails, Notepad follows,
    // and both starts are recorded.
    const OString path = folder.PathOf("a.prn");
    EXPECT_EQ(Open(path), (Texts{"open " + path, MakeCommand("notepad.exe", path)}));
}

UINT WINAPI NameTheUsersOwnDirectory(wchar_t* buffer, UINT size) {
    // Like the function it replaces, it returns the length without the terminating zero; lstrcpynW
    // copies at most size - 1 characters.
    return lstrlenW(lstrcpynW(buffer, L"C:\\Users\\Pat\\Windows", size));
}

TEST_F(Viewers, AreFoundOnATerminalServer) {
    const ImportPatch terminalServer(GetModuleHandleW(nullptr), "GetWindowsDirectoryW",
                                     reinterpret_cast<void*>(NameTheUsersOwnDirectory));
    // Proves that the patch works. Without it the next check would pass with the ordinary
    // directory.
    ASSERT_NE(GetWindowsFilePath(""), windows);
    EXPECT_EQ(Open("C:\\a"), Texts{MakeCommand("notepad.exe", "C:\\a")});
}

}  // namespace
