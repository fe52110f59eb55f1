#include "core/ui/controls/list_view.h"

#include "core/settings/settings_key.h"
#include "core/ui/framework/ui_text.h"

namespace {

constexpr int kPixelsPerTitleCharacter = 10;
constexpr int kTextCapacity = 256;
constexpr u32 kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr u32 kChecked = INDEXTOSTATEIMAGEMASK(2);
constexpr u32 kMovedStates = LVIS_STATEIMAGEMASK | LVIS_DROPHILITED | LVIS_SELECTED | LVIS_FOCUSED;

// The control's records have one field for text that it reads and text that it writes.
wchar_t* AsInput(const OString& text) { return const_cast<wchar_t*>(text.GetWide()); }

}  // namespace

int UListView::AddColumn(const UText& title, i32 width, i32 format, i32 position, bool shown) {
    UListViewColumn column{Resolve(title), position, width, shown, format};
    if (position == kAutomatic) column.position = GetColumnCount();
    if (width == kAutomatic) column.width = kPixelsPerTitleCharacter * column.title.GetLength();
    columns.Add(column);
    return InsertColumn(column);
}

int UListView::InsertColumn(const UListViewColumn& column) {
    if (!column.shown) return -1;
    LVCOLUMNW record{.mask = LVCF_FMT, .fmt = column.format, .cx = column.width, .pszText = AsInput(column.title)};
    if (!column.title.IsEmpty()) record.mask |= LVCF_TEXT;
    if (column.width >= 0) record.mask |= LVCF_WIDTH;
    return SendForIndex(LVM_INSERTCOLUMNW, column.position, &record);
}

DWordArray UListView::GetColumnWidths() {
    DWordArray widths;
    for (int i = 0; i < GetColumnCount(); ++i) {
        columns[i].width = static_cast<i32>(Send(LVM_GETCOLUMNWIDTH, i));
        widths.Add(columns[i].width);
    }
    return widths;
}

void UListView::SetColumnWidths(const DWordArray& widths) {
    for (int i = 0; i < std::min(widths.GetSize(), GetColumnCount()); ++i) {
        if (Send(LVM_SETCOLUMNWIDTH, i, LOWORD(widths[i]))) columns[i].width = static_cast<i32>(widths[i]);
    }
}

void UListView::LoadColumnWidths(const SettingsKey& settings, const OString& key, DWordArray defaults) {
    settings.GetBinary(key, defaults.data(), static_cast<u32>(std::span(defaults).size_bytes()));
    SetColumnWidths(defaults);
}

void UListView::StoreColumnWidths(const SettingsKey& settings, const OString& key) {
    const DWordArray widths = GetColumnWidths();
    settings.SetBinary(key, AsBytes(widths.data(), std::span(widths).size_bytes()));
}

int UListView::InsertRow(int item, const UText& text) {
    const OString row = Resolve(text);
    if (row.Find(L'\t', 1) < 0) return InsertText(item, row);

    const StringArray cells = SplitString(row, "\t");
    const int index = InsertText(item, cells[0]);
    for (int column = 1; index >= 0 && column < cells.GetSize(); ++column) SetItemText(index, column, cells[column]);
    return index;
}

int UListView::InsertItemWithData(const UText& text, ItemData data) {
    const int index = AddRow(text);
    if (index >= 0) SetItemData(index, data);
    return index;
}

bool UListView::MoveRow(int from, int to) {
    const int count = GetItemCount();
    if (from < 0 || from >= count || to < 0 || to >= count) return false;
    if (from == to) return true;

    LVITEMW item{.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_STATE, .iItem = from, .stateMask = kMovedStates};
    if (!GetItem(&item)) return false;
    const StringArray cells = GetRowStrings(from);

    // The copy is made before the row is deleted, so that a failure loses nothing.
    const bool down = to > from;
    item.iItem = InsertText(down ? to + 1 : to, GetItemText(from));
    if (item.iItem < 0) return false;
    for (int column = 1; column < cells.GetSize(); ++column) SetItemText(item.iItem, column, cells[column]);
    SetItem(&item);
    DeleteItem(down ? from : from + 1);
    return true;
}

