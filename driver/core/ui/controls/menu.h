#pragma once

#include "core/library/array.h"
#include "core/ui/controls/object.h"

// A menu. Items are named by their command, which is also looked for in the sub-menus, unless `byPosition` is set.
class UMenu : public UObject {
public:
    void Attach(HMENU handle, bool owned);
    void Attach(UniqueMenu handle) { Attach(handle.Release(), true); }
    [[nodiscard]] bool CreatePopup();
    HMENU GetHandle() const { return menu; }
    // Null when the item has no sub-menu. The wrapper lasts until this one is destroyed or attached again.
    UMenu* GetSubMenu(int index);

    // An empty text appends a separator.
    bool AppendItem(const OString& text, u32 id);
    void CheckItem(u32 item, bool checked, bool byPosition = false);
    void EnableItem(u32 item, bool enabled, bool byPosition = false);
    void DeleteItem(u32 item, bool byPosition = false);
    OString GetItemText(u32 item, bool byPosition = false) const;
    void SetItemText(u32 item, const OString& text, bool byPosition = false);

    // Both return when the menu has closed. The chosen command is posted to `owner` as WM_COMMAND.
    bool TrackPopup(u32 flags, int x, int y, HWND owner);
    // Shows a sub-menu where the mouse was when the current message was sent.
    bool TrackContextMenu(HWND owner, int subMenuIndex = 0);

private:
    HMENU menu = nullptr;
    UniqueMenu ownedMenu;
    OwningArray<UMenu> subMenus;
};
