#include "core/ui/pages/page_setup.h"

#include "core/library/platform.h"
#include "core/model/database/property_set.h"
#include "core/model/database/zip_archive.h"
#include "core/model/media/preset_list.h"
#include "core/model/media/stock_list.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/window_registry.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/pages/driver_options.h"
#include "core/ui/pages/label_preview.h"
#include "core/ui/pages/presets.h"
#include "core/ui/pages/stock_edit.h"
#include "core/ui/pages/user_commands.h"
#include "resources/common_ids.h"
#include "resources/page_setup_ids.h"
#include "resources/stock_edit_ids.h"

namespace {

class PageSetupPage : public UPage {
    void OnInitDialog() override;
    void OnDestroy() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override { presetCombo.MarkSelectionDirty(); }
    u32 GetChecksum() override;
    void OnApply() override;
    const char* GetHelpTopic() const override { return "/base/PageSetup.html"; }

    StockList& GetStocks() const { return driver->GetStockList(); }
    PresetList& GetPresets() const { return driver->GetPresetList(); }
    OString GetWindowKey() const { return driver->GetPrinterName() + kPreferencesWindow; }

    void ShowCopyright();
    void TurnToAboutPage() const;
    void ShowLayout();
    void FillStocks();
    void FillPresets();
    void MatchPreset(bool anew);
    void EnableButtons();

    bool OnClick(int id);
    void UseStock(FormItem* item);
    void NewStock();
    void EditStock();
    void DeleteStock();
    [[nodiscard]] bool AskForStock(FormItem& draft) const;
    void UseStockNamed(const OString& name);
    void ChoosePreset();
    void ManagePresets();
    void ShowAdvancedSheet() const;

    UComboBox stockCombo;
    UComboBox presetCombo;
    UButtonGroup orientation;
    LabelPreview preview;
    // Items of the Driver's lists. There always is a stock, for the user form cannot be deleted.
    FormItem* stock = nullptr;
    PresetItem* preset = nullptr;
    bool previewStale = false;
};

void PageSetupPage::OnInitDialog() {
    if (IsPropertySheetHost()) RegisterWindow(GetWindowKey(), GetParent(window));
    stockCombo.Attach(this, IDC_SETUP_STOCK);
    presetCombo.Attach(this, IDC_SETUP_PRESET);
    orientation.Attach(this,
                       {IDC_SETUP_PORTRAIT, IDC_SETUP_LANDSCAPE, IDC_SETUP_PORTRAIT_180, IDC_SETUP_LANDSCAPE_180});
    driver->AddBuiltInPresets();
    // The user form takes the document's size before the first checksum, so that this does not count as a change.
    GetStocks().ResolveDevModeForm(devMode.Get());
    preview.LoadSample(GetPrinterModel().GetArchive().GetEntryData("LabelSample.bmp"));
    ShowCopyright();
    if (IsNtPlatform() && driver->IsAboutPageDefault()) TurnToAboutPage();
}

void PageSetupPage::OnDestroy() {
    if (IsPropertySheetHost()) UnregisterWindow(GetWindowKey());
}

void PageSetupPage::ShowCopyright() {
    PropertySet oem;
    driver->InitOemPropertySet(oem);
    const OString copyright = oem.GetValue("Copyright");
    SetControlText(IDC_SETUP_COPYRIGHT, copyright);
    ShowControl(IDC_SETUP_COPYRIGHT, !copyright.IsEmpty());
    for (const int id : {IDC_SETUP_PRODUCT, IDC_SETUP_COPYRIGHT}) ExpandWindowTextMacros(GetDlgItem(id));
}

void PageSetupPage::TurnToAboutPage() const {
    const HWND parent = GetParent(window);
    const auto tabs = reinterpret_cast<HWND>(SendMessageW(parent, PSM_GETTABCONTROL, 0, 0));
    if (tabs) PostMessageW(parent, PSM_SETCURSEL, SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) - 1, 0);
}

