#pragma once

#include "core/ui/controls/string_list.h"

// A list box with single or multiple selection.
class UListBox : public UStringList {
public:
    UListBox();

    int GetTopIndex() const { return static_cast<int>(Send(LB_GETTOPINDEX)); }
    void SetTopIndex(int index) { Send(LB_SETTOPINDEX, index); }
    // The item stays selected or unselected, but loses its data.
    void SetItemText(int index, const UText& text);

    // -1 unless exactly one item is selected.
    int GetCurSel() const override;
    void SetCurSel(int index) override;
    bool HasSelection() const { return !GetSelectedItems().IsEmpty(); }
    void Select(int index, bool select);
    // Selects the items with these texts and no others; with single selection the last one found.
    void SelectStrings(const StringArray& texts);
    Array<int> GetSelectedItems() const;
    StringArray GetSelectedStrings() const;

private:
    bool IsMultipleSelection() const;
};
