#include "core/ui/controls/menu.h"

#include <windowsx.h>

namespace {

constexpr int kTextCapacity = 1024;

UINT AddressBy(bool byPosition) { return byPosition ? MF_BYPOSITION : MF_BYCOMMAND; }

}  // namespace

void UMenu::Attach(HMENU handle, bool owned) {
    subMenus.DeleteAll();
    ownedMenu.Reset(owned ? handle : nullptr);
    menu = handle;
}

bool UMenu::CreatePopup() {
    Attach(CreatePopupMenu(), true);
    return menu != nullptr;
}

UMenu* UMenu::GetSubMenu(int index) {
    const HMENU handle = index >= 0 ? ::GetSubMenu(menu, index) : nullptr;
    if (!handle) return nullptr;
    // Found by handle, because positions shift when items are deleted.
    const int known = subMenus.FindIf([&](const auto& subMenu) { return subMenu->menu == handle; });
    if (known >= 0) return subMenus[known].get();

    UMenu* subMenu = subMenus[subMenus.Add(std::make_unique<UMenu>())].get();
    subMenu->Attach(handle, false);
    return subMenu;
}

bool UMenu::AppendItem(const OString& text, u32 id) {
    return text.IsEmpty() ? AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)
                          : AppendMenuW(menu, MF_STRING, id, text.GetWide());
}

void UMenu::CheckItem(u32 item, bool checked, bool byPosition) {
    CheckMenuItem(menu, item, (checked ? MF_CHECKED : MF_UNCHECKED) | AddressBy(byPosition));
}

void UMenu::EnableItem(u32 item, bool enabled, bool byPosition) {
    EnableMenuItem(menu, item, (enabled ? MF_ENABLED : MF_GRAYED) | AddressBy(byPosition));
}

void UMenu::DeleteItem(u32 item, bool byPosition) { DeleteMenu(menu, item, AddressBy(byPosition)); }

OString UMenu::GetItemText(u32 item, bool byPosition) const {
    wchar_t text[kTextCapacity] = L"";
    GetMenuStringW(menu, item, text, kTextCapacity, AddressBy(byPosition));
    return text;
}

void UMenu::SetItemText(u32 item, const OString& text, bool byPosition) {
    const MENUITEMINFOW info{
        .cbSize = sizeof info, .fMask = MIIM_STRING, .dwTypeData = const_cast<wchar_t*>(text.GetWide())};
    SetMenuItemInfoW(menu, item, byPosition, &info);
}

bool UMenu::TrackPopup(u32 flags, int x, int y, HWND owner) {
    return TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
}

bool UMenu::TrackContextMenu(HWND owner, int subMenuIndex) {
    const DWORD position = GetMessagePos();
    UMenu* subMenu = GetSubMenu(subMenuIndex);
    return subMenu && subMenu->TrackPopup(TPM_RIGHTBUTTON, GET_X_LPARAM(position), GET_Y_LPARAM(position), owner);
}
