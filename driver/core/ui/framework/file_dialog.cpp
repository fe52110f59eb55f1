#include "core/ui/framework/file_dialog.h"

#include "core/ui/framework/page.h"
#include "resources/common_ids.h"

namespace {

constexpr size_t kFileBufferLength = 5200;

DWORD GetDialogFlags(FileDialog::Mode mode) {
    constexpr DWORD kAlways = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (mode == FileDialog::kSave) return kAlways | OFN_NOREADONLYRETURN;
    return kAlways | OFN_FILEMUSTEXIST | (mode == FileDialog::kOpenMany ? OFN_EXPLORER | OFN_ALLOWMULTISELECT : 0);
}

}  // namespace

void FileDialog::SetTitle(const UText& text) { title = text.Resolve(owner); }

void FileDialog::SetCaption(const UText& text) { caption = text.Resolve(owner); }

void FileDialog::SetDefaultExtension(const UText& text) { defaultExtension = text.Resolve(owner); }

void FileDialog::AddFilter(const UText& name, const OString& pattern) {
    for (const OString& text : {name.Resolve(owner) + " (" + pattern + ")", pattern}) {
        filters.append(text.GetWideView()).push_back(L'\0');
    }
}

OString FileDialog::GetSettingName(const char* suffix) const { return "UserSettings:Last " + title + ' ' + suffix; }

bool FileDialog::Run(Mode mode) {
    const PrinterSettingsKey& settings = owner.GetSettings();
    // Two NULs stay beyond the dialog's reach, to end a list of names.
    files.assign(kFileBufferLength + 2, L'\0');
    settings.GetString(GetSettingName("Name")).CopyTo(std::span(files.data(), kFileBufferLength));
    filterIndex = settings.GetDword(GetSettingName("Filter"), filterIndex);

    const OString directory =
        initialDirectory.IsEmpty() ? settings.GetString(GetSettingName("Path")) : initialDirectory;
    if (!Show(mode, directory) || GetPath().StartsWith("*")) return false;

    settings.SetString(GetSettingName("Path"), GetDirectory());
    settings.SetString(GetSettingName("Name"), GetFileTitle());
    settings.SetDword(GetSettingName("Filter"), filterIndex);
    return true;
}

bool FileDialog::Show(Mode mode, const OString& directory) {
    const OString shownCaption =
        caption.IsEmpty() ? owner.FormatText(mode == kSave ? IDS_SAVE_CAPTION : IDS_OPEN_CAPTION, title) : caption;
    OPENFILENAMEW request{};
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    request.hwndOwner = owner.GetWindow();
    request.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
    request.nFilterIndex = filterIndex;
    request.lpstrFile = files.data();
    request.nMaxFile = kFileBufferLength;
    request.lpstrInitialDir = directory.GetWide();
    request.lpstrTitle = shownCaption.GetWide();
    request.Flags = GetDialogFlags(mode);
    // Even an empty one makes the dialog add the filter's extension to a name without one.
    request.lpstrDefExt = defaultExtension.GetWide();
    if (!(mode == kSave ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request))) return false;

    filterIndex = request.nFilterIndex;
    fileOffset = std::min<size_t>(request.nFileOffset, kFileBufferLength);
    return true;
}

OString FileDialog::GetPath() const { return files.c_str(); }

OString FileDialog::GetFileTitle() const { return files.c_str() + fileOffset; }

OString FileDialog::GetDirectory() const {
    const OString directory(files.c_str(), static_cast<int>(fileOffset));
    return directory.IsEmpty() || directory.EndsWith("\\") ? directory : directory + '\\';
}

StringArray FileDialog::GetPaths() const {
    StringArray paths;
    // The names of a list lie behind the NUL that ends its directory.
    if (fileOffset <= GetPath().GetWideView().size()) {
        paths.Add(GetPath());
        return paths;
    }
    for (const wchar_t* name = &files[fileOffset]; *name; name += std::wstring_view(name).size() + 1) {
        paths.Add(GetDirectory() + name);
    }
    return paths;
}
