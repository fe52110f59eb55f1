// The programs that show help topics and documents.
#pragma once

#include "core/library/ostring.h"

// A program of Windows by its full path, and its quoted argument.
struct ViewerCommand {
    OString program;
    OString arguments;

    void Start() const;
};

// An empty topic is the help file's first page.
ViewerCommand GetHelpCommand(const OString& helpFile, const OString& topic);
ViewerCommand GetNotepadCommand(const OString& path);
// Whether the shell may open the file. Paths come from settings that others can write, so it must never run one.
bool MayOpenByAssociation(const OString& path);
