// What list boxes, combo boxes and list views have in common.
#pragma once

#include <algorithm>
#include <type_traits>

#include "core/ui/controls/control.h"

// What an item carries beside its text: a number of up to 32 bits, an enumerator or a pointer.
class ItemData {
public:
    constexpr ItemData() = default;
    template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) constexpr ItemData(T number)
        : bits(static_cast<u32>(number)) {}
    ItemData(const void* pointer) : bits(reinterpret_cast<UINT_PTR>(pointer)) {}
    static ItemData FromParam(LPARAM param) { return reinterpret_cast<const void*>(param); }

    LPARAM ToParam() const { return static_cast<LPARAM>(bits); }
    template <typename T>
    T As() const {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<T>(bits);
        } else {
            return static_cast<T>(bits);
        }
    }
    bool operator==(const ItemData&) const = default;

private:
    UINT_PTR bits = 0;
};

// Remembers what the page's next UpdateControls has to do for the list. Both marks are set on attaching, and cleared
// after every refresh.
class UListControl : public UControl {
public:
    void MarkDirty() override { needsFill = needsSelection = true; }
    void ClearDirty() override { needsFill = needsSelection = false; }
    void MarkSelectionDirty() { needsSelection = true; }
    bool NeedsFill() const { return needsFill; }
    bool NeedsSelection() const { return needsSelection; }

protected:
    // For messages that answer an index: -1 for every failure, and without a window.
    template <typename LParam = LPARAM>
    int SendForIndex(UINT message, int wParam = 0, LParam lParam = 0) const {
        return IsAttached() ? std::max(static_cast<int>(Send(message, wParam, lParam)), -1) : -1;
    }

private:
    bool needsFill = false;
    bool needsSelection = false;
};
