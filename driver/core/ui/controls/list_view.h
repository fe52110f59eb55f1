#pragma once

#include "core/library/array.h"
#include "core/ui/controls/image_list.h"
#include "core/ui/controls/list_control.h"

class SettingsKey;

struct UListViewColumn {
    OString title;
    i32 position;
    i32 width;   // In pixels; -1 leaves it to the control.
    bool shown;  // A hidden column is listed, but is not in the control.
    i32 format;  // LVCFMT_LEFT and the like.
};

// An unsorted list view in report style. Indexes are -1 for "no row".
class UListView : public UListControl {
public:
    static constexpr i32 kAutomatic = -1;

    // The automatic width follows the title's length, and the automatic position is the end. Gives the control's
    // index of the column, or -1 for a hidden one.
    int AddColumn(const UText& title, i32 width = kAutomatic, i32 format = LVCFMT_LEFT, i32 position = kAutomatic,
                  bool shown = true);
    int InsertColumn(const UListViewColumn& column);
    int GetColumnCount() const { return columns.GetSize(); }
    DWordArray GetColumnWidths();
    void SetColumnWidths(const DWordArray& widths);
    // The stored value is 32 bits for each column. A shorter one replaces only the first defaults.
    void LoadColumnWidths(const SettingsKey& settings, const OString& key, DWordArray defaults);
    void StoreColumnWidths(const SettingsKey& settings, const OString& key);
    void SetFullRowSelect() { AddExtendedStyle(LVS_EX_FULLROWSELECT); }
    void SetCheckBoxes() { AddExtendedStyle(LVS_EX_CHECKBOXES); }

    // Tabs in the text separate the columns. Each gives the index of the new row.
    int AddRow(const UText& text) { return InsertRow(GetItemCount(), text); }
    int InsertRow(int item, const UText& text);
    int InsertItemWithData(const UText& text, ItemData data);
    // Takes the row, with its data and state, to where it has the index `to`.
    bool MoveRow(int from, int to);
    void DeleteItem(int item) { Send(LVM_DELETEITEM, item); }
    void DeleteAllItems() { Send(LVM_DELETEALLITEMS); }
    int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }

    bool GetItem(LVITEMW* item) const { return Send(LVM_GETITEMW, 0, item); }
    bool SetItem(const LVITEMW* item) { return Send(LVM_SETITEMW, 0, item); }
    int InsertItem(const LVITEMW* item) { return SendForIndex(LVM_INSERTITEMW, 0, item); }
    // Sub-item 0 inserts a new row at that index.
    void SetItemText(int item, int subItem, const UText& text);
    // At most 255 characters.
    OString GetItemText(int item, int subItem = 0) const;
    // The first column of every row.
    StringArray GetStrings() const;
    StringArray GetRowStrings(int item) const;
    // Read as the type that was stored; 0 for an index that names no row.
    template <typename T = u32>
    T GetItemData(int item) const {
        return ReadItemData(item).As<T>();
    }
    void SetItemData(int item, ItemData data);
    int FindItemData(ItemData data) const;

    void SetItemState(int item, u32 state, u32 mask);
    void SetItemSelected(int item, bool select) { SetItemState(item, select ? LVIS_SELECTED : 0, LVIS_SELECTED); }
    void ClearSelection();
    // -1 only clears the selection.
    void SelectOnly(int item);
    int GetSelectedCount() const { return static_cast<int>(Send(LVM_GETSELECTEDCOUNT)); }
    // -1 unless exactly one row is selected.
    int GetSelectedItem() const;
    template <typename T = u32>
    T GetSelectedItemData() const {
        return GetItemData<T>(GetSelectedItem());
    }
    Array<int> GetSelectedItems() const;
    // A row without a check box counts as checked.
    bool IsItemChecked(int item) const;
    void SetItemChecked(int item, bool checked);

    void EnsureVisible(int item) { Send(LVM_ENSUREVISIBLE, item, FALSE); }
    // Empty for an index that names no row.
    RECT GetItemRect(int item, int code = LVIR_BOUNDS) const;
    int HitTest(POINT point, u32* flags = nullptr) const;
    // Empty on failure.
    UImageList CreateDragImage(int item, POINT* origin) const;

private:
    int FindSelectedAfter(int item) const;
    ItemData ReadItemData(int item) const;
    int InsertText(int item, const OString& text);
    void AddExtendedStyle(u32 style) { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, style, style); }

    Array<UListViewColumn> columns;
};
