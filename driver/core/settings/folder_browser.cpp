#include "core/settings/folder_browser.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "core/library/handles.h"
#include "core/library/platform.h"

namespace {

constexpr u32 kShellWithEditBox = MAKELONG(71, 4);
constexpr u32 kShellWithNewStyle = MAKELONG(0, 5);

using UniqueItemList = UniqueResource<ITEMIDLIST*, CoTaskMemFree>;

int CALLBACK BrowseFolderCallback(HWND dialog, UINT message, LPARAM parameter, LPARAM initialPath) {
    if (message == BFFM_INITIALIZED) {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, initialPath);
    } else if (message == BFFM_SELCHANGED) {
        wchar_t selected[MAX_PATH];
        if (SHGetPathFromIDListW(reinterpret_cast<const ITEMIDLIST*>(parameter), selected)) {
            SendMessageW(dialog, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(selected));
        }
    }
    return 0;
}

}  // namespace

u32 FolderBrowser::GetDialogFlags(u32 shellVersion) {
    u32 flags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    if (shellVersion >= kShellWithEditBox) flags |= BIF_EDITBOX;
    if (shellVersion >= kShellWithNewStyle) flags |= BIF_NEWDIALOGSTYLE;
    return flags;
}

int FolderBrowser::Run(HWND owner) {
    // The host may have chosen another threading model; its initialisation is then not ours to undo.
    const bool initialized = SUCCEEDED(CoInitialize(nullptr));
    const ScopeExit uninitialize([initialized] {
        if (initialized) CoUninitialize();
    });

    wchar_t folder[MAX_PATH];
    path.CopyTo(folder);
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    info.pszDisplayName = folder;
    info.lpszTitle = title.IsEmpty() ? nullptr : title.GetWide();
    info.ulFlags = GetDialogFlags(GetDllVersion("Shell32.dll"));
    // In a multithreaded apartment the shell refuses to show the new style.
    if (!initialized) info.ulFlags &= ~BIF_NEWDIALOGSTYLE;
    info.lpfn = BrowseFolderCallback;
    info.lParam = reinterpret_cast<LPARAM>(folder);

    const UniqueItemList chosen(SHBrowseForFolderW(&info));
    if (!chosen || !SHGetPathFromIDListW(chosen.Get(), folder)) return IDCANCEL;
    path = OString::FromField(folder);
    return IDOK;
}

u32 GetDllVersion(const OString& library) {
    const UniqueModule module(LoadLibraryW(GetSystemFilePath(library).GetWide()));
    const auto getVersion = GetFunction<HRESULT CALLBACK(DLLVERSIONINFO*)>(module.Get(), "DllGetVersion");
    DLLVERSIONINFO version = {sizeof version};
    if (!getVersion || FAILED(getVersion(&version))) return 0;
    return MAKELONG(version.dwMinorVersion, version.dwMajorVersion);
}
