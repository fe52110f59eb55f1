/*
 * Measures the controls of a dialog and puts its layout faults into words. Each child window
 * becomes an Item with its bounds, style and text. FindLayoutFaults first tests an item alone, for
 * sticking out and for clipped text, and then, if it is not hidden, against the visible items
 * before it. Each visible pair is thus compared once, and the earlier control is named first.
 */
#include "support/layout_check.h"

#include "core/library/cstring.h"
#include "core/library/drawing.h"
#include "core/ui/framework/window_helpers.h"

namespace {

// The pixels beside the text of each kind of button, at 96 dots per inch.
constexpr int kTickWidth = 17;
constexpr int kButtonEdges = 6;
constexpr int kGroupCorners = 16;

struct Item {
    HWND window;
    int id;
    LONG style;
    RECT bounds;
    OString text;

    OString Describe() const { return OString::FromInt(id) + (text.IsEmpty() ? "" : " \"" + text.Left(30) + '"'); }
    // Controls that need no id usually have -1, which dialog templates with 16-bit ids give back
    // as 65535. Several of them may stand in one dialog.
    bool HasId() const { return id > 0 && id != UINT16_MAX; }
    bool IsButton() const { return IsOfClass(window, WC_BUTTONW); }
    bool IsLabel() const {
        const LONG type = style & SS_TYPEMASK;
        return IsOfClass(window, WC_STATICW) && (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP);
    }
    bool ShowsMnemonic() const { return IsButton() || (IsLabel() && !(style & SS_NOPREFIX)); }
};

std::vector<Item> ListItems(HWND dialog) {
    std::vector<Item> items;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT bounds = GetRectInParent(child);
        items.push_back({child, GetDlgCtrlID(child), GetWindowLongW(child, GWL_STYLE), bounds, ReadWindowText(child)});
    }
    return items;
}

bool Encloses(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The width left for the text. Of 100 pixels, a check box leaves 83, a push button or a check box
// that looks like one 94, and a group box 84.
int GetTextWidthLimit(const Item& item) {
    const int width = GetWidth(item.bounds);
    if (!item.IsButton()) return width;
    switch (item.style & BS_TYPEMASK) {
        case BS_GROUPBOX: return width - kGroupCorners;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
        case BS_OWNERDRAW: return width - kButtonEdges;
        default: return width - (item.style & BS_PUSHLIKE ? kButtonEdges : kTickWidth);
    }
}

bool IsClipped(const Item& item) {
    if (item.text.IsEmpty() || !(item.IsButton() || item.IsLabel())) return false;
    // Such a label shortens its own text and shows that it did.
    if (item.IsLabel() && (item.style & SS_ELLIPSISMASK)) return false;
    // Of the static types only left, centered and right, with values 0 to 2, break lines.
    const bool wraps = item.IsButton() ? item.style & BS_MULTILINE : (item.style & SS_TYPEMASK) <= SS_RIGHT;

    const WindowDC dc(item.window);
    const ScopedSelect font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(item.window, WM_GETFONT, 0, 0)));
    // With DT_CALCRECT the rectangle grows to what the text needs. When lines may break it grows
    // mostly in height, but a single word that is too long still widens it, so both sides are
    // compared. One pixel of extra height is let through: 13 needed in 12 passes, 14 does not.
    RECT needed{0, 0, GetTextWidthLimit(item), 0};
    DrawTextW(dc.Get(), item.text.GetWide(), -1, &needed,
              DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : 0) | (item.ShowsMnemonic() ? 0 : DT_NOPREFIX));
    // Dialog units are rounded to pixels.
    return needed.right > GetTextWidthLimit(item) || needed.bottom > GetHeight(item.bounds) + 1;
}

wchar_t GetMnemonic(const Item& item) {
    OString text = item.text;
    // A doubled ampersand shows as a plain one and marks no key. "R&&D &Print" becomes "RD &Print"
    // and gives 'P'.
    text.Replace("&&", "");
    const int at = text.Find('&');
    return item.ShowsMnemonic() && at >= 0 ? ToAsciiUpper(text.GetAt(at + 1)) : L'\0';
}

// Group boxes, tab controls and frames are there to hold other controls.
bool Holds(const Item& container, const Item& item) {
    const LONG type = container.style & SS_TYPEMASK;
    const bool isFrame = IsOfClass(container.window, WC_STATICW) &&
                         (type == SS_ETCHEDFRAME || (type >= SS_BLACKRECT && type <= SS_WHITEFRAME));
    // Lying inside is part of the condition, so a control that reaches over the edge of its group
    // box still counts as overlapping it.
    return (isFrame || IsGroupBox(container.window) || IsOfClass(container.window, WC_TABCONTROLW) ||
            IsDialogWindow(item.window)) &&
           Encloses(container.bounds, item.bounds);
}

bool Overlap(const Item& a, const Item& b) {
    // A spinner moves into its edit's border.
    if (IsOfClass(a.window, UPDOWN_CLASSW) || IsOfClass(b.window, UPDOWN_CLASSW)) return false;
    RECT common;
    // Sharing a single row or column of pixels is allowed. Either of the two can be the container,
    // so both directions are asked.
    return IntersectRect(&common, &a.bounds, &b.bounds) && GetWidth(common) > 1 && GetHeight(common) > 1 &&
           !Holds(a, b) && !Holds(b, a);
}

void CheckPair(const Item& a, const Item& b, Texts& faults) {
    const OString pair = a.Describe() + " and " + b.Describe();
    if (Overlap(a, b)) faults.push_back(pair + " overlap");
    // Zero stands for no mnemonic, and two controls without one share nothing.
    if (GetMnemonic(a) && GetMnemonic(a) == GetMnemonic(b)) faults.push_back(pair + " share a mnemonic");
    if (a.HasId() && a.id == b.id) faults.push_back(pair + " share an id");
}

}  // namespace

Texts FindLayoutFaults(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    Texts faults;
    std::vector<Item> shown;
    for (const Item& item : ListItems(dialog)) {
        if (!Encloses(client, item.bounds)) faults.push_back(item.Describe() + " sticks out");
        if (IsClipped(item)) faults.push_back(item.Describe() + " is clipped");
        // Reads the control's own style bit, as IsWindowVisible would say no for everything in a
        // dialog that is not shown yet. Hidden controls have had the two tests above but are left
        // out of the pairs.
        if (!(item.style & WS_VISIBLE)) continue;
        for (const Item& earlier : shown) CheckPair(earlier, item, faults);
        shown.push_back(item);
    }
    return faults;
}
