/*
 * Plays the user of one window of the test's own thread: it looks controls up by id, reads their
 * state and drives them with the messages and notifications that real input would cause. Lookups
 * go through ListControls and Find; actions go on through Reach, which demands an open window and
 * a visible, enabled control, and end with UiDriver::Settle so that posted work is done before the
 * test looks again. Messages are sent, not posted, so a click that opens a modal window returns
 * when that window has closed; UiDriver serves it meanwhile. Lists of four window classes share
 * one table of operations.
 */
#include "support/ui_dialog.h"

#include <dlgs.h>

#include "core/ui/framework/window_helpers.h"
#include "host/sheets/common_sheet.h"
#include "support/screenshot.h"
#include "support/ui_driver.h"

namespace {

// The controls of a sheet's frame.
constexpr int kSheetTabsId = 0x3020;
constexpr int kSheetApplyId = 0x3021;

// In characters with the closing NUL, so a list view's cell is read up to 1023 characters and cut
// there.
constexpr int kLongestItem = 1024;

// The template lets callers pass handles, pointers and numbers as they are. The result is cut to
// an int, so this is no way to fetch a handle or a pointer.
template <typename T = LPARAM>
int Send(HWND window, UINT message, WPARAM wParam = 0, T lParam = 0) {
    return static_cast<int>(SendMessageW(window, message, wParam, (LPARAM)lParam));
}

bool HasStyle(HWND window, LONG style) { return GetWindowLongW(window, GWL_STYLE) & style; }

bool SelectsMany(HWND listBox) { return HasStyle(listBox, LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

// Needed where a control changed by message stays silent: the parent gets the WM_COMMAND that the
// control would send after a user's action, with the control's handle in lParam.
void SendCommand(HWND control, int code) {
    Send(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), control);
}

// NMITEMACTIVATE starts as NMLISTVIEW does, so it serves for both.
void SendListViewNotification(HWND list, UINT code, int row, int column = 0) {
    NMITEMACTIVATE record{{list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), code}, row, column};
    Send(GetParent(list), WM_NOTIFY, record.hdr.idFrom, &record);
}

int GetFirstSelectedRow(HWND list) { return ListView_GetNextItem(list, -1, LVNI_SELECTED); }

// The point (2, 2) is in the control's client area, just inside its corner. The real pointer does
// not move.
void SendMouse(HWND control, std::initializer_list<UINT> messages) {
    for (const UINT message : messages) Send(control, message, 0, MAKELPARAM(2, 2));
}

// The items of a dialog and of its visible panels.
std::vector<HWND> ListControls(HWND dialog) {
    // Panels are walked in place and recursively, so their controls stand where the panel stood in
    // the window order. A hidden panel is left out whole, but a hidden control beside it is
    // listed, and callers that care test visibility themselves. Children of other controls, such
    // as the edit field of a combo box, are not listed.
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsDialogWindow(child)) {
            controls.push_back(child);
        } else if (IsWindowVisible(child)) {
            std::ranges::copy(ListControls(child), std::back_inserter(controls));
        }
    }
    return controls;
}

OString GetCell(HWND list, int row, int column) {
    wchar_t text[kLongestItem] = L"";
    ListView_GetItemText(list, row, column, text, kLongestItem);
    return text;
}

OString GetListText(HWND list, UINT lengthMessage, UINT textMessage, int index) {
    // The buffer has room for at least an LPARAM, because a list without strings copies its item
    // data instead of text. On a 64-bit build a length of 3 gives max(3, 8) + 1 = 9 characters,
    // and a length of 20 gives 21. A failed length of -1 also gives 9, and the text then stays
    // empty.
    std::wstring text(std::max<int>(Send(list, lengthMessage, index), sizeof(LPARAM)) + 1, L'\0');
    Send(list, textMessage, index, text.data());
    return text.c_str();
}

// How each kind of list is read and operated.
struct ListKind {
    const wchar_t* className;
    UINT countMessage;
    OString (*getText)(HWND list, int index);
    bool (*isSelected)(HWND list, int index);
    void (*select)(HWND list, const std::vector<int>& indexes);
};

