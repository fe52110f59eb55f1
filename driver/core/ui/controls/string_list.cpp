#include "core/ui/controls/string_list.h"

#include "core/ui/framework/ui_text.h"

int UStringList::AddString(const UText& text) { return SendForIndex(messages.addString, 0, Resolve(text).GetWide()); }

int UStringList::AddStringWithData(const UText& text, ItemData data) {
    const int index = AddString(text);
    if (index >= 0) SetItemData(index, data);
    return index;
}

int UStringList::InsertString(int index, const UText& text) {
    return SendForIndex(messages.insertString, index, Resolve(text).GetWide());
}

int UStringList::InsertSorted(const UText& text) {
    const OString resolved = Resolve(text);
    for (int i = 0, count = GetCount(); i < count; ++i) {
        if (GetItemText(i).GetWideView() > resolved.GetWideView()) return InsertString(i, resolved);
    }
    return AddString(resolved);
}

void UStringList::AddStrings(const StringArray& texts) {
    for (const OString& text : texts) AddString(text);
}

void UStringList::Fill(std::span<const ListChoice> choices) {
    ResetContent();
    for (const ListChoice& choice : choices) AddStringWithData(choice.textId, choice.data);
}

OString UStringList::GetItemText(int index) const {
    OString text;
    const int length = SendForIndex(messages.getTextLength, index);
    if (length > 0) Send(messages.getText, index, text.GetWideBuffer(length));
    return text;
}

StringArray UStringList::GetStrings() const {
    StringArray texts;
    for (int i = 0, count = GetCount(); i < count; ++i) texts.Add(GetItemText(i));
    return texts;
}

int UStringList::FindStringExact(const UText& text) const {
    return SendForIndex(messages.findStringExact, -1, Resolve(text).GetWide());
}

ItemData UStringList::ReadItemData(int index) const {
    return index >= 0 && index < GetCount() ? ItemData::FromParam(Send(messages.getItemData, index)) : ItemData();
}

int UStringList::FindItemData(ItemData data) const {
    for (int i = 0, count = GetCount(); i < count; ++i) {
        if (ReadItemData(i) == data) return i;
    }
    return -1;
}

int UStringList::GetCurSel() const { return SendForIndex(messages.getCurSel); }

bool UStringList::SelectFound(int index) {
    SetCurSel(index);
    return index >= 0;
}
