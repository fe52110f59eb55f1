/*
 * Lets the user put the printer model's encodings in order of preference, choose whether the
 * character set or that order selects the code page, and open a dialog on a single encoding. While
 * the page is open the list control itself holds the edited order and a field holds the selection
 * logic; both reach the settings only in OnApply. The move commands and the properties dialog act
 * on the selected row, and the context menu is enabled by the same function that computes a move.
 * A restricted user can look at everything but stores only the column widths.
 */
#include "core/fontui/settings/encoding.h"

#include "core/fontui/settings/encoding_description.h"
#include "core/fontui/settings/encoding_properties.h"
#include "core/model/printer_model.h"
#include "core/model/text_helpers.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/drag_list.h"
#include "core/ui/controls/menu.h"
#include "core/ui/framework/page.h"
#include "resources/common_ids.h"
#include "resources/encoding_ids.h"
#include "resources/font_details_ids.h"

namespace {

// The rendering part reads the first two.
constexpr const char* kOrderKey = "Settings:Fonts/Encoding";
constexpr const char* kSelectLogicKey = "Settings:Fonts/Code Page Select Logic";
constexpr const char* kColumnWidthsKey = "UserSettings:Font Encoding/Column Widths";

// The number is what goes into the settings under kSelectLogicKey, so existing values must keep
// their meaning.
constexpr u32 kSelectByCharacterSet = 0;
constexpr u32 kSelectByOrder = 1;
constexpr u32 kNameWidth = 80;
constexpr u32 kDescriptionWidth = 200;

constexpr int kMoveCommands[] = {IDM_ENCODING_TO_TOP, IDM_ENCODING_UP, IDM_ENCODING_DOWN, IDM_ENCODING_TO_BOTTOM};

// The page keeps the default checksum: its edits do not enable Apply, but are stored whenever the sheet applies.
class EncodingPage : public UPage {
    void OnInitDialog() override;
    // The buttons follow the field, so RestoreDefaults changes only selectLogic and leaves the
    // buttons to this method.
    void UpdateControls(bool) override { logicButtons.SetCheckedValue(selectLogic); }
    bool OnCommand(const Command& command) override;
    bool OnNotify(int id, UINT code, NMHDR* header) override;
    void OnApply() override;
    const char* GetHelpTopic() const override { return "/base/Encoding.html"; }

    const StringArray& GetModelOrder() const { return GetPrinterModel().GetEncodings(); }
    void SetUpList();
    void LoadOrder();
    void StoreOrder();
    void ShowOrder(const StringArray& names);
    void RestoreDefaults();
    // Where a command takes the selected row; -1 when it cannot move that way.
    int GetMoveTarget(int command) const;
    void MoveSelectedRow(int command);
    void ShowContextMenu();
    void ShowProperties();

