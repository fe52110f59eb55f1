/*
 * Checks the control wrappers against real windows in a host window: message handling, lifetime,
 * colours, radio buttons chosen by value, and a slider with its label. Messages are sent to the
 * controls as a user's input would arrive, and the outcome is read from the windows or from the
 * commands the host has recorded. The colour test changes the system's colours for its duration.
 */
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/color.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/slider.h"
#include "support/control_window.h"

namespace {

// Records what reaches the handlers. The result of OnLButtonDown decides whether the button itself
// still gets the message.
class Probe : public UControl {
public:
    bool consumes = false;
    POINT clicked{};
    int destroyed = 0;

protected:
    bool OnLButtonDown(u32, POINT point) override {
        clicked = point;
        return consumes;
    }
    void OnDestroy() override { ++destroyed; }
};

TEST(Control, AHandlerDecidesWhetherTheControlSeesTheMessage) {
    ControlWindow host;
    Probe probe;
    host.Add(probe, 5, WC_BUTTONW, BS_PUSHBUTTON);
    // The consumed click comes first, since the other one leaves the button pushed.
    for (const bool consumes : {true, false}) {
        probe.consumes = consumes;
        // The negative coordinate shows that the position is unpacked with its sign.
        SendMouse(probe.GetWindow(), WM_LBUTTONDOWN, {-3, 7});
        EXPECT_EQ((probe.Send(BM_GETSTATE) & BST_PUSHED) != 0, !consumes);
    }
    EXPECT_EQ(probe.clicked.x, -3);
    EXPECT_EQ(probe.clicked.y, 7);
}

TEST(Control, EitherTheWindowOrTheWrapperMayGoFirst) {
    ControlWindow host;
    Probe probe;
    host.Add(probe, 5, WC_STATICW, 0);
    DestroyWindow(probe.GetWindow());
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_FALSE(probe.IsAttached());

    // Here the wrapper goes while its own window procedure is still running, as when a click closes a dialog.
    auto button = std::make_unique<UButton>();
    host.Add(*button, 6, WC_BUTTONW, BS_PUSHBUTTON);
    host.onMessage = [&](UINT message, WPARAM, LPARAM) {
        if (message == WM_COMMAND) button.reset();
    };
    SendMessageW(host.GetDlgItem(6), BM_CLICK, 0, 0);
    // The wrapper has taken its window along, and the host no longer knows it.
    EXPECT_EQ(host.GetDlgItem(6), nullptr);
    EXPECT_EQ(host.FindControl(6), nullptr);
}

TEST(Control, AWrapperOfAMissingItemIsEmpty) {
    ControlWindow host;
    UComboBox combo;
    combo.Attach(&host, 99);
    EXPECT_FALSE(combo.IsAttached());
    EXPECT_FALSE(combo.SetText("x"));
    EXPECT_EQ(combo.AddString("x"), -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_FALSE(combo.HasFocus());
}

TEST(Color, ResolvesSystemColoursAndBlends) {
    const int indexes[] = {COLOR_BTNFACE, COLOR_HIGHLIGHT, COLOR_3DHIGHLIGHT};
    const COLORREF before[] = {GetSysColor(indexes[0]), GetSysColor(indexes[1]), GetSysColor(indexes[2])};
    const COLORREF classic[] = {RGB(192, 192, 192), RGB(0, 0, 128), RGB(255, 255, 250)};
    SetSysColors(3, indexes, classic);
    // SetSysColors affects the whole desktop, so the old colours return even if a check fails.
    const ScopeExit restore([&] { SetSysColors(3, indexes, before); });

    // The low byte 0x0D is 13, the index of COLOR_HIGHLIGHT.
    EXPECT_EQ(COLORREF{UColor(0xCC00000D)}, RGB(0, 0, 128));
    // The numbers fit three parts face and one part highlight: (3 * 192 + 0) / 4 = 144 and (3 *
    // 192 + 128) / 4 = 176.
    EXPECT_EQ(COLORREF{UColor(UColor::kHotFace)}, RGB(144, 144, 176));
    // Fits one part face and four parts 3D highlight: (192 + 4 * 255) / 5 = 242 and (192 + 4 *
    // 250) / 5 = 238, rounded down. The 250 keeps blue distinguishable.
    EXPECT_EQ(COLORREF{UColor(UColor::kLightFace)}, RGB(242, 242, 238));
    EXPECT_EQ(COLORREF{UColor(0xEE000003)}, 0xEE000003);
}

TEST(ButtonGroup, ChoosesByValue) {
    ControlWindow host;
    for (const int id : {11, 12, 13}) host.AddItem(id, WC_BUTTONW, BS_AUTORADIOBUTTON);
    UValueButtonGroup16 group;
    // There is no control 99. Its entry must not disturb the others.
    group.Attach(&host, {{11, 100}, {12, 200}, {99, 250}, {13, 300}});
    EXPECT_EQ(group.GetCheckedValue(), 0);

    group.SetCheckedValue(300);
    // An unknown value leaves the choice at 300, whereas SetChecked with the unknown 7 further
    // down clears it.
    group.SetCheckedValue(12345);
    EXPECT_TRUE(host.IsControlChecked(13));
    SendMessageW(host.GetDlgItem(12), BM_CLICK, 0, 0);
    EXPECT_EQ(group.GetCheckedValue(), 200);
    group.SetChecked(7);
    EXPECT_EQ(group.GetChecked(), -1);

    group.Enable(false);
    // Enables one button of the disabled group again, so just 13 is enabled in the loop.
    group.EnableValue(300, true);
    group.EnableValue(12345, true);
    group.Show(false);
    for (const int id : {11, 12, 13}) {
        EXPECT_EQ(IsWindowEnabled(host.GetDlgItem(id)), id == 13);
        EXPECT_FALSE(IsWindowVisible(host.GetDlgItem(id)));
    }

    group.RemoveAll();
    EXPECT_EQ(host.FindControl(11), nullptr);
}

TEST(Slider, ReportsItsValueOnceThePageHasSetAPosition) {
    ControlWindow host;
    USlider slider;
    UControl label;
    host.Add(slider, 20, TRACKBAR_CLASSW, TBS_AUTOTICKS);
    host.Add(label, 21, WC_STATICW, 0);
    slider.AddBuddy(&label);
    slider.SetSuffix("%");
    slider.SetRange(-100, 100, 10);
    slider.SetTickAndPageSize(50);
    // The slider has no value from the page yet, so this key may neither notify the host nor fill
    // the label.
    slider.Send(WM_KEYDOWN, VK_RIGHT);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(label.GetText(), "");

    slider.SetValue(20);
    slider.Send(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(label.GetText(), "30%");
    slider.Send(WM_KEYDOWN, VK_NEXT);
    slider.Send(WM_KEYDOWN, VK_HOME);
    EXPECT_EQ(label.GetText(), "-100%");
    // SetValue reports its 20 as well. Then the arrow adds the step of 10, Page Down adds 50, and
    // Home goes to the lower limit.
    EXPECT_EQ(host.commands,
              (std::vector<ControlWindow::Command>{{20, 0, 20}, {20, 0, 30}, {20, 0, 80}, {20, 0, -100}}));
}

}  // namespace
