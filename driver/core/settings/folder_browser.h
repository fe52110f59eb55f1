// The shell's dialog for choosing a folder.
#pragma once

#include "core/library/ostring.h"

struct FolderBrowser {
    // IDOK, with the path replaced, when a folder was chosen; else IDCANCEL.
    int Run(HWND owner);
    // The BIF_ flags for a version of the shell library.
    static u32 GetDialogFlags(u32 shellVersion);

    OString path;  // Selected when the dialog opens.
    OString title;
};

// Major << 16 | minor of a library in the system directory; 0 when it does not tell.
u32 GetDllVersion(const OString& library);
