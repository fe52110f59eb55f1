#include "core/fontui/page/fonts_page.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/ui_resources.h"
#include "resources/common_ids.h"
#include "resources/fonts_ids.h"

namespace {

// In the order of the menu bar's sub-menus.
constexpr int kMenuButtonIds[] = {IDC_FONTS_FONT_MENU, IDC_FONTS_VIEW_MENU, IDC_FONTS_TOOLS_MENU};

enum ContextSubMenu { kWithoutSelection, kWithSelection };

struct ViewItem {
    int id;
    u32 view;
};
constexpr ViewItem kViewItems[] = {
    {IDM_FONTS_SHOW_RESIDENT, FontView::kResident},
    {IDM_FONTS_SHOW_DOWNLOADED, FontView::kDownloaded},
    {IDM_FONTS_SHOW_BAR_CODES, FontView::kBarCodes},
    {IDM_FONTS_SHOW_RFID, FontView::kRfid},
    {IDM_FONTS_SHOW_SUBSTITUTIONS, FontView::kSubstitutions},
    {IDM_FONTS_SHOW_OPTIONAL, FontView::kOptional},
    {IDM_FONTS_SHOW_ALIASES, FontView::kAliases},
};

struct ActionItem {
    int id;
    Action action;
    // Else the item keeps the state of the menu's template; the action still runs only where it is available.
    bool followsAction = true;
};
constexpr ActionItem kActionItems[] = {
    {IDM_FONTS_SETTINGS, Action::kFontSettings},
    {IDM_FONTS_INSTALLED_FEATURES, Action::kInstalledFeatures},
    {IDM_FONTS_DRIVER_SETTINGS, Action::kDriverSettings, false},
};

template <typename Item>
const Item* FindItem(std::span<const Item> items, int id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : &*found;
}

void RemoveUnofferedItems(UMenu& menu, const PrinterModel& model) {
    // Aliases come from settings files only; those that exist can be edited and deleted.
    menu.DeleteItem(IDM_FONTS_NEW_ALIAS);
    menu.DeleteItem(IDM_FONTS_SHOW_ALIASES);
    if (model.HasRfid()) return;
    menu.DeleteItem(IDM_FONTS_NEW_RFID);
    menu.DeleteItem(IDM_FONTS_SHOW_RFID);
}

}  // namespace

struct FontsPage::FontCommandItem {
    int id;
    bool (FontsPage::*isEnabled)() const;
    void (FontsPage::*run)();
};

std::span<const FontsPage::FontCommandItem> FontsPage::GetFontCommands() {
    static constexpr FontCommandItem kItems[] = {
        {IDM_FONTS_NEW_BAR_CODE, &FontsPage::CanChange, &FontsPage::AddBarCodeFont},
        {IDM_FONTS_NEW_RFID, &FontsPage::CanChange, &FontsPage::AddRfidFont},
        {IDM_FONTS_NEW_SUBSTITUTION, &FontsPage::CanChange, &FontsPage::AddSubstitution},
        {IDM_FONTS_NEW_ALIAS, &FontsPage::CanChange, &FontsPage::AddAlias},
        {IDM_FONTS_DOWNLOAD, &FontsPage::CanDownload, &FontsPage::DownloadFont},
        {IDM_FONTS_ADD_OPTIONAL, &FontsPage::CanAddPredefinedFont, &FontsPage::AddPredefinedFont},
        {IDM_FONTS_ADD_USER_DEFINED, &FontsPage::CanAddUserDefinedFont, &FontsPage::AddUserDefinedFont},
        {IDM_FONTS_PROPERTIES, &FontsPage::CanEdit, &FontsPage::EditSelection},
        {IDM_FONTS_DELETE, &FontsPage::CanDelete, &FontsPage::DeleteSelection},
        {IDM_FONTS_DOWNLOAD_ALL, &FontsPage::CanDownloadAll, &FontsPage::DownloadAll},
        {IDM_FONTS_MODEL_COMMAND, &FontsPage::CanRunModelCommand, &FontsPage::RunModelCommand},
    };
    return kItems;
}