void PageSetupPage::UpdateControls(bool initial) {
    modelPart->Validate(GetPrinterModel());
    if (initial || stockCombo.NeedsFill()) FillStocks();
    if (initial) {
        ShowLayout();
        FillPresets();
    }
    if (std::exchange(previewStale, false) || initial) {
        SetPictureImage(IDC_SETUP_PREVIEW, preview.Draw(GetDlgItem(IDC_SETUP_PREVIEW), devMode));
    }
    MatchPreset(initial || presetCombo.NeedsSelection());
    EnableButtons();
}

void PageSetupPage::ShowLayout() {
    EnableControl(IDC_SETUP_MIRROR, GetPrinterModel().CanMirror());
    EnableControl(IDC_SETUP_NEGATIVE, GetPrinterModel().CanInvert());
    SetControlCheck(IDC_SETUP_MIRROR, devMode.GetPageFlag1());
    SetControlCheck(IDC_SETUP_NEGATIVE, devMode.GetPageFlag2());
    orientation.SetChecked(devMode.GetOrientation());
}

void PageSetupPage::FillStocks() {
    StockList& stocks = GetStocks();
    stock = stocks.ResolveDevModeForm(devMode.Get());
    stockCombo.ResetContent();
    for (const FormItem* item = stocks.GetNextListed(nullptr); item; item = stocks.GetNextListed(item)) {
        const OString size = FormatLength(item->GetData().width) + " x " + FormatLength(item->GetData().length);
        stockCombo.AddStringWithData(item->GetName() + " (" + size + ')', item);
    }
    stockCombo.SelectItemData(stock);
}

void PageSetupPage::FillPresets() {
    presetCombo.ResetContent();
    for (const PresetItem& item : GetPresets()) presetCombo.AddStringWithData(item.GetName(), &item);
}

// A preset stays selected as long as the settings are its own; an empty choice stays empty until asked anew.
void PageSetupPage::MatchPreset(bool anew) {
    if (presetCombo.GetCurSel() >= 0) {
        anew = anew || !preset || preset->IsCurrentSettings() || !devMode.Matches(preset->GetDevMode());
    }
    if (!anew) return;
    preset = GetPresets().FindMatching(devMode);
    presetCombo.SelectItemData(preset);
}

void PageSetupPage::EnableButtons() {
    const bool managesStocks = IsPropertySheetHost() && !IsRestricted();
    EnableControl(IDC_SETUP_NEW_STOCK, managesStocks);
    EnableControl(IDC_SETUP_DELETE_STOCK, managesStocks && stock->IsEditable() && !stock->IsUserForm());
    EnableControl(IDC_SETUP_MANAGE_PRESETS, !IsRestricted());
    if (IsRestricted()) {
        SetControlText(IDC_SETUP_EDIT_STOCK, IsStockOpenToAll(*stock) ? IDS_EDIT_COMMAND : IDS_VIEW_COMMAND);
    }
}

bool PageSetupPage::OnCommand(const Command& command) {
    if (command.IsClick()) return OnClick(command.id);
    if (!command.IsSelChange()) return kNotHandled;
    switch (command.id) {
        case IDC_SETUP_STOCK: UseStock(stockCombo.GetSelectedItemData<FormItem*>()); break;
        case IDC_SETUP_PRESET: ChoosePreset(); break;
        default: return kNotHandled;
    }
    return kHandled;
}