    UDragList list;
    UValueButtonGroup logicButtons;
    UMenu contextMenu;
    u32 selectLogic = kSelectByCharacterSet;
    StringArray storedOrder;  // The model's when none is stored.
    // Set by RestoreDefaults and cleared by StoreOrder, which may then delete the stored order
    // instead of writing one.
    bool restored = false;
};

void EncodingPage::OnInitDialog() {
    // Comes first because LoadOrder fills the list through ShowOrder, which needs the control
    // attached and its columns in place.
    SetUpList();
    contextMenu.Attach(GetUiResources().LoadMenu("*:FONTS/ENCODING/CONTEXT"));
    logicButtons.Attach(
        this, {{IDC_ENCODING_BY_CHARACTER_SET, kSelectByCharacterSet}, {IDC_ENCODING_BY_ORDER, kSelectByOrder}});
    LoadOrder();
    selectLogic = settings.GetBinaryDword(kSelectLogicKey, kSelectByCharacterSet);

    // A restricted user may still scroll the list and look at the properties.
    list.AllowDragging(!IsRestricted());
    logicButtons.Enable(!IsRestricted());
    EnableControl(IDC_ENCODING_RESTORE, !IsRestricted());
}

void EncodingPage::SetUpList() {
    list.Attach(this, IDC_ENCODING_LIST);
    list.AddColumn(LoadString(IDS_FONT_CODE_PAGE_LABEL).TrimRight(":"));
    list.AddColumn(IDS_DESCRIPTION);
    list.SetFullRowSelect();
    list.LoadColumnWidths(settings, kColumnWidthsKey, {kNameWidth, kDescriptionWidth});
}

void EncodingPage::LoadOrder() {
    settings.GetStringList(kOrderKey, storedOrder);
    // With nothing stored, the model's order becomes the base of comparison, so applying an
    // untouched page writes no order.
    if (storedOrder.IsEmpty()) storedOrder = GetModelOrder();

    StringArray names = storedOrder;
    // The stored order may come from a different set of encodings. With "1252, 999, 437" stored
    // and a model that has 437, 850 and 1252, the unknown 999 goes, 1252 stays ahead of 437, and
    // 850 is added. storedOrder keeps the unmerged names, so StoreOrder sees a difference and
    // writes the merged order even if no row was moved.
    KeepListedItems(names, GetModelOrder(), /*caseSensitive=*/false);
    AddMissingItems(names, GetModelOrder(), /*caseSensitive=*/false);
    ShowOrder(names);
}

void EncodingPage::StoreOrder() {
    const StringArray names = list.GetStrings();
    // After a restore the key is removed, so that the order comes from the model again. If rows
    // were moved after the restore, the names differ from the model's and are compared and written
    // as usual. Without a restore, moving rows by hand into the model's order stores that order
    // explicitly.
    if (restored && names == GetModelOrder()) {
        settings.Delete(kOrderKey, /*recursive=*/false);
    } else if (names != storedOrder) {
        settings.SetStringList(kOrderKey, names);
    }
    // Both fields start afresh, so a second Apply in the same sheet is compared with what this one
    // left.
    restored = false;
    storedOrder = names;
}

void EncodingPage::ShowOrder(const StringArray& names) {
    list.DeleteAllItems();
    // The tab parts the name from the description, one for each of the two columns made in
    // SetUpList.
    for (const OString& name : names) list.AddRow(name + '\t' + DescribeEncoding(*this, name));
}

// Changes only the page; the settings stay as they are until OnApply.
void EncodingPage::RestoreDefaults() {
    ShowOrder(GetModelOrder());
    selectLogic = kSelectByCharacterSet;
    restored = true;
}

bool EncodingPage::OnCommand(const Command& command) {
    if (!command.IsClick()) return kNotHandled;
    switch (command.id) {
        case IDM_ENCODING_PROPERTIES: ShowProperties(); break;
        case IDM_ENCODING_TO_TOP:
        case IDM_ENCODING_UP:
        case IDM_ENCODING_DOWN:
        case IDM_ENCODING_TO_BOTTOM: MoveSelectedRow(command.id); break;
        case IDC_ENCODING_BY_CHARACTER_SET:
        case IDC_ENCODING_BY_ORDER: selectLogic = logicButtons.GetCheckedValue(); break;
        case IDC_ENCODING_RESTORE: RestoreDefaults(); break;
        default: return kNotHandled;
    }
    return kHandled;
}

bool EncodingPage::OnNotify(int id, UINT code, NMHDR*) {
    if (id != IDC_ENCODING_LIST) return kNotHandled;
    switch (code) {
        case NM_RCLICK: ShowContextMenu(); return kHandled;
        case NM_DBLCLK: ShowProperties(); return kHandled;
        default: return kNotHandled;
    }
}

int EncodingPage::GetMoveTarget(int command) const {
    const int row = list.GetSelectedItem();
    const int last = list.GetItemCount() - 1;
    // Refusing here covers a restricted user both in the context menu and when a command arrives
    // by another way.
    if (row < 0 || IsRestricted()) return -1;

    switch (command) {
        case IDM_ENCODING_TO_TOP: return row > 0 ? 0 : -1;
        // On row 0 this is -1, which already says that the row cannot move.
        case IDM_ENCODING_UP: return row - 1;
        case IDM_ENCODING_DOWN: return row < last ? row + 1 : -1;
        // Stands for IDM_ENCODING_TO_BOTTOM, as both callers pass only the four move commands.
        // Among five rows, a selected row 1 gives 4 and a selected row 4 gives -1.
        default: return row < last ? last : -1;
    }
}

void EncodingPage::MoveSelectedRow(int command) {
    const int target = GetMoveTarget(command);
    // The target may be -1 here; the list scrolls only when MoveRow says that the row has moved.
    if (list.MoveRow(list.GetSelectedItem(), target)) list.EnsureVisible(target);
}

void EncodingPage::ShowContextMenu() {
    // Needs only a selection, so it stays open to a restricted user, for whom the move entries
    // below turn grey.
    contextMenu.EnableItem(IDM_ENCODING_PROPERTIES, list.GetSelectedItem() >= 0);
    for (const int command : kMoveCommands) contextMenu.EnableItem(command, GetMoveTarget(command) >= 0);
    contextMenu.TrackContextMenu(window);
}

void EncodingPage::ShowProperties() {
    if (const int row = list.GetSelectedItem(); row >= 0) ShowEncodingProperties(*this, list.GetRowStrings(row));
}

void EncodingPage::OnApply() {
    if (!IsRestricted()) {
        StoreOrder();
        settings.SetBinaryDword(kSelectLogicKey, selectLogic);
    }
    // The widths are a matter of display and not of printing, so they are kept for a restricted
    // user too.
    list.StoreColumnWidths(settings, kColumnWidthsKey);
    UPage::OnApply();
}

}  // namespace

PageDefinition GetEncodingPage() { return {"*:FONTS/^FONT_OPTIONS/ENCODING", DialogProc<EncodingPage>}; }
