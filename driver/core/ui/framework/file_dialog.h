#pragma once

#include "core/library/array.h"
#include "core/library/handles.h"
#include "core/ui/framework/ui_text.h"

class UPage;

// The open and save dialogs. The last directory, name and filter are remembered for the user under the title.
class FileDialog : NonCopyable {
public:
    enum Mode { kOpen, kOpenMany, kSave };

    explicit FileDialog(UPage& page) : owner(page) {}

    // The kind of file, such as "Settings File".
    void SetTitle(const UText& text);
    // In place of the caption that is made from the title.
    void SetCaption(const UText& text);
    void SetInitialDirectory(const OString& directory) { initialDirectory = directory; }
    // Added to a name typed without one, such as "bmp"; without it the chosen filter's is.
    void SetDefaultExtension(const UText& text);
    // `pattern` holds masks separated by ";".
    void AddFilter(const UText& name, const OString& pattern);
    // Counted from 1. A remembered filter holds over the one that is set.
    u32 GetFilterIndex() const { return filterIndex; }
    void SetFilterIndex(u32 index) { filterIndex = index; }

    // True when a file was chosen.
    [[nodiscard]] bool Run(Mode mode);

    // Only the directory when several files were chosen.
    OString GetPath() const;
    StringArray GetPaths() const;
    OString GetFileTitle() const;
    // With its trailing backslash.
    OString GetDirectory() const;

private:
    OString GetSettingName(const char* suffix) const;
    bool Show(Mode mode, const OString& directory);

    UPage& owner;
    OString title;
    OString caption;
    OString initialDirectory;
    OString defaultExtension;
    std::wstring filters;  // Names and patterns, each ended by a NUL.
    u32 filterIndex = 1;
    std::wstring files;  // One path, or a directory and names; each ended by a NUL.
    size_t fileOffset = 0;
};
