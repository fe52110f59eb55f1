#pragma once

#include "host/stand_ins/import_patch.h"
#include "support/ui_dialog.h"

// While it lives, programs and documents are noted instead of being started.
class StartedPrograms {
public:
    StartedPrograms() { current = this; }

    // Since the last call: the command lines, and "open PATH" for what went to the shell.
    Texts Take() { return std::exchange(started, {}); }

    bool shellKnowsTheType = true;

private:
    static BOOL WINAPI NoteProcess(const wchar_t*, wchar_t* commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*,
                                   BOOL, DWORD, void*, const wchar_t*, STARTUPINFOW*, PROCESS_INFORMATION*) {
        current->started.push_back(commandLine);
        return TRUE;
    }
    static INT_PTR WINAPI NoteDocument(HWND, const wchar_t* verb, const wchar_t* path, const wchar_t*, const wchar_t*,
                                       int) {
        constexpr INT_PTR kOpened = 33;
        current->started.push_back(OString(verb) + ' ' + path);
        return current->shellKnowsTheType ? kOpened : SE_ERR_NOASSOC;
    }

    static inline StartedPrograms* current = nullptr;

    Texts started;
    ImportPatch processes{GetModuleHandleW(nullptr), "CreateProcessW", reinterpret_cast<void*>(NoteProcess)};
    ImportPatch documents{GetModuleHandleW(nullptr), "ShellExecuteW", reinterpret_cast<void*>(NoteDocument)};
};
