#pragma once

#include "core/ui/controls/string_list.h"

// GetText and SetText reach the edit field of a combo box that has one.
class UComboBox : public UStringList {
public:
    UComboBox();

    // The low word of the selected item's data.
    u16 GetSelectedData() const { return GetSelectedItemData<u16>(); }
};