// GetListKind picks the row by window class. A row's select function must leave the given indexes
// selected and make the parent hear of it. Combo boxes and list boxes say nothing when a message
// changes them, so their rows send the commands; list views and tab controls notify by themselves.
constexpr ListKind kListKinds[] = {
    {WC_COMBOBOXW, CB_GETCOUNT, [](HWND list, int i) { return GetListText(list, CB_GETLBTEXTLEN, CB_GETLBTEXT, i); },
     [](HWND list, int i) { return Send(list, CB_GETCURSEL) == i; },
     [](HWND list, const std::vector<int>& indexes) {
         // A combo box holds one selection, so the last index wins: {1, 3} selects 3. No index
         // gives -1, which clears it.
         Send(list, CB_SETCURSEL, indexes.empty() ? -1 : indexes.back());
         SendCommand(list, CBN_SELENDOK);
         SendCommand(list, CBN_SELCHANGE);
     }},
    {WC_LISTBOXW, LB_GETCOUNT, [](HWND list, int i) { return GetListText(list, LB_GETTEXTLEN, LB_GETTEXT, i); },
     [](HWND list, int i) { return Send(list, LB_GETSEL, i) > 0; },
     [](HWND list, const std::vector<int>& indexes) {
         if (SelectsMany(list)) {
             // The index -1 means every item, so the old selection is gone before the new one is
             // built. LB_SETCURSEL below works for single-selection boxes only.
             Send(list, LB_SETSEL, FALSE, -1);
             for (const int i : indexes) Send(list, LB_SETSEL, TRUE, i);
         } else {
             Send(list, LB_SETCURSEL, indexes.empty() ? -1 : indexes.back());
         }
         if (HasStyle(list, LBS_NOTIFY)) SendCommand(list, LBN_SELCHANGE);
     }},
    {WC_LISTVIEWW, LVM_GETITEMCOUNT, [](HWND list, int i) { return GetCell(list, i, 0); },
     [](HWND list, int i) { return ListView_GetItemState(list, i, LVIS_SELECTED) != 0; },
     [](HWND list, const std::vector<int>& indexes) {
         constexpr UINT kCurrent = LVIS_SELECTED | LVIS_FOCUSED;
         // Item -1 stands for all rows. The mask names only the selection, so the focused row
         // keeps its focus until another row takes it.
         ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
         for (const int i : indexes) ListView_SetItemState(list, i, kCurrent, kCurrent);
     }},
    {WC_TABCONTROLW, TCM_GETITEMCOUNT, GetTabTitle, [](HWND list, int i) { return Send(list, TCM_GETCURSEL) == i; },
     [](HWND list, const std::vector<int>& indexes) {
         // TCM_SETCURFOCUS is used rather than TCM_SETCURSEL because the latter changes the tab
         // without telling the parent, which would then not switch its contents.
         for (const int i : indexes) Send(list, TCM_SETCURFOCUS, i);
     }},
};

const ListKind* GetListKind(HWND list) {
    for (const ListKind& kind : kListKinds) {
        if (IsOfClass(list, kind.className)) return &kind;
    }
    // A null list adds no failure here, since GetItem or Reach has reported it already. Callers
    // must still expect a null kind.
    if (list) ADD_FAILURE() << "The control " << GetDlgCtrlID(list) << " is no list";
    return nullptr;
}

bool TakesInput(HWND control) { return !IsOfClass(control, WC_STATICW) && !IsGroupBox(control); }

}  // namespace

// Case is ignored because window class names are not case-sensitive: a control made as "BUTTON" is
// of class "Button".
bool IsOfClass(HWND window, const wchar_t* className) { return ReadWindowClass(window).EqualsNoCase(className); }