int UListView::InsertText(int item, const OString& text) {
    const LVITEMW record{.mask = LVIF_TEXT, .iItem = item, .pszText = AsInput(text)};
    return InsertItem(&record);
}

void UListView::SetItemText(int item, int subItem, const UText& text) {
    const OString resolved = Resolve(text);
    if (subItem == 0) {
        InsertText(item, resolved);
    } else {
        const LVITEMW record{.mask = LVIF_TEXT, .iItem = item, .iSubItem = subItem, .pszText = AsInput(resolved)};
        SetItem(&record);
    }
}

OString UListView::GetItemText(int item, int subItem) const {
    wchar_t text[kTextCapacity] = L"";
    LVITEMW record{.iSubItem = subItem, .pszText = text, .cchTextMax = kTextCapacity};
    Send(LVM_GETITEMTEXTW, item, &record);
    return OString::FromField(text);
}

StringArray UListView::GetStrings() const {
    StringArray texts;
    for (int i = 0, count = GetItemCount(); i < count; ++i) texts.Add(GetItemText(i));
    return texts;
}

StringArray UListView::GetRowStrings(int item) const {
    StringArray texts;
    for (int column = 0; column < GetColumnCount(); ++column) texts.Add(GetItemText(item, column));
    return texts;
}

ItemData UListView::ReadItemData(int item) const {
    LVITEMW record{.mask = LVIF_PARAM, .iItem = item};
    return GetItem(&record) ? ItemData::FromParam(record.lParam) : ItemData();
}

void UListView::SetItemData(int item, ItemData data) {
    const LVITEMW record{.mask = LVIF_PARAM, .iItem = item, .lParam = data.ToParam()};
    SetItem(&record);
}

int UListView::FindItemData(ItemData data) const {
    const LVFINDINFOW query{.flags = LVFI_PARAM, .lParam = data.ToParam()};
    return SendForIndex(LVM_FINDITEMW, -1, &query);
}

void UListView::SetItemState(int item, u32 state, u32 mask) {
    // The control would take -1 for every row.
    if (item < 0) return;
    const LVITEMW record{.state = state, .stateMask = mask};
    Send(LVM_SETITEMSTATE, item, &record);
}

void UListView::ClearSelection() {
    for (const int item : GetSelectedItems()) SetItemSelected(item, false);
}

void UListView::SelectOnly(int item) {
    ClearSelection();
    SetItemSelected(item, true);
}

int UListView::FindSelectedAfter(int item) const { return SendForIndex(LVM_GETNEXTITEM, item, LVNI_SELECTED); }

int UListView::GetSelectedItem() const { return GetSelectedCount() == 1 ? FindSelectedAfter(-1) : -1; }

Array<int> UListView::GetSelectedItems() const {
    Array<int> items;
    for (int item = FindSelectedAfter(-1); item >= 0; item = FindSelectedAfter(item)) items.Add(item);
    return items;
}

bool UListView::IsItemChecked(int item) const {
    return Send(LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK) != LRESULT{kUnchecked};
}

void UListView::SetItemChecked(int item, bool checked) {
    SetItemState(item, checked ? kChecked : kUnchecked, LVIS_STATEIMAGEMASK);
}

RECT UListView::GetItemRect(int item, int code) const {
    RECT rect{.left = code};
    return Send(LVM_GETITEMRECT, item, &rect) ? rect : RECT{};
}

int UListView::HitTest(POINT point, u32* flags) const {
    LVHITTESTINFO test{.pt = point};
    const int item = SendForIndex(LVM_HITTEST, 0, &test);
    if (flags) *flags = test.flags;
    return item;
}

UImageList UListView::CreateDragImage(int item, POINT* origin) const {
    return UImageList(reinterpret_cast<HIMAGELIST>(Send(LVM_CREATEDRAGIMAGE, item, origin)));
}
