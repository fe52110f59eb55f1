// The status monitor's window, which always reports a printer that is ready.
#pragma once

#include <string_view>

// Obeys a command line that begins with "open", "show", "hide" or "close". "open" returns when the window is closed.
void RunStatusWindowCommand(std::wstring_view commandLine, bool startVisible);