bool IsGroupBox(HWND window) {
    // The button type is a number, not a set of flags, so it is masked and compared whole.
    // BS_GROUPBOX is 7 and BS_CHECKBOX is 2, and a plain bit test would take a check box for a
    // group box.
    return IsOfClass(window, WC_BUTTONW) && (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

OString Dialog::GetCaption() const { return ReadWindowText(window); }

OString Dialog::GetMessageText() const {
    OString text;
    for (const HWND control : ListControls(window)) {
        // The icon of a message box is a static control too, and its window text is no part of the
        // message.
        if (IsOfClass(control, WC_STATICW) && (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
            text += ReadWindowText(control);
        }
    }
    return text;
}

// The file name field is a combo box in some file dialogs and an edit field in others. Has comes
// first because IsVisible would fail the test on a missing control.
int Dialog::GetFileNameId() const { return Has(cmb13) && IsVisible(cmb13) ? cmb13 : edt1; }

HWND Dialog::Find(int id) const {
    // A visible control before a hidden one; then, as with GetDlgItem, the window's own before a panel's.
    const auto rank = [this](HWND control) {
        // Ranks run from 3 for the window's own visible control, over 2 for a panel's visible one
        // and 1 for an own hidden one, to 0 for a panel's hidden one. On a sheet the pages count
        // as panels.
        return (IsWindowVisible(control) ? 2 : 0) + (GetParent(control) == window ? 1 : 0);
    };
    HWND found = nullptr;
    for (const HWND control : ListControls(window)) {
        if (GetDlgCtrlID(control) != id) continue;
        const int better = found ? rank(control) - rank(found) : 1;
        // On a tie the first visible control stays, while among hidden ones the last is taken.
        if (better > 0 || (better == 0 && !IsWindowVisible(control))) found = control;
    }
    return found;
}

bool Dialog::Has(int id) const { return Find(id) != nullptr; }

HWND Dialog::GetItem(int id) const {
    const HWND control = Find(id);
    // The failure does not stop the caller, which goes on with null. The window functions then
    // answer false or zero, so one missing control does not crash the test.
    EXPECT_TRUE(control) << '"' << GetPageTitle() << "\" has no control " << id;
    return control;
}

bool Dialog::IsVisible(int id) const { return IsWindowVisible(GetItem(id)); }

bool Dialog::IsEnabled(int id) const { return IsWindowEnabled(GetItem(id)); }

// In a combo box with an edit field the focus lies on that child, hence the IsChild test.
bool Dialog::HasFocus(int id) const { return GetFocus() == GetItem(id) || IsChild(GetItem(id), GetFocus()); }

bool Dialog::IsChecked(int id) const { return Send(GetItem(id), BM_GETCHECK) == BST_CHECKED; }

OString Dialog::GetText(int id) const { return ReadWindowText(GetItem(id)); }

std::vector<int> Dialog::GetEnabledControls() const {
    std::vector<int> ids;
    // Starts at the page, so the tabs and buttons of a sheet's frame are not counted. The ids come
    // in window order, not sorted.
    for (const HWND control : ListControls(GetPage())) {
        const int id = GetDlgCtrlID(control);
        if (id == IDOK || id == IDCANCEL || id == IDHELP) continue;
        if (IsWindowVisible(control) && IsWindowEnabled(control) && TakesInput(control)) ids.push_back(id);
    }
    return ids;
}

int Dialog::GetSliderPosition(int id) const { return Send(GetItem(id), TBM_GETPOS); }

INT_PTR Dialog::AnswerCommand(int id, int code) const {
    const HWND page = GetPage();
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(page, DWLP_DLGPROC));
    // Calling the procedure directly skips the dialog manager. It also skips Reach, so a disabled
    // control can be asked about, and GetDlgItem gives a null handle for a control that lies in an
    // embedded panel.
    return procedure(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

Texts Dialog::GetItems(int id) const {
    const HWND list = GetItem(id);
    Texts items;
    if (const ListKind* kind = GetListKind(list)) {
        for (int i = 0, count = Send(list, kind->countMessage); i < count; ++i) items.push_back(kind->getText(list, i));
    }
    return items;
}

std::vector<int> Dialog::GetSelectedIndexes(int id) const {
    const HWND list = GetItem(id);
    std::vector<int> indexes;
    if (const ListKind* kind = GetListKind(list)) {
        for (int i = 0, count = Send(list, kind->countMessage); i < count; ++i) {
            if (kind->isSelected(list, i)) indexes.push_back(i);
        }
    }
    return indexes;
}

Texts Dialog::GetSelectedItems(int id) const {
    const Texts items = GetItems(id);
    Texts selected;
    // The indexes point into the texts read just before, so the list must not change between the
    // two reads.
    for (const int index : GetSelectedIndexes(id)) selected.push_back(items[index]);
    return selected;
}

Texts Dialog::GetRow(int id, int row) const {
    const HWND list = GetItem(id);
    Texts cells;
    for (int column = 0; column < Header_GetItemCount(ListView_GetHeader(list)); ++column) {
        cells.push_back(GetCell(list, row, column));
    }
    return cells;
}

// The macro gives the state image less one: image 2 is checked and gives 1, image 1 gives 0. A row
// without a check box has image 0 and wraps to a huge number, so the comparison with TRUE matters.
bool Dialog::IsRowChecked(int id, int row) const { return ListView_GetCheckState(GetItem(id), row) == TRUE; }

HWND Dialog::Reach(int id) const {
    const HWND control = GetItem(id);
    if (!control) return nullptr;
    if (!IsOpen() || !IsWindowVisible(control) || !IsWindowEnabled(control)) {
        ADD_FAILURE() << "The user cannot reach the control " << id << " of \"" << GetPageTitle() << '"';
        return nullptr;
    }
    // A button takes the focus with the click; a radio button would take the focus alone for a click.
    if (!IsOfClass(control, WC_BUTTONW) && TakesInput(control) && !HasFocus(id)) SetFocus(control);
    return control;
}

HWND Dialog::ReachText(int id) const {
    const HWND control = Reach(id);
    // A combo box is typed into through its edit child. A drop-down list has none, and so counts
    // as a control that takes no text.
    const HWND edit = IsOfClass(control, WC_COMBOBOXW) ? FindWindowExW(control, nullptr, WC_EDITW, nullptr) : control;
    if (!edit || HasStyle(edit, ES_READONLY)) {
        if (control) ADD_FAILURE() << "The user cannot type into the control " << id;
        return nullptr;
    }
    // The whole text is selected so that the first character or the pasted text replaces it.
    Send(edit, EM_SETSEL, 0, -1);
    return edit;
}

void Dialog::Click(int id) {
    const HWND control = Reach(id);
    if (!control) return;
    // The field that loses the focus may refresh the page, and disable the button before the click lands.
    if (GetFocus() != control) LeaveField();
    // Reach is asked again because leaving the field may have disabled, hidden or closed what was
    // there a moment ago. The failure is then reported instead of a click being sent to a dead
    // button.
    if (Reach(id)) SendMouse(control, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    UiDriver::Settle();
}

void Dialog::Check(int id, bool checked) {
    if (IsChecked(id) != checked) Click(id);
}

void Dialog::DoubleClick(int id) {
    const HWND control = Reach(id);
    if (IsOfClass(control, WC_LISTVIEWW)) {
        const int row = GetFirstSelectedRow(control);
        // The notification is sent by hand because a click at a fixed point would hit whichever
        // row lies there, not the selected one. Without a selection the row is -1, as for a double
        // click on empty space, and no item is activated.
        SendListViewNotification(control, NM_DBLCLK, row);
        if (row >= 0) SendListViewNotification(control, LVN_ITEMACTIVATE, row);
    } else if (IsOfClass(control, WC_LISTBOXW)) {
        SendCommand(control, LBN_DBLCLK);
    } else {
        SendMouse(control, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
    }
    UiDriver::Settle();
}

void Dialog::RightClick(int id) {
    const HWND control = Reach(id);
    if (IsOfClass(control, WC_LISTVIEWW)) {
        SendListViewNotification(control, NM_RCLICK, GetFirstSelectedRow(control));
    } else {
        SendMouse(control, {WM_RBUTTONDOWN, WM_RBUTTONUP});
    }
    UiDriver::Settle();
}

void Dialog::Type(int id, const OString& text) {
    // With no characters to send, the selected text would stay, so an empty text is put in by
    // replacement.
    if (text.IsEmpty()) return Paste(id, text);
    if (const HWND edit = ReachText(id)) {
        for (const wchar_t c : text.GetWideView()) Send(edit, WM_CHAR, c, 1);
    }
    UiDriver::Settle();
}

void Dialog::Paste(int id, const OString& text) {
    // The field reports one change for the whole text, where Type causes one for each character.
    if (const HWND edit = ReachText(id)) Send(edit, EM_REPLACESEL, TRUE, text.GetWide());
    UiDriver::Settle();
}

void Dialog::Fill(int id, const OString& text) {
    Type(id, text);
    LeaveField();
}

void Dialog::LeaveField() {
    // No control gets the focus, so the old field handles its loss and nothing else is entered.
    SetFocus(nullptr);
    UiDriver::Settle();
}

void Dialog::PressKey(int id, UINT virtualKey) {
    if (const HWND control = Reach(id)) {
        // Sent keys bypass the message loop: no WM_CHAR is made of them, and Tab or Enter does not
        // reach the dialog's keyboard navigation.
        Send(control, WM_KEYDOWN, virtualKey, 1);
        Send(control, WM_KEYUP, virtualKey, 1);
    }
    UiDriver::Settle();
}

void Dialog::Select(int id, const OString& item) {
    const Texts items = GetItems(id);
    // Of several items with the same text, the first is selected.
    const auto found = std::ranges::find(items, item);
    ASSERT_TRUE(found != items.end()) << '"' << item << "\" is not among " << testing::PrintToString(items);
    SelectIndex(id, static_cast<int>(found - items.begin()));
}

void Dialog::SelectIndexes(int id, const std::vector<int>& indexes) {
    const HWND list = Reach(id);
    const ListKind* kind = GetListKind(list);
    if (!kind) return;
    // All the indexes are compared with the count before any is selected, so one that is too large
    // leaves the selection as it was.
    for (const int index : indexes) ASSERT_LT(index, Send(list, kind->countMessage)) << "in the list " << id;
    kind->select(list, indexes);
    UiDriver::Settle();
}

void Dialog::CheckRow(int id, int row, bool checked) {
    if (const HWND list = Reach(id)) ListView_SetCheckState(list, row, checked);
    UiDriver::Settle();
}

void Dialog::ClickColumn(int id, int column) {
    if (const HWND list = Reach(id)) SendListViewNotification(list, LVN_COLUMNCLICK, -1, column);
    UiDriver::Settle();
}

void Dialog::Slide(int id, int position) {
    if (const HWND slider = Reach(id)) {
        const UINT message = HasStyle(slider, TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        // The position is set before the parent hears of it, so a handler that asks the slider
        // gets the new value. TBM_SETPOS alone would not notify the parent.
        Send(slider, TBM_SETPOS, TRUE, position);
        Send(GetParent(slider), message, MAKEWPARAM(TB_THUMBPOSITION, position), slider);
    }
    UiDriver::Settle();
}

bool Dialog::ClickUnlessPageRefuses(int id) {
    // A reference, so that the last line sees what UiDriver counted during the click: 2 before and
    // 3 after means that a page refused. There must be a current UiDriver.
    const int& refusals = UiDriver::current->pageRefusals;
    const int before = refusals;
    Click(id);
    return refusals == before;
}

bool Dialog::TryOk() {
    // A sheet whose pages all agreed is still visible here, so the end is noted by hand. For a
    // plain dialog visibility alone tells whether OK was taken.
    if (ClickUnlessPageRefuses(IDOK) && IsSheet()) sheetEnded = true;
    return !IsOpen();
}

void Dialog::Ok() { EXPECT_TRUE(TryOk()) << '"' << GetPageTitle() << "\" refused OK"; }

void Dialog::Cancel() {
    Click(IDCANCEL);
    sheetEnded = IsSheet();
}

void Dialog::WaitUntilClosed() {
    UiDriver::WaitUntil([this] { return !IsOpen(); });
}

void Dialog::Dismiss() {
    if (!IsOpen()) return;
    // As Escape does, which needs no button. A message box may have only No, or only OK.
    int answer = IDCANCEL;
    // A box with Yes and No but no Cancel is answered with IDNO.
    if (UiDriver::GetKind(window) == UiDriver::Kind::kMessageBox && !Has(IDCANCEL)) answer = Has(IDNO) ? IDNO : IDOK;
    Send(window, WM_COMMAND, answer);
    // A dialog that will not be cancelled is ended by force, or its modal loop would hold the
    // test. A sheet is exempt: it runs its own loop, which EndDialog does not end, and may merely
    // be waiting to close.
    if (IsOpen() && !IsSheet()) EndDialog(window, IDCANCEL);
}

bool Dialog::IsSheet() const { return IsOfClass(GetDlgItem(window, kSheetTabsId), WC_TABCONTROLW); }

Texts Dialog::GetPageTitles() const { return GetItems(kSheetTabsId); }

OString Dialog::GetPageTitle() const {
    // GetDlgItem and not GetItem, whose failure message calls this method.
    const HWND tabs = GetDlgItem(window, kSheetTabsId);
    return IsSheet() ? GetTabTitle(tabs, Send(tabs, TCM_GETCURSEL)) : GetCaption();
}

HWND Dialog::GetPage() const { return IsSheet() ? PropSheet_GetCurrentPageHwnd(window) : window; }

bool Dialog::TryOpenPage(const OString& title) {
    const Texts titles = GetPageTitles();
    const auto found = std::ranges::find(titles, title);
    EXPECT_TRUE(found != titles.end()) << '"' << title << "\" is not among " << testing::PrintToString(titles);
    if (found == titles.end()) return false;
    // The field's loss of focus is handled while its own page is still current, before the sheet
    // asks that page whether it may be left.
    LeaveField();
    Send(window, PSM_SETCURSEL, found - titles.begin());
    UiDriver::Settle();
    // A page may refuse to be left, and the sheet then keeps the old tab, so the title shows
    // whether the switch happened.
    if (GetPageTitle() != title) return false;
    Screenshot();
    return true;
}

void Dialog::OpenPage(const OString& title) {
    EXPECT_TRUE(TryOpenPage(title)) << "The page " << title << " stays shut";
}

bool Dialog::CanApply() const { return IsEnabled(kSheetApplyId); }

bool Dialog::TryApply() { return ClickUnlessPageRefuses(kSheetApplyId); }

void Dialog::Apply() { EXPECT_TRUE(TryApply()) << '"' << GetPageTitle() << "\" refused Apply"; }

void Dialog::Screenshot(const OString& name) const { SaveScreenshot(window, name.IsEmpty() ? GetPageTitle() : name); }
