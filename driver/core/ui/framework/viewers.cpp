// The programs with which a page shows help topics and documents.
#include "core/library/file.h"
#include "core/library/platform.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/framework/page.h"

namespace {

// The Windows directory is taken as the parent of the system directory: on a terminal server, an older application
// that asks for it is told of one of the user's own, which holds no programs.
void StartViewer(const OString& program, const OString& argument) {
    const OString directory = GetSystemFilePath(program).GetPathDirectory().GetPathDirectory();
    if (!directory.IsEmpty()) RunCommandLine(directory + '\\' + program, QuoteArgument(argument));
}

// Paths come from settings that others can write, so the shell must never run one.
bool MayOpenByAssociation(const OString& path) {
    static constexpr const char* kExtensions[] = {".txt", ".log", ".prn"};
    // A URL can end like a document, and the shell adds ".exe" to a name that it does not find.
    return std::ranges::any_of(kExtensions, [&](const char* extension) { return path.EndsWithNoCase(extension); }) &&
           OFile::Exists(path);
}

}  // namespace

void UPage::ShowHelp(const OString& topic) const {
    const OString helpFile = GetUiResources().GetHelpFile();
    StartViewer("hh.exe", topic.IsEmpty() ? helpFile : helpFile + "::" + topic);
}

void UPage::OpenDocument(const OString& path) {
    if (MayOpenByAssociation(path)) {
        const HINSTANCE result =
            ShellExecuteW(GetDesktopWindow(), L"open", path.GetWide(), nullptr, nullptr, SW_SHOWNORMAL);
        if (reinterpret_cast<INT_PTR>(result) != SE_ERR_NOASSOC) return;
    }
    StartViewer("notepad.exe", path);
}
