#include "core/fontui/character_grid.h"

#include "support/control_window.h"

namespace {

using Notice = CharacterGridNotice;
using Mode = UCharacterGrid::SelectionMode;
using Codes = std::vector<int>;

constexpr int kPitch = 24;

// Code n shows the character n + 0x100, and the grid is 17 by 15 cells with its headers.
class CharacterGrid : public testing::Test {
protected:
    CharacterGrid() {
        host.Add(grid, 9, WC_BUTTONW, BS_OWNERDRAW, {10, 10, 10 + 17 * kPitch, 10 + 15 * kPitch});
        for (u16 code = 0; code < 256; ++code) table.Add(code + 0x100);
        grid.SetTable(table);
        DeliverMessages();
        host.onMessage = [this](UINT message, WPARAM, LPARAM lParam) {
            if (message == WM_NOTIFY) notices.push_back(Notice::From(reinterpret_cast<NMHDR*>(lParam)));
        };
    }

    // Near the cell's left edge, clear of its character.
    static POINT At(int code) { return {(code % 16 + 1) * kPitch + 2, (code / 16 - 1) * kPitch + 2}; }
    void Drag(const Codes& path, u32 keys = 0) {
        SendMouse(grid.GetWindow(), WM_LBUTTONDOWN, At(path.front()), MK_LBUTTON | keys);
        for (const int code : path) SendMouse(grid.GetWindow(), WM_MOUSEMOVE, At(code), MK_LBUTTON | keys);
        SendMouse(grid.GetWindow(), WM_LBUTTONUP, At(path.back()), keys);
    }
    void Click(int code, u32 keys = 0) { Drag({code}, keys); }
    Codes GetSelected() const {
        Codes codes;
        const DWordArray flags = grid.GetSelection();
        for (int code = 0; code < flags.GetSize(); ++code) {
            if (flags[code]) codes.push_back(code);
        }
        return codes;
    }

    ControlWindow host;
    UCharacterGrid grid;
    WordArray table;
    std::vector<Notice> notices;
};

TEST_F(CharacterGrid, LaysOutItsRange) {
    for (const int code : {32, 47, 48, 255}) EXPECT_EQ(grid.HitTest(At(code)), code);
    EXPECT_EQ(grid.HitTest({5, 100}), -1);
    const int rowHeight = grid.GetPreferredHeight() / 15;

    grid.SetRange(32, 128);
    EXPECT_EQ(grid.GetPreferredHeight(), 8 * rowHeight);
    EXPECT_EQ(grid.HitTest({kPitch + 2, 15 * kPitch - 5}), 128);
    grid.ShowHeaders(false);
    EXPECT_EQ(grid.GetPreferredHeight(), 7 * rowHeight);
    EXPECT_EQ(grid.HitTest({1, 1}), 32);

    table.SetSize(40);
    grid.SetTable(table);
    EXPECT_EQ(grid.GetIndex(0, 7), 39);
    EXPECT_EQ(grid.GetIndex(0, 8), -1);
    // A column past the last names no cell, although first + column would lie inside the table.
    grid.SetRange(0, 255);
    EXPECT_EQ(grid.GetIndex(0, 16), -1);
    EXPECT_EQ(grid.GetIndex(1, 15), 31);
}

TEST_F(CharacterGrid, ReplaceMode) {
    Click(100);
    Click(49);
    Click(49);
    EXPECT_EQ(GetSelected(), Codes{49});
    Click(70, MK_CONTROL);
    EXPECT_EQ(GetSelected(), (Codes{49, 70}));
    Click(46, MK_SHIFT);
    EXPECT_EQ(GetSelected(), (Codes{46, 47, 48, 49}));
    Drag({60, 66, 62});
    EXPECT_EQ(GetSelected(), (Codes{60, 61, 62}));
    Drag({61, 61, 62, 63}, MK_CONTROL);
    EXPECT_EQ(GetSelected(), (Codes{60, 63}));
    EXPECT_EQ(GetCapture(), nullptr);

    SendMouse(grid.GetWindow(), WM_MOUSEMOVE, At(90), MK_LBUTTON);
    EXPECT_EQ(GetSelected(), (Codes{60, 63}));
    grid.SetTable(table);
    EXPECT_EQ(GetSelected(), Codes{});
}

TEST_F(CharacterGrid, ToggleMode) {
    grid.SetSelectionMode(Mode::kToggle);
    Click(100);
    Click(40);
    Click(44, MK_SHIFT);
    EXPECT_EQ(GetSelected(), (Codes{40, 41, 42, 43, 44, 100}));
    Drag({43, 41});
    EXPECT_EQ(GetSelected(), (Codes{40, 44, 100}));
}

TEST_F(CharacterGrid, ReportsWhatTheMaskAsksForEvenWhenItCannotSelect) {
    grid.SetNotifyMask(UCharacterGrid::kNotifyLeftButtonUp);
    grid.SetSelected(65, true);
    grid.SetCell(2, 1, L'Z');
    grid.SetReadOnly(true);
    Click(66);
    grid.SetReadOnly(false);
    grid.SetSelectionMode(Mode::kNone);
    Click(65, MK_CONTROL);
    SendMouse(grid.GetWindow(), WM_RBUTTONDOWN, At(65));
    EXPECT_EQ(GetSelected(), Codes{65});

    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0].character, 0x142);
    const Notice& notice = notices[1];
    EXPECT_EQ(std::tuple(notice.hdr.idFrom, notice.hdr.code, notice.character, notice.selected, notice.keys),
              std::tuple(9, 5123, L'Z', 1, MK_CONTROL));
    EXPECT_EQ(grid.GetIndex(notice.row, notice.column), 65);
}

TEST_F(CharacterGrid, ANoticeOutsideTheCellsNamesNoCell) {
    grid.SetNotifyMask(UCharacterGrid::kNotifyRightButton);
    SendMouse(grid.GetWindow(), WM_RBUTTONDOWN, {100, 5});
    SendMouse(grid.GetWindow(), WM_RBUTTONUP, {-1, 100});
    grid.Invalidate();
    UpdateWindow(grid.GetWindow());

    const std::pair<UINT, u16> expected[] = {{5124, 0xFFFF}, {5125, 0}, {5127, 0}};
    ASSERT_EQ(notices.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::pair(notices[i].hdr.code, notices[i].character), expected[i]);
        EXPECT_EQ(grid.GetIndex(notices[i].row, notices[i].column), -1);
    }
}

TEST_F(CharacterGrid, PaintsASelectionAtOnce) {
    const HWND window = grid.GetWindow();
    grid.SetSelectedBackColor(RGB(0, 0, 200));
    EXPECT_EQ(ReadPixel(window, {5, 5}), 0x707070);
    Click(65);
    EXPECT_EQ(ReadPixel(window, At(65)), RGB(0, 0, 200));
    Click(66);
    EXPECT_EQ(ReadPixel(window, At(65)), UColor::kWhite);
}

}  // namespace
