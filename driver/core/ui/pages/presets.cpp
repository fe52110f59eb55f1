#include "core/ui/pages/presets.h"

#include "core/model/media/preset_list.h"
#include "core/model/media/stock_list.h"
#include "core/ui/controls/list_box.h"
#include "core/ui/framework/page.h"
#include "resources/presets_ids.h"

namespace {

constexpr int kLongestName = 64;
constexpr int kLongestDescription = 4096;

// The second bearer of the first name that is borne twice; null when all names differ.
PresetItem* FindDuplicate(PresetList& presets) {
    std::unordered_map<std::wstring_view, PresetItem*> nextBearers;
    PresetItem* duplicate = nullptr;
    for (PresetItem* preset = presets.GetTail(); preset; preset = preset->GetPrev()) {
        if (PresetItem* next = std::exchange(nextBearers[preset->GetName().GetWideView()], preset)) duplicate = next;
    }
    return duplicate;
}

// Paper ids shift as stocks come and go, so the one in a preset may by now be another stock's. The name tells.
void RenewPaperId(DevModeRef& devMode, StockList& stocks) {
    DEVMODEW values = ReadPublicPart(devMode.Get());
    const OString name = OString::FromField(values.dmFormName);
    if (values.dmPaperSize <= DMPAPER_USER || name.IsEmpty()) return;
    const FormItem* holder = stocks.FindByPaperId(values.dmPaperSize);
    if (holder && holder->GetName().Left(CCHFORMNAME - 1) == name) return;

    const FormItem* named = stocks.FindByName(name);
    values.dmPaperSize = static_cast<short>(named ? named->GetPaperId() : DMPAPER_USER);
    WritePublicPart(devMode.Get(), values);
    // The user form stands in for a stock that is gone, with that stock's size and under its own name.
    if (!named) devMode.SetForm(*stocks.ResolveDevModeForm(devMode.Get()));
}

class PresetsDialog : public UPage {
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    bool Validate() override;
    void OnApply() override;
    const char* GetHelpTopic() const override { return "/base/Presets.html"; }

    void FillList();
    void ShowSelected();
    bool CanDelete() const;
    void Select(PresetItem* preset);
    void CopySelected();
    void DeleteSelected();
    void RenameSelected();
    void UpdateSelected();

