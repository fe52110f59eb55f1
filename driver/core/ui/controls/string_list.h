// The operations that list boxes and combo boxes share.
#pragma once

#include <span>

#include "core/library/array.h"
#include "core/ui/controls/list_control.h"

// A row of a table of choices: `constexpr ListChoice kModes[] = {{IDS_TEAR_OFF, Mode::kTearOff}, ...};`
struct ListChoice {
    u32 textId;
    ItemData data;
};

// Indexes are -1 for "no item". Item data is read as the type that was stored: `GetSelectedItemData<FormItem*>()`.
class UStringList : public UListControl {
public:
    int GetCount() const { return static_cast<int>(Send(messages.getCount)); }
    void ResetContent() { Send(messages.resetContent); }
    void DeleteString(int index) { Send(messages.deleteString, index); }

    // Each gives the index of the new item.
    int AddString(const UText& text);
    int AddStringWithData(const UText& text, ItemData data);
    int InsertString(int index, const UText& text);
    // Before the first item that is greater by its UTF-16 units.
    int InsertSorted(const UText& text);
    void AddStrings(const StringArray& texts);
    // Replaces the items.
    void Fill(std::span<const ListChoice> choices);

    OString GetItemText(int index) const;
    StringArray GetStrings() const;
    // Ignores case, as the controls do.
    int FindStringExact(const UText& text) const;

    // 0 for an index that names no item.
    template <typename T = u32>
    T GetItemData(int index) const {
        return ReadItemData(index).As<T>();
    }
    void SetItemData(int index, ItemData data) { Send(messages.setItemData, index, data.ToParam()); }
    int FindItemData(ItemData data) const;

    virtual int GetCurSel() const;
    virtual void SetCurSel(int index) { Send(messages.setCurSel, index); }
    void ClearSelection() { SetCurSel(-1); }
    // Each clears the selection and answers false when there is no such item.
    bool SelectItemData(ItemData data) { return SelectFound(FindItemData(data)); }
    bool SelectString(const UText& text) { return SelectFound(FindStringExact(text)); }
    // Empty, or 0, when nothing is selected.
    OString GetSelectedText() const { return GetItemText(GetCurSel()); }
    template <typename T = u32>
    T GetSelectedItemData() const {
        return GetItemData<T>(GetCurSel());
    }

protected:
    // The LB_ or CB_ message for each job.
    struct Messages {
        UINT getCount, resetContent, deleteString, addString, insertString, getTextLength, getText, findStringExact,
            getItemData, setItemData, getCurSel, setCurSel;
    };

    explicit UStringList(const Messages& controlMessages) : messages(controlMessages) {}

private:
    ItemData ReadItemData(int index) const;
    bool SelectFound(int index);

    const Messages messages;
};
