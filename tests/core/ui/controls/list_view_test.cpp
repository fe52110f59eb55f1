/*
 * Checks the list view wrapper and the list whose rows can be dragged to another place. The first
 * tests cover columns, rows written as text with tabs, selection and check boxes. The drag tests
 * fill a list with one row per letter, then go through Grab, MoveTo and Release with simulated
 * mouse messages and read the order back as a string. Scrolling is driven by Tick instead of by
 * waiting for the timer.
 */
#include "core/ui/controls/drag_list.h"
#include "support/control_window.h"

namespace {

class ListView : public testing::Test {
protected:
    ListView() { host.Add(list, 1, WC_LISTVIEWW, LVS_REPORT); }
    ControlWindow host;
    UListView list;
};

TEST_F(ListView, ColumnsHaveWidthsThatCanBeRestored) {
    EXPECT_EQ(list.AddColumn("Twelve chars"), 0);
    EXPECT_EQ(list.AddColumn(7, 45), 1);
    EXPECT_EQ(list.GetColumnWidths(), (DWordArray{120, 45}));
    // The third width has no column and is ignored.
    list.SetColumnWidths({30, 60, 90});
    EXPECT_EQ(list.GetColumnWidths(), (DWordArray{30, 60}));

    // A hidden column gets no place in the header and returns -1, but still counts in
    // GetColumnCount.
    EXPECT_EQ(list.AddColumn("hidden", 50, LVCFMT_LEFT, UListView::kAutomatic, false), -1);
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list.GetWindow())), 2);
}

TEST_F(ListView, TabsSeparateTheColumnsOfARow) {
    for (const char* title : {"1", "2", "3"}) list.AddColumn(title);
    // A leading tab belongs to the text if no other tab follows, as in "\tindented". With a second
    // one it separates an empty first cell.
    const std::pair<const char*, StringArray> cases[] = {{"a\tb\tc", {"a", "b", "c"}},
                                                         {"a\t\tc", {"a", "", "c"}},
                                                         {"plain", {"plain", "", ""}},
                                                         {"\tindented", {"\tindented", "", ""}},
                                                         {"\tb\tc", {"", "b", "c"}}};
    for (const auto& [text, cells] : cases) EXPECT_EQ(list.GetRowStrings(list.AddRow(text)), cells);
    EXPECT_EQ(list.InsertRow(1, "x\ty"), 1);
    EXPECT_EQ(list.GetItemText(1, 1), "y");
}

TEST_F(ListView, SelectionAndCheckBoxes) {
    list.AddColumn("name");
    for (const u32 id : {1, 2, 3}) list.InsertItemWithData(id, id * 10);
    list.SetItemSelected(2, true);
    list.SetItemSelected(0, true);
    EXPECT_EQ(list.GetSelectedItems(), (Array<int>{0, 2}));
    // With two rows selected there is no single selected item, so this gives -1 and the data 0.
    EXPECT_EQ(list.GetSelectedItem(), -1);
    EXPECT_EQ(list.GetSelectedItemData(), 0);
    list.SelectOnly(list.FindItemData(20));
    EXPECT_EQ(list.GetSelectedItemData(), 20);
    // No row has the data 25, so this selects nothing and clears the earlier selection.
    list.SelectOnly(list.FindItemData(25));
    EXPECT_EQ(list.GetSelectedCount(), 0);

    // Without check boxes a row counts as checked.
    EXPECT_TRUE(list.IsItemChecked(0));
    list.SetCheckBoxes();
    list.SetItemChecked(0, false);
    list.SetItemChecked(1, true);
    EXPECT_FALSE(list.IsItemChecked(0));
    EXPECT_TRUE(list.IsItemChecked(1));
}

// Has to equal the colour in which the control draws its insertion line, as HasLineAbove compares
// single pixels.
constexpr COLORREF kLineColor = RGB(224, 0, 0);

class DragList : public testing::Test {
protected:
    DragList() {
        host.Add(list, 1, WC_LISTVIEWW, LVS_REPORT, {10, 10, 310, 160});
        list.SetFullRowSelect();
        list.AddColumn("name", 100);
        list.AddColumn("note", 150);
    }

    // A row for each letter.
    void Fill(std::string_view names) {
        list.DeleteAllItems();
        // The letter is also the row's data, so a test can find the row again after it has moved.
        for (const char name : names) list.InsertItemWithData(OString(name) + "\tnote " + name, name);
        DeliverMessages();
    }
    OString GetOrder() const { return list.GetStrings().Join(""); }
    // Two pixels inside the upper edge, where a drop goes above the row. BottomOf is its
    // counterpart for a drop below.
    POINT TopOf(int row) const { return {20, list.GetItemRect(row).top + 2}; }
    POINT BottomOf(int row) const { return {20, list.GetItemRect(row).bottom - 2}; }
    int GetTopRow() const { return static_cast<int>(list.Send(LVM_GETTOPINDEX)); }
    // Looks to the right of the first column, which the drag image covers.
    bool HasLineAbove(int row) const {
        return ReadPixel(list.GetWindow(), {245, list.GetItemRect(row).top}) == kLineColor;
    }

