#include "core/ui/controls/pop_button.h"

#include <array>

#include "core/library/drawing.h"
#include "core/ui/controls/color.h"

namespace {

constexpr wchar_t kPopButtonProperty[] = L"UPopButton";
constexpr int kFocusInset = 2;

struct Arrow {
    int room;                      // What the caption leaves free on the right.
    std::array<POINT, 3> corners;  // From the middle of the right edge.
};
constexpr Arrow kDownArrow{8, {{{-8, 2}, {-11, -1}, {-5, -1}}}};
constexpr Arrow kRightArrow{6, {{{-5, 0}, {-8, -3}, {-8, 3}}}};

const Arrow& GetArrow(UPopButton::Direction direction) {
    return direction == UPopButton::Direction::kRight ? kRightArrow : kDownArrow;
}

void DrawEdgeLine(HDC dc, const std::array<POINT, 3>& points, u16 systemColor) {
    const UPen pen(UColor::System(systemColor));
    const ScopedSelect selection(dc, pen.Get());
    Polyline(dc, points.data(), points.size());
}

void DrawRestingFace(HDC dc, const RECT& area) {
    FillSolidRect(dc, area, GetSysColor(COLOR_BTNFACE));
    const LONG right = area.right - 1;
    const LONG bottom = area.bottom - 1;
    DrawEdgeLine(dc, {{{area.left, bottom}, {area.left, area.top}, {area.right, area.top}}}, COLOR_3DHIGHLIGHT);
    DrawEdgeLine(dc, {{{area.left, bottom}, {right, bottom}, {right, area.top}}}, COLOR_BTNSHADOW);
}

void DrawHotFace(HDC dc, const RECT& area) {
    FillSolidRect(dc, area, UColor(UColor::kHotFace));
    FrameRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));
}

}  // namespace

UPopButton::~UPopButton() { UPopButton::OnDestroy(); }

UPopButton* UPopButton::FromWindow(HWND window) {
    return UControl::FromWindow(window) ? static_cast<UPopButton*>(GetPropW(window, kPopButtonProperty)) : nullptr;
}

void UPopButton::OnAttach() {
    caption = GetText();
    SetControlStyle(BS_OWNERDRAW);
    SetPropW(GetWindow(), kPopButtonProperty, this);
}

void UPopButton::OnDestroy() { RemovePropW(GetWindow(), kPopButtonProperty); }

bool UPopButton::CreateMenu(Direction dropDirection) {
    SetMenu(nullptr, dropDirection);
    ownedMenu = std::make_unique<UMenu>();
    menu = ownedMenu.get();
    return menu->CreatePopup();
}

void UPopButton::SetMenu(UMenu* borrowed, Direction dropDirection) {
    ownedMenu.reset();
    menu = borrowed;
    direction = dropDirection;
}

void UPopButton::DropDown() {
    const HWND button = GetWindow();
    RECT rect{};
    if (!menu || !GetWindowRect(button, &rect)) return;

    SetOpen(true);
    const POINT corner = direction == Direction::kRight ? POINT{rect.right, rect.top} : POINT{rect.left, rect.bottom};
    menu->TrackPopup(TPM_LEFTALIGN, corner.x, corner.y, GetParent(button));
    // The menu's message loop may have closed the dialog, and this object with it.
    if (!FromWindow(button)) return;
    SetOpen(false);

    // A click on the button that closed the menu must not open it again.
    MSG click;
    while (PeekMessageW(&click, button, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
        if (click.message == WM_QUIT) return PostQuitMessage(static_cast<int>(click.wParam));
    }
}

void UPopButton::SetOpen(bool isOpen) {
    open = isOpen;
    Invalidate();
    UpdateWindow(GetWindow());
}

void UPopButton::SetHot(bool isHot) {
    if (hot == isHot) return;
    hot = isHot;
    Invalidate();
    // The capture is how the button learns that the mouse has left.
    if (hot) {
        SetCapture(GetWindow());
    } else if (GetCapture() == GetWindow()) {
        ReleaseCapture();
    }
}

bool UPopButton::OnMouseMove(u32, POINT point) {
    const RECT client = GetClientRect();
    SetHot(PtInRect(&client, point));
    return true;
}

bool UPopButton::OnLButtonDown(u32, POINT) {
    SetHot(false);
    DropDown();
    return true;
}

bool UPopButton::OnKeyDown(u32 virtualKey, u16, u16) {
    if (virtualKey != VK_SPACE) return false;
    Send(BM_SETSTATE, TRUE);
    return true;
}

bool UPopButton::OnKeyUp(u32 virtualKey, u16, u16) {
    if (virtualKey != VK_SPACE) return false;
    Send(BM_SETSTATE, FALSE);
    DropDown();
    return true;
}

bool UPopButton::OnDrawItem(DRAWITEMSTRUCT* item) {
    const HDC dc = item->hDC;
    const ScopedDCState state(dc);
    if (hot || (item->itemState & ODS_SELECTED)) {
        DrawHotFace(dc, item->rcItem);
    } else {
        DrawRestingFace(dc, item->rcItem);
    }
    if ((item->itemState & ODS_FOCUS) && !IsFocusHidden()) {
        const RECT focus = Inset(item->rcItem, kFocusInset);
        DrawFocusRect(dc, &focus);
    }
    const COLORREF color = GetSysColor(item->itemState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    DrawCaption(dc, item->rcItem, color);
    DrawArrow(dc, item->rcItem, color);
    return true;
}

void UPopButton::DrawCaption(HDC dc, RECT area, COLORREF color) const {
    const ScopedSelect font(dc, GetFont());
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    area.right -= GetArrow(direction).room;
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | (AreAcceleratorsHidden() ? DT_HIDEPREFIX : 0);
    DrawTextW(dc, caption.GetWide(), -1, &area, format);
}

void UPopButton::DrawArrow(HDC dc, const RECT& area, COLORREF color) const {
    std::array<POINT, 3> corners = GetArrow(direction).corners;
    for (POINT& corner : corners) {
        corner.x += area.right;
        corner.y += (area.top + area.bottom) / 2;
    }
    const UPen pen(color);
    const UniqueBrush brush(CreateSolidBrush(color));
    const ScopedSelect outline(dc, pen.Get());
    const ScopedSelect fill(dc, brush.Get());
    Polygon(dc, corners.data(), corners.size());
}
