#include "core/ui/framework/viewers.h"

#include "core/library/file.h"
#include "core/library/platform.h"

void ViewerCommand::Start() const { StartProgram(program, arguments); }

ViewerCommand GetHelpCommand(const OString& helpFile, const OString& topic) {
    return {GetWindowsFilePath("hh.exe"), QuoteArgument(topic.IsEmpty() ? helpFile : helpFile + "::" + topic)};
}

ViewerCommand GetNotepadCommand(const OString& path) {
    return {GetWindowsFilePath("notepad.exe"), QuoteArgument(path)};
}

bool MayOpenByAssociation(const OString& path) {
    static constexpr const char* kExtensions[] = {".txt", ".log", ".prn"};
    // A URL can end like a document, and the shell adds ".exe" to a name that it does not find.
    return std::ranges::any_of(kExtensions, [&](const char* extension) { return path.EndsWithNoCase(extension); }) &&
           OFile::Exists(path);
}
