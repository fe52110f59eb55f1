// The dialog for where a font lies in the printer, and under which ID and name.
#include "core/fontui/download/font_storage.h"

#include "core/fontui/font_dialogs.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/font_storage_ids.h"

namespace {

constexpr int kMaxTextLength = sizeof(FontInfo::fileId) - 1;

// What the user types is checked at once, but shown in its normal form only when the field is left.
class FontStoragePage : public UPage {
    void OnInitDialog() override {
        font = Borrow(kSharedStoredFont);
        location = font->info.location;
        id = font->GetFileId();
        fileName = font->GetFileName();
        path = font->GetFilePath();
        policy = font->userFont ? driver->GetUserFontPolicy(font->type) : driver->GetDownloadFontPolicy(font->type);

        FillLocations();
        EnableControls({IDC_STORAGE_ID_LABEL, IDC_STORAGE_ID}, policy.usesId || policy.idIsFixed);
        SetControlReadOnly(IDC_STORAGE_ID, policy.idIsFixed);
        EnableControls({IDC_STORAGE_NAME_LABEL, IDC_STORAGE_NAME}, policy.usesFileName);
        LimitControlText(IDC_STORAGE_ID, kMaxTextLength);
        LimitControlText(IDC_STORAGE_NAME, kMaxTextLength);
        Revalidate();
        SetControlText(IDC_STORAGE_ID, id);
        SetControlText(IDC_STORAGE_NAME, fileName);
        DisableIfRestricted();
    }

    void UpdateControls(bool) override {
        SetControlText(IDC_STORAGE_PATH, path);
        EnableControls({IDC_STORAGE_PATH_LABEL, IDC_STORAGE_PATH}, policy.usesFileName && !path.IsEmpty());
        EnableControl(IDOK, valid);
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_STORAGE_ID) return OnFieldCommand(command, id);
        if (command.id == IDC_STORAGE_NAME) return OnFieldCommand(command, fileName);
        if (command.id != IDC_STORAGE_LOCATION || !command.IsSelChange()) return kNotHandled;
        location = locationList.GetSelectedItemData();
        Revalidate();
        return kHandled;
    }

    bool Validate() override { return valid; }

    void OnApply() override {
        if (IsRestricted()) return;
        if (HasLocation()) font->info.location = location;
        if (policy.usesId) font->SetFileId(id);
        if (policy.usesFileName) {
            font->SetFileName(fileName);
            font->SetFilePath(path);
        }
    }

    const char* GetHelpTopic() const override { return "/base/Fonts_Download_Location.html"; }

    bool HasLocation() const { return !font->userFont || !policy.modules.IsEmpty(); }

    void FillLocations() {
        locationList.Attach(this, IDC_STORAGE_LOCATION);
        EnableControls({IDC_STORAGE_LOCATION_LABEL, IDC_STORAGE_LOCATION}, HasLocation());
        FillModuleList(locationList, policy.modules);
        if (!locationList.SelectItemData(location)) locationList.SetCurSel(0);
        location = locationList.GetSelectedItemData();
    }

    bool OnFieldCommand(const Command& command, OString& text) {
        if (command.IsUserUpdate()) {
            text = GetControlText(command.id);
            Revalidate();
        } else if (command.IsKillFocus()) {
            SetControlText(command.id, text);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    void Revalidate() {
        FontCheckRecord check{.type = font->type, .location = location};
        if (policy.usesId) check.id = id;
        if (policy.usesFileName) check.fileName = fileName;
        valid = font->userFont ? driver->ValidateUserFont(check) : driver->ValidateDownloadFont(check);
        if (!valid) {
            ClearString(path);
            return;
        }
        if (policy.usesId) id = check.id;
        if (policy.usesFileName) {
            fileName = check.fileName;
            path = check.path;
        }
    }

    UComboBox locationList;
    DownloadedFont* font = nullptr;
    FontPolicy policy;
    u32 location = 0;  // 0 when no module is listed.
    OString id;
    OString fileName;
    OString path;
    bool valid = false;
};

}  // namespace

void FillModuleList(UComboBox& list, const StorageModules& modules) {
    list.ResetContent();
    for (const StorageModule& module : modules) list.AddStringWithData(module.name, module.code);
}

bool RunFontStorageDialog(const UPage& parent, DownloadedFont& font) {
    return parent.DoModal("*:FONTS/^DOWNLOAD/STORAGE", DialogProc<FontStoragePage>, kSharedStoredFont, font) == IDOK;
}
