#include "core/ui/controls/list_box.h"

#include "core/ui/framework/ui_text.h"

UListBox::UListBox()
    : UStringList({.getCount = LB_GETCOUNT,
                   .resetContent = LB_RESETCONTENT,
                   .deleteString = LB_DELETESTRING,
                   .addString = LB_ADDSTRING,
                   .insertString = LB_INSERTSTRING,
                   .getTextLength = LB_GETTEXTLEN,
                   .getText = LB_GETTEXT,
                   .findStringExact = LB_FINDSTRINGEXACT,
                   .getItemData = LB_GETITEMDATA,
                   .setItemData = LB_SETITEMDATA,
                   .getCurSel = LB_GETCURSEL,
                   .setCurSel = LB_SETCURSEL}) {}

bool UListBox::IsMultipleSelection() const { return GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

void UListBox::SetItemText(int index, const UText& text) {
    if (index < 0 || index >= GetCount()) return;
    const bool selected = Send(LB_GETSEL, index) > 0;
    DeleteString(index);
    InsertString(index, text);
    if (selected) Select(index, true);
}

int UListBox::GetCurSel() const {
    const Array<int> selected = GetSelectedItems();
    return selected.GetSize() == 1 ? selected[0] : -1;
}

void UListBox::SetCurSel(int index) {
    if (!IsMultipleSelection()) return UStringList::SetCurSel(index);
    // To LB_SETSEL, -1 means every item.
    Send(LB_SETSEL, FALSE, -1);
    if (index >= 0) Send(LB_SETSEL, TRUE, index);
}

void UListBox::Select(int index, bool select) {
    if (IsMultipleSelection()) {
        Send(LB_SETSEL, select, index);
    } else {
        SetCurSel(select ? index : -1);
    }
}

void UListBox::SelectStrings(const StringArray& texts) {
    ClearSelection();
    for (const OString& text : texts) {
        if (const int index = FindStringExact(text); index >= 0) Select(index, true);
    }
}

Array<int> UListBox::GetSelectedItems() const {
    Array<int> items;
    if (IsMultipleSelection()) {
        items.SetSize(static_cast<int>(Send(LB_GETSELCOUNT)));
        if (!items.IsEmpty()) Send(LB_GETSELITEMS, items.GetSize(), items.data());
    } else if (const int index = UStringList::GetCurSel(); index >= 0) {
        items.Add(index);
    }
    return items;
}

StringArray UListBox::GetSelectedStrings() const {
    StringArray texts;
    for (const int index : GetSelectedItems()) texts.Add(GetItemText(index));
    return texts;
}