    // The control itself watches the mouse, and reports a drag when it moves with the button down.
    void Grab(int row) {
        const POINT point = TopOf(row);
        MoveCursor(list.GetWindow(), point);
        DeliverMessages();
        // Posted before the button goes down, since the list looks for the movement while it
        // handles that message. Thirty pixels are enough to count as a drag.
        PostMessageW(list.GetWindow(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x + 30, point.y));
        SendMouse(list.GetWindow(), WM_LBUTTONDOWN, point, MK_LBUTTON);
        DeliverMessages();
        ASSERT_TRUE(list.IsDragging());
    }
    void MoveTo(POINT point) { SendMouse(list.GetWindow(), WM_MOUSEMOVE, point, MK_LBUTTON); }
    void Release() { SendMouse(list.GetWindow(), WM_LBUTTONUP, {}); }
    // Stands in for the scroll timer, if that is running.
    void Tick() {
        // KillTimer succeeds just for a running timer. It is then started again with the longest
        // interval, so that no real tick comes in between.
        if (!KillTimer(list.GetWindow(), 1)) return;
        SetTimer(list.GetWindow(), 1, USER_TIMER_MAXIMUM, nullptr);
        list.Send(WM_TIMER, 1);
    }

    ControlWindow host;
    UDragList list;
};

TEST_F(DragList, ARowLandsWhereItIsDropped) {
    // The positions in the table are taken from the rows, so the list has to be filled first.
    Fill("abcd");
    // Dropping a on the lower half of c puts it behind c: "bcad". The point at 900 is far to the
    // right and below the rows, and means the end. Without a drop point the mouse isn't moved
    // again before the release, and the order stays.
    const struct {
        int row;
        std::optional<POINT> drop;
        const char* order;
    } cases[] = {
        {0, BottomOf(2), "bcad"}, {0, TopOf(2), "bacd"},    {3, TopOf(0), "dabc"}, {1, POINT{900, 140}, "acdb"},
        {1, TopOf(1), "abcd"},    {1, BottomOf(1), "abcd"}, {2, TopOf(1), "acbd"}, {2, std::nullopt, "abcd"},
    };
    for (const auto& [row, drop, order] : cases) {
        SCOPED_TRACE(order);
        Fill("abcd");
        Grab(row);
        if (drop) MoveTo(*drop);
        Release();

        const char name = "abcd"[row];
        EXPECT_EQ(GetOrder(), order);
        // The selection goes with the row, and so do its other cells.
        EXPECT_EQ(list.GetSelectedItemData<char>(), name);
        EXPECT_EQ(list.GetRowStrings(list.GetSelectedItem()), (StringArray{OString(name), OString("note ") + name}));
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(DragList, OfSeveralRowsTheFirstMoves) {
    Fill("abcd");
    list.SetItemSelected(0, true);
    list.SetItemSelected(1, true);
    // The mouse is on b, but a is the first of the two selected rows and is the one that moves.
    Grab(1);
    MoveTo(BottomOf(3));
    Release();
    EXPECT_EQ(GetOrder(), "bcda");
    EXPECT_EQ(list.GetSelectedItem(), 3);
}

TEST_F(DragList, TheLineFollowsTheMouseAndGoesWithTheCapture) {
    Fill("abcd");
    Grab(0);
    MoveTo(BottomOf(1));
    EXPECT_TRUE(HasLineAbove(2));
    MoveTo(TopOf(3));
    EXPECT_FALSE(HasLineAbove(2));
    EXPECT_TRUE(HasLineAbove(3));

    // Another window takes the capture, which cancels the drag: the line goes and the release
    // moves nothing.
    SetCapture(host.GetWindow());
    ReleaseCapture();
    EXPECT_FALSE(HasLineAbove(3));
    Release();
    EXPECT_EQ(GetOrder(), "abcd");
    EXPECT_EQ(list.GetSelectedItem(), 0);
}

TEST_F(DragList, ScrollsWhileHeldOutsideAndLandsAtTheLine) {
    Fill("abcdefghijklmnopqrstuvwxyz");
    Grab(0);
    // Below the list, so that every tick scrolls down by one row.
    MoveTo({20, 200});
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(GetTopRow(), 5);
    std::vector<int> marked;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (HasLineAbove(row)) marked.push_back(row);
    }
    // Guards the access to marked[0] below.
    ASSERT_EQ(marked.size(), 1);
    Release();
    // Taking a out of row 0 moves the rows behind it up, so with the line above row n it lands at
    // n - 1.
    EXPECT_EQ(list.FindItemData('a'), marked[0] - 1);

    Fill("abcdefghijklmnopqrstuvwxyz");
    list.EnsureVisible(25);
    const int top = GetTopRow();
    Grab(25);
    MoveTo({20, -5});
    Tick();
    Tick();
    EXPECT_EQ(GetTopRow(), top - 2);
    EXPECT_TRUE(HasLineAbove(top - 2));
    // Back inside the list the scrolling has to stop, and the tick after it changes nothing.
    MoveTo(TopOf(top));
    Tick();
    EXPECT_EQ(GetTopRow(), top - 2);
    Release();
    // Here z comes from below, so no row above the line shifts and it lands exactly at top.
    EXPECT_EQ(list.FindItemData('z'), top);
}

}  // namespace
