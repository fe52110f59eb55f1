// The library's own module, the platform switch, and the starting of helper programs.
#pragma once

#include <optional>

#include "core/library/handles.h"
#include "core/library/ostring.h"

void SetModuleInstance(HINSTANCE instance);
HINSTANCE GetModuleInstance();
OString GetModulePath();
// Without a trailing backslash. The archives and the monitor library lie here.
OString GetModuleDirectory();

// The road is chosen by where the library lies, not by the Windows version: the spooler's driver directories have
// one-character names ("2", "3"), and any other directory means Windows 9x.
void SelectPlatform(const OString& moduleDirectory);
bool IsNtPlatform();
bool IsVersion3Directory();

// The full path of a file in the system directory or the Windows directory. Programs and libraries of the system
// are never named without one, so that no planted file runs in their place.
OString GetSystemFilePath(const OString& fileName);
OString GetWindowsFilePath(const OString& fileName);
// The system's wording of an error code, without a line end.
OString GetSystemErrorText(DWORD error);

// One argument of a command line, in double quotes and escaped by the Windows rules.
OString QuoteArgument(const OString& argument);

struct ProgramOptions {
    int show = SW_SHOWNORMAL;
};
// Starts a program by its full path, and gives its process; nothing when it could not be started. `arguments` is the
// rest of the command line, already quoted. The path goes to Windows apart from the command line, and quoted in it, so
// that no search and no blank in the path can start another program in its place.
std::optional<UniqueHandle> StartProcess(const OString& path, const OString& arguments,
                                         const ProgramOptions& options = {});
// The same, and never waits for the program.
bool RunCommandLine(const OString& path, const OString& arguments, const ProgramOptions& options = {});