bool PageSetupPage::OnClick(int id) {
    switch (id) {
        case IDC_SETUP_NEGATIVE: devMode.SetPageFlag2(IsControlChecked(id)); break;
        case IDC_SETUP_MIRROR: devMode.SetPageFlag1(IsControlChecked(id)); break;
        case IDC_SETUP_PORTRAIT:
        case IDC_SETUP_LANDSCAPE:
        case IDC_SETUP_PORTRAIT_180:
        case IDC_SETUP_LANDSCAPE_180: devMode.SetOrientation(orientation.GetChecked()); break;
        case IDC_SETUP_NEW_STOCK: NewStock(); break;
        case IDC_SETUP_EDIT_STOCK: EditStock(); break;
        case IDC_SETUP_DELETE_STOCK: DeleteStock(); break;
        case IDC_SETUP_MANAGE_PRESETS: ManagePresets(); break;
        case IDC_SETUP_ADVANCED: ShowAdvancedSheet(); break;
        default: return kNotHandled;
    }
    previewStale = true;
    return kHandled;
}

// Null stands for the user form.
void PageSetupPage::UseStock(FormItem* item) {
    stock = item ? item : GetStocks().FindByPaperId(DMPAPER_USER);
    devMode.SetForm(*stock);
    previewStale = true;
}

// After a change of the list. Paper ids go by name order and so shift, and of two namesakes only one is kept.
void PageSetupPage::UseStockNamed(const OString& name) {
    GetStocks().Normalize();
    UseStock(GetStocks().FindByName(name));
    stockCombo.MarkDirty();
}

bool PageSetupPage::AskForStock(FormItem& draft) const {
    if (!RunStockEditDialog(*this, draft)) return false;
    FormData& data = draft.GetData();
    const i64 room =
        i64{GetPrinterModel().GetMaximumStockWidth().GetMicrometres()} - data.leftMargin - data.rightMargin;
    data.width = std::max(std::min(data.width, SaturateToInt(room)), 0);
    return true;
}

void PageSetupPage::NewStock() {
    FormItem draft = *stock;
    draft.SetName(LoadString(IDS_NEW_STOCK));
    draft.GetData().flags = FormData::kEditable;
    if (!AskForStock(draft)) return;
    GetStocks().Append(std::make_unique<FormItem>(draft));
    UseStockNamed(draft.GetName());
}

void PageSetupPage::EditStock() {
    FormItem draft = *stock;
    if (!AskForStock(draft)) return;
    *stock = draft;
    UseStockNamed(draft.GetName());
}

void PageSetupPage::DeleteStock() {
    if (!Confirm(IDS_DELETE_STOCK, stockCombo.GetSelectedText())) return;
    const int row = stockCombo.GetCurSel();
    const auto* neighbour = stockCombo.GetItemData<FormItem*>(row + 1 < stockCombo.GetCount() ? row + 1 : row - 1);
    const OString name = neighbour ? neighbour->GetName() : OString();
    GetStocks().Remove(stock);
    UseStockNamed(name);
    // The button may be about to be disabled, and the keyboard would go dead with it.
    stockCombo.SetFocus();
}

void PageSetupPage::ChoosePreset() {
    // So that the user can come back to these settings.
    if (preset && preset->IsCurrentSettings()) UpdatePreset(*preset, devMode);
    preset = presetCombo.GetSelectedItemData<PresetItem*>();
    if (!preset) return;
    ApplyPreset(*driver, *preset);
    QuerySiblings(kRefreshSiblings, true);
}

void PageSetupPage::ManagePresets() {
    preset = nullptr;  // The dialog may replace the list's items.
    UserInterface::RunDialog(*driver, window, GetPresetsDialog());
    QuerySiblings(kRefreshSiblings, true);
}

void PageSetupPage::ShowAdvancedSheet() const {
    const PageDefinition pages[] = {GetUserCommandsPage(), GetDriverOptionsPage()};
    UserInterface::RunSheet(*driver, window, LoadString(IDS_ADVANCED_TITLE), pages);
}

u32 PageSetupPage::GetChecksum() { return GetPresets().GetHash(GetStocks().GetHash(UPage::GetChecksum())); }

void PageSetupPage::OnApply() {
    driver->StoreStock();
    driver->StorePresets();
    UPage::OnApply();
}

}  // namespace

PageDefinition GetPageSetupPage() { return {"*:PAGE_SETUP", DialogProc<PageSetupPage>}; }
