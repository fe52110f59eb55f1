#pragma once

#include "core/ui/controls/control.h"
#include "core/ui/controls/menu.h"

// A push button with an arrow that drops a menu. The chosen command reaches the page as WM_COMMAND.
class UPopButton : public UControl {
public:
    enum class Direction { kDown = 1, kRight = 2 };

    ~UPopButton() override;
    // Null when the window is no pop-up button.
    static UPopButton* FromWindow(HWND window);

    // Gives the button an empty menu of its own, to be filled through GetMenu.
    bool CreateMenu(Direction dropDirection);
    // The menu, which may be null, stays the caller's.
    void SetMenu(UMenu* borrowed, Direction dropDirection);
    UMenu* GetMenu() const { return menu; }
    // Returns when the menu has closed.
    void DropDown();
    bool IsOpen() const { return open; }

    bool OnDrawItem(DRAWITEMSTRUCT* item) override;

protected:
    void OnAttach() override;
    void OnDestroy() override;
    bool OnMouseMove(u32 keys, POINT point) override;
    bool OnLButtonDown(u32 keys, POINT point) override;
    bool OnKeyDown(u32 virtualKey, u16 repeatCount, u16 flags) override;
    bool OnKeyUp(u32 virtualKey, u16 repeatCount, u16 flags) override;
    void OnCaptureLost() override { SetHot(false); }

private:
    void SetHot(bool isHot);
    void SetOpen(bool isOpen);
    void DrawCaption(HDC dc, RECT area, COLORREF color) const;
    void DrawArrow(HDC dc, const RECT& area, COLORREF color) const;

    OString caption;
    std::unique_ptr<UMenu> ownedMenu;
    UMenu* menu = nullptr;
    Direction direction = Direction::kDown;
    bool hot = false;  // The mouse is over the button, which holds the capture.
    bool open = false;
};
