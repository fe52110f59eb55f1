/*
 * Drives menu wrappers and drop-down buttons through real menus. An open menu runs its own message
 * loop inside the call that opened it, so a test has to plan its input beforehand: an action given
 * to WhenAMenuOpens runs from within that loop and posts the key that ends it. Only then does the
 * opening click or key return, and WasChosen empties the queue and looks for the resulting
 * command. The fixture's two buttons stand side by side, one dropping its menu downwards and the
 * other to the right.
 */
#include "core/ui/controls/pop_button.h"

#include "core/ui/controls/color.h"
#include "support/control_window.h"

namespace {

TEST(Menu, ChangesItemsByCommandOrPosition) {
    UMenu bar;
    bar.Attach(UniqueMenu(CreateMenu()));
    AppendMenuW(bar.GetHandle(), MF_STRING, 1, L"Plain");
    AppendMenuW(bar.GetHandle(), MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"File");
    EXPECT_EQ(bar.GetSubMenu(0), nullptr);
    UMenu* file = bar.GetSubMenu(1);
    ASSERT_NE(file, nullptr);
    file->AppendItem("Open", 10);
    file->AppendItem("", 0);
    file->AppendItem("Close", 11);
    EXPECT_TRUE(GetMenuState(file->GetHandle(), 1, MF_BYPOSITION) & MF_SEPARATOR);

    // Command 11 is found from the bar although it sits in the submenu. The next two calls reach
    // the same item as position 2, behind Open and the separator, so the checks below see the
    // effects of both ways.
    bar.CheckItem(11, true);
    file->EnableItem(2, false, true);
    file->SetItemText(2, "Shut", true);
    EXPECT_EQ(bar.GetItemText(11), "Shut");
    EXPECT_EQ(GetMenuState(bar.GetHandle(), 11, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED);

    // The 1 is a command here, so Plain goes and not the submenu at position 1. That submenu moves
    // to position 0 and keeps its wrapper object.
    bar.DeleteItem(1);
    EXPECT_EQ(bar.GetSubMenu(0), file);

    const HMENU handle = bar.GetHandle();
    // Attached with false, the temporary does not own the menu, which therefore outlives it. The
    // bar does own it and destroys it when CreatePopup puts a new one in its place.
    UMenu().Attach(handle, false);
    EXPECT_TRUE(IsMenu(handle));
    ASSERT_TRUE(bar.CreatePopup());
    EXPECT_FALSE(IsMenu(handle));
}

class PopButton : public testing::Test {
protected:
    PopButton() {
        host.Add(below, 1, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, {10, 10, 90, 34}, L"&File");
        host.Add(beside, 2, WC_BUTTONW, BS_PUSHBUTTON, {90, 10, 170, 34}, L"&View");
        below.CreateMenu(UPopButton::Direction::kDown);
        below.GetMenu()->AppendItem("&Open", 100);
        beside.CreateMenu(UPopButton::Direction::kRight);
        beside.GetMenu()->AppendItem("&Zoom", 200);
        DeliverMessages();
    }

    // Runs an action once for each menu that opens.
    void WhenAMenuOpens(std::function<void(HWND menuWindow)> action) {
        // WM_INITMENUPOPUP arrives before the menu is on screen, while WM_ENTERIDLE comes once its
        // loop waits for input and carries the menu's window. The idle message may repeat, so the
        // flag is cleared at the first one and the action runs once per menu.
        host.onMessage = [=, this, fresh = false](UINT message, WPARAM, LPARAM lParam) mutable {
            if (message == WM_INITMENUPOPUP) fresh = true;
            if (message != WM_ENTERIDLE || !std::exchange(fresh, false)) return;
            ++menusOpened;
            action(reinterpret_cast<HWND>(lParam));
        };
    }
    // The key is posted, as the menu's loop takes its input from the queue. A letter picks the
    // item with that mnemonic: 'o' chooses "&Open" and closes the menu.
    void PressKey(wchar_t key) { PostMessageW(host.GetWindow(), WM_CHAR, key, 0); }
    bool WasChosen(int id) {
        DeliverMessages();
        // Exactly one command is required, so a choice reported twice fails as well.
        return std::ranges::count(host.commands, id, &ControlWindow::Command::id) == 1;
    }
    std::pair<LONG, LONG> GetCorner(HWND window) const {
        RECT rect{};
        GetWindowRect(window, &rect);
        MapWindowPoints(nullptr, host.GetWindow(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top};
    }

    ControlWindow host;
    UPopButton below;
    UPopButton beside;
    int menusOpened = 0;
};

TEST_F(PopButton, AClickDropsTheMenuAndASecondClickDoesNotDropItAgain) {
    WhenAMenuOpens([&](HWND menu) {
        EXPECT_TRUE(below.IsOpen());
        // The button spans (10, 10) to (90, 34), so a menu dropped downwards starts at its lower
        // left corner.
        EXPECT_EQ(GetCorner(menu), std::pair(10L, 34L));
        PressKey('o');
        // The click is queued behind the key that ends the menu. Posting it for the first menu
        // only keeps a failing button from reopening its menu for ever.
        if (menusOpened == 1) PostMessageW(below.GetWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    });
    SendMouse(below.GetWindow(), WM_LBUTTONDOWN, {5, 5});
    EXPECT_TRUE(WasChosen(100));
    EXPECT_EQ(menusOpened, 1);
    EXPECT_FALSE(below.IsOpen());
}

TEST_F(PopButton, SpaceDropsTheMenuWhenReleased) {
    WhenAMenuOpens([&](HWND menu) {
        // This menu opens to the right, from the button's upper right corner.
        EXPECT_EQ(GetCorner(menu), std::pair(170L, 10L));
        PressKey('z');
    });
    // Releasing another key or pressing Space must open nothing; the menu waits for Space to be
    // released.
    beside.Send(WM_KEYUP, VK_TAB);
    beside.Send(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(menusOpened, 0);
    beside.Send(WM_KEYUP, VK_SPACE);
    EXPECT_TRUE(WasChosen(200));
}

TEST_F(PopButton, NeighboursActAsAMenuBar) {
    WhenAMenuOpens([&](HWND) {
        if (beside.IsOpen()) return PressKey('z');
        // The cursor is moved first because the posted message carries no position of its own. It
        // gives the open menu's loop a mouse move to handle, after which the neighbour's menu
        // opens as the second one.
        MoveCursor(beside.GetWindow(), {40, 5});
        PostMessageW(host.GetWindow(), WM_MOUSEMOVE, 0, 0);
    });
    SendMouse(below.GetWindow(), WM_LBUTTONDOWN, {5, 5});
    EXPECT_TRUE(WasChosen(200));
    EXPECT_EQ(menusOpened, 2);
}

TEST_F(PopButton, MayBeDestroyedWhileItsMenuIsOpen) {
    // Its memory is given back to the system, so that any later use crashes.
    auto memory = std::make_unique<GuardedBuffer>(sizeof(UPopButton));
    UPopButton* button = std::construct_at(memory->As<UPopButton>());
    host.Add(*button, 3, WC_BUTTONW, BS_PUSHBUTTON);
    // The menu belongs to the other button, so it survives this one and can still deliver command
    // 100.
    button->SetMenu(below.GetMenu(), UPopButton::Direction::kDown);
    WhenAMenuOpens([&](HWND) {
        std::destroy_at(button);
        memory.reset();
        PressKey('o');
    });
    SendMouse(host.GetDlgItem(3), WM_LBUTTONDOWN, {5, 5});
    EXPECT_TRUE(WasChosen(100));
    EXPECT_EQ(host.GetDlgItem(3), nullptr);
}

TEST_F(PopButton, ShowsThatItIsHotOrDisabled) {
    const HWND window = below.GetWindow();
    const POINT face{4, 4};
    // The button measures 80 by 24, which puts this point at half height, 8 pixels from the right
    // edge.
    const POINT arrow{72, 12};
    EXPECT_TRUE(below.GetStyle() & WS_TABSTOP);
    EXPECT_EQ(ReadPixel(window, face), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ReadPixel(window, arrow), GetSysColor(COLOR_BTNTEXT));

    SendMouse(window, WM_MOUSEMOVE, {5, 5});
    EXPECT_EQ(ReadPixel(window, face), COLORREF{UColor(UColor::kHotFace)});
    // While hot, the button holds the mouse capture, so it also receives the move to -1 outside
    // itself and can cool down and release the capture.
    EXPECT_EQ(GetCapture(), window);
    SendMouse(window, WM_MOUSEMOVE, {-1, 5});
    EXPECT_EQ(ReadPixel(window, face), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetCapture(), nullptr);

    below.Enable(false);
    EXPECT_EQ(ReadPixel(window, arrow), GetSysColor(COLOR_GRAYTEXT));
}

}  // namespace