    UListBox list;
    PresetList presets;
    PresetItem* selected = nullptr;  // Null unless exactly one is.
    bool selectionChanged = false;
};

void PresetsDialog::OnInitDialog() {
    list.Attach(this, IDC_PRESETS_LIST);
    LimitControlText(IDC_PRESETS_NAME, kLongestName);
    LimitControlText(IDC_PRESETS_DESCRIPTION, kLongestDescription);

    presets = driver->GetPresetList();
    selected = presets.FindMatching(devMode);
    // OK applies the selected preset, which must not undo what the user has changed since it was made.
    if (selected && selected->IsCurrentSettings()) UpdatePreset(*selected, devMode);
}

void PresetsDialog::UpdateControls(bool initial) {
    if (initial || list.NeedsFill()) FillList();
    if (std::exchange(selectionChanged, false) || initial) ShowSelected();
}

void PresetsDialog::FillList() {
    list.ResetContent();
    for (const PresetItem& preset : presets) list.AddStringWithData(preset.GetName(), &preset);
    if (selected) list.SelectItemData(selected);
}

void PresetsDialog::ShowSelected() {
    SetControlText(IDC_PRESETS_NAME, selected ? selected->GetName() : OString());
    SetControlText(IDC_PRESETS_DESCRIPTION, selected ? selected->GetDescription() : OString());
    EnableControl(IDC_PRESETS_COPY, selected != nullptr);
    EnableControl(IDC_PRESETS_DELETE, CanDelete());
    EnableControls({IDC_PRESETS_NAME_LABEL, IDC_PRESETS_NAME, IDC_PRESETS_DESCRIPTION_LABEL, IDC_PRESETS_DESCRIPTION,
                    IDC_PRESETS_UPDATE},
                   selected && !selected->IsBuiltIn());
}

bool PresetsDialog::CanDelete() const {
    const Array<int> rows = list.GetSelectedItems();
    return !rows.IsEmpty() &&
           std::ranges::none_of(rows, [&](int row) { return list.GetItemData<PresetItem*>(row)->IsBuiltIn(); });
}

bool PresetsDialog::OnCommand(const Command& command) {
    if (command.id == IDC_PRESETS_LIST && command.IsSelChange()) {
        Select(list.GetSelectedItemData<PresetItem*>());
        return kHandled;
    }
    if (command.IsUserUpdate() && selected) {
        if (command.id == IDC_PRESETS_NAME) RenameSelected();
        if (command.id == IDC_PRESETS_DESCRIPTION) selected->SetDescription(GetControlText(command.id));
    }
    if (!command.IsClick()) return kNotHandled;
    switch (command.id) {
        case IDC_PRESETS_COPY: CopySelected(); break;
        case IDC_PRESETS_DELETE: DeleteSelected(); break;
        case IDC_PRESETS_UPDATE: UpdateSelected(); break;
        default: return kNotHandled;
    }
    return kHandled;
}

void PresetsDialog::Select(PresetItem* preset) {
    selected = preset;
    selectionChanged = true;
}

void PresetsDialog::CopySelected() {
    if (!selected) return;
    auto copy = std::make_unique<PresetItem>(*selected);
    copy->SetRank(0);
    if (selected->IsCurrentSettings()) copy->SetDevMode(devMode.Get());
    if (selected->IsBuiltIn()) {
        copy->SetName(LoadString(IDS_NEW_PRESET));
        copy->SetDescription({});
        copy->SetFlags(copy->GetFlags() & ~(PresetItem::kCurrentSettings | PresetItem::kModelDefaults));
    }
    Select(presets.AddRenaming(std::move(copy), true));
    presets.Sort();
    list.MarkDirty();
}

void PresetsDialog::DeleteSelected() {
    for (const int row : list.GetSelectedItems()) {
        auto* preset = list.GetItemData<PresetItem*>(row);
        if (!preset->IsBuiltIn()) presets.Remove(preset);
    }
    Select(presets.GetDefault());
    list.MarkDirty();
    // The button is about to be disabled, and the keyboard would go dead with it.
    list.SetFocus();
}

void PresetsDialog::RenameSelected() {
    const OString name = GetControlText(IDC_PRESETS_NAME).TrimWhitespace();
    if (name.GetWideView() == selected->GetName().GetWideView()) return;
    selected->SetName(name);
    // An emptied name is about to be typed anew; its row stays where it is.
    if (!name.IsEmpty()) presets.Sort();
    FillList();
}

void PresetsDialog::UpdateSelected() {
    if (!selected) return;
    const OString question = FormatText(IDS_UPDATE_PRESET, selected->GetName());
    if (MessageBox(question, IDS_UPDATE_PRESET_CAPTION, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    UpdatePreset(*selected, devMode);
}

bool PresetsDialog::Validate() {
    for (PresetItem& preset : presets) {
        if (preset.GetName().IsEmpty()) preset.SetName(LoadString(IDS_NEW_PRESET));
    }
    while (PresetItem* duplicate = FindDuplicate(presets)) {
        OString proposal = duplicate->GetName();
        proposal.IncrementSuffix(true);
        const OString question = FormatText(IDS_DUPLICATE_PRESET, duplicate->GetName(), proposal);
        if (MessageBox(question, IDS_DUPLICATE_PRESET_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            selected = duplicate;
            RefreshControls(true);
            SetControlFocus(IDC_PRESETS_NAME);
            return false;
        }
        duplicate->SetName(proposal);
    }
    return true;
}

void PresetsDialog::OnApply() {
    if (selected) ApplyPreset(*driver, *selected);
    driver->SetPresetList(presets);
}

}  // namespace

PageDefinition GetPresetsDialog() { return {"*:PAGE_SETUP/^PRESETS", DialogProc<PresetsDialog>}; }

void UpdatePreset(PresetItem& preset, const DevModeRef& devMode) {
    preset.SetDevMode(devMode.Get());
    // Else it would pass for the preset that the document's settings came from.
    preset.GetDevMode().SetPresetNameCrc(preset.GetName());
}

void ApplyPreset(Driver& driver, const PresetItem& preset) {
    const DevModeRef source = preset.GetDevMode();
    if (!source) return;
    DevModeRef devMode(driver.GetDevMode());
    devMode.CopySettings(source);
    devMode.SetPresetNameCrc(preset.GetName());
    RenewPaperId(devMode, driver.GetStockList());
}