void FontsPage::AttachMenus() {
    menuBar.Attach(GetUiResources().LoadMenu("*:FONTS/MENU"));
    contextMenu.Attach(GetUiResources().LoadMenu("*:FONTS/CONTEXT"));
    for (int i = 0; i < std::ssize(menuButtons); ++i) {
        menuButtons[i].Attach(this, kMenuButtonIds[i]);
        menuButtons[i].SetMenu(menuBar.GetSubMenu(i), UPopButton::Direction::kDown);
    }
}

void FontsPage::UpdateMenu(UMenu& menu) const {
    RemoveUnofferedItems(menu, GetPrinterModel());
    for (const FontCommandItem& item : GetFontCommands()) menu.EnableItem(item.id, (this->*item.isEnabled)());
    for (const ActionItem& item : kActionItems) {
        if (item.followsAction) menu.EnableItem(item.id, GetActionFlags(item.action) != 0);
    }
    for (const ViewItem& item : kViewItems) menu.CheckItem(item.id, viewType & item.view);
    menu.EnableItem(IDM_FONTS_SHOW_DOWNLOADED, GetPrinterModel().CanDownloadFonts());
    menu.SetItemText(IDM_FONTS_PROPERTIES, LoadString(IsRestricted() ? IDS_VIEW_COMMAND : IDS_EDIT_COMMAND));
}

void FontsPage::ShowContextMenu() {
    const int index = list.GetSelectedCount() > 0 ? kWithSelection : kWithoutSelection;
    if (UMenu* menu = contextMenu.GetSubMenu(index)) UpdateMenu(*menu);
    contextMenu.TrackContextMenu(window, index);
}

bool FontsPage::OnCommand(const Command& command) {
    // The refresh that OnSelectionChanged has posted. A command that is running ends with one anyway.
    if (command.id == IDC_FONTS_LIST) return command.ownWrite ? kNotHandled : kHandled;

    // A dialog or an action may delete records, so the list's notifications are ignored until the rows are new.
    const auto own = MarkOwnWrites();
    if (const auto* font = FindItem(GetFontCommands(), command.id)) {
        // A double click comes here too, whatever the state of the item.
        if (command.IsClick() && (this->*font->isEnabled)()) (this->*font->run)();
    } else if (const auto* toggle = FindItem<ViewItem>(kViewItems, command.id)) {
        viewType ^= toggle->view;
        Refresh();
    } else if (const auto* tool = FindItem<ActionItem>(kActionItems, command.id)) {
        ExecuteAction(tool->action);
        Refresh();
    } else {
        return kNotHandled;
    }
    return kHandled;
}

bool FontsPage::CanRunModelCommand() const { return CanChange() && driver->HasFontsPageCommand(); }

bool FontsPage::CanDownload() const { return CanChange() && GetPrinterModel().CanDownloadFonts(); }

bool FontsPage::CanDownloadAll() const {
    return CanChange() && std::ranges::any_of(rows, [](const FontRow& row) {
               return std::holds_alternative<DownloadedFont*>(row.record);
           });
}

bool FontsPage::CanAddPredefinedFont() const {
    const OptionalFontList& fonts = driver->GetOptionalFonts();
    return CanChange() && GetPrinterModel().AllowsPredefinedFonts() &&
           (fonts.IsEmpty() || fonts.GetSize() < CountPredefinedOptionalFonts());
}

bool FontsPage::CanAddUserDefinedFont() const { return CanChange() && GetPrinterModel().AllowsCustomFonts(); }

bool FontsPage::CanEdit() const {
    if (GetSelected<OptionalFont>()) return userFontPolicy.usesId || userFontPolicy.usesFileName;
    return GetSelected<BarCodeDataFont>() || GetSelected<RfidDataFont>() || GetSelected<FontMapping>();
}

bool FontsPage::CanDelete() const {
    const Array<FontRecord> selected = GetSelectedRecords();
    return CanChange() && !selected.IsEmpty() && std::ranges::none_of(selected, [](const FontRecord& record) {
               return std::holds_alternative<PrinterFontEntry>(record);
           });
}

int FontsPage::CountPredefinedOptionalFonts() const {
    if (!predefinedCount) {
        const PrinterModel& model = GetPrinterModel();
        int count = 0;
        for (const OString& provider : model.GetFontProviders()) count += model.GetFontOptionKeys(provider).GetSize();
        predefinedCount = count;
    }
    return *predefinedCount;
}
