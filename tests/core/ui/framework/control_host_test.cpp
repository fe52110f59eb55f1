/*
 * Tests the helpers through which a page reads and writes its controls by id, and two free
 * functions that deal with window positions and visibility. Most tests run a sample page inside a
 * dialog: they call the page's methods, act as the user through the dialog, and compare what each
 * side sees. What a page writes itself stays out of the DEVMODE, whereas a user's input reaches
 * it.
 */
#include "core/library/drawing.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/common_ids.h"
#include "sample_page.h"

namespace {

using ControlHost = SamplePageTest;

TEST_F(ControlHost, ComboBoxesCarryData) {
    WithPage([](Dialog& dialog, SamplePage& page) {
        // Without a value of its own, an entry carries its text id as data, as the selection of
        // "Greek" shows below.
        page.AddComboText(IDC_CHOICES, IDS_CHARSET_GREEK);
        page.AddComboText(IDC_CHOICES, IDS_CHARSET_THAI, 7);
        // Lengths are in micrometres: 50800 / 25400 gives the 2.00 inches in the text.
        page.AddComboLength(IDC_CHOICES, 50800);
        EXPECT_FALSE(page.AddComboText(IDC_CHOICES, 0));
        EXPECT_EQ(dialog.GetItems(IDC_CHOICES), (Texts{"Greek", "Thai", "2.00 in/sec"}));
        EXPECT_EQ(page.GetComboSelData(IDC_CHOICES), 0);

        dialog.Select(IDC_CHOICES, "Greek");
        EXPECT_EQ(page.GetComboSelData(IDC_CHOICES), IDS_CHARSET_GREEK);
        EXPECT_TRUE(page.SelectComboData(IDC_CHOICES, 50800));
        EXPECT_FALSE(page.SelectComboData(IDC_CHOICES, 8));
        // Unlike the combo box wrapper, a failed selection by id leaves the earlier one in place.
        EXPECT_EQ(dialog.GetText(IDC_CHOICES), "2.00 in/sec");
    });
}

TEST_F(ControlHost, ASpinnerStepsItsEditWithinAWideRange) {
    WithPage([&](Dialog& dialog, SamplePage& page) {
        page.SetControlInt(IDC_COPIES, 70000);
        // The range and the value go beyond 16 bits, so a spinner limited to those would fail
        // here.
        page.SetSpinRange(IDC_COPIES, -40000, 70005);
        page.SetSpinStep(IDC_COPIES, 5);
        EXPECT_EQ(page.GetControlInt(IDC_COPIES), 70000);
        EXPECT_EQ(GetDevMode().GetCopies(), 1);
        // The first step reaches 70005 and the second stops there, at the top of the range.
        for (int i = 0; i < 2; ++i) dialog.PressKey(IDC_COPIES, VK_UP);
        EXPECT_EQ(dialog.GetText(IDC_COPIES), "70005");

        page.SetSpinRange(IDC_COPIES, 1, 20);
        page.SetControlInt(IDC_COPIES, 10);
        // The step of 5 outlasts the change of range: 10 goes down to 5, and as a user's input
        // this reaches the DEVMODE.
        dialog.PressKey(IDC_COPIES, VK_DOWN);
        EXPECT_EQ(GetDevMode().GetCopies(), 5);
    });
}

TEST_F(ControlHost, ReadsNumbersLeniently) {
    WithPage([](Dialog&, SamplePage& page) {
        // Leading blanks and trailing letters are skipped over, and a number that is too large is
        // capped at 2,000,000,000 instead of wrapping round.
        for (const auto& [text, number] : {std::pair{"  -42x", -42}, {"99999999999", 2'000'000'000}, {"", 0}}) {
            page.SetControlText(IDC_COPIES, text);
            EXPECT_EQ(page.GetControlInt(IDC_COPIES), number) << text;
        }
    });
}

TEST_F(ControlHost, DisablesARangeOfControlsAndIgnoresMissingOnes) {
    constexpr int kMissing = 999;
    WithPage([](Dialog& dialog, SamplePage& page) {
        page.EnableAllControls(false, kMissing);
        // Two ids give a range; the two controls expected below lie outside it and stay enabled.
        page.EnableAllControls(false, IDC_LENGTH, IDC_NAMES);
        EXPECT_EQ(dialog.GetEnabledControls(), (std::vector{IDC_COPIES, IDC_LEVEL}));

        EXPECT_FALSE(page.SetControlText(kMissing, "text") || page.AddComboString(kMissing, "text", 1));
        EXPECT_EQ(page.GetControlText(kMissing), "");
        EXPECT_EQ(page.GetComboSel(kMissing), -1);
    });
}

TEST_F(ControlHost, ThePageDrawsItemsWithoutAWrapper) {
    WithPage([](Dialog& dialog, SamplePage& page) {
        // RDW_UPDATENOW paints before the call returns, so the page has already drawn the item
        // when it is checked.
        RedrawWindow(dialog.GetItem(IDC_DRAWN), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(page.drawnItem, IDC_DRAWN);
    });
}

TEST(WindowHelpers, CentresOnTheReferenceUnlessThatLeavesTheScreen) {
    const auto create = [](int x, int size, DWORD style = 0, HWND parent = nullptr) {
        return CreateWindowW(WC_STATICW, L"", style | (parent ? WS_CHILD : WS_POPUP), x, 300, size, size, parent,
                             nullptr, nullptr, nullptr);
    };
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const HWND window = create(0, 200);
    const HWND inside = create(300, 100, WS_VISIBLE);
    const HWND atEdge = create(screenWidth - 100, 100);
    const int middle = (screenWidth - 200) / 2;
    // The window at 300 is 100 wide with its middle at 350, so 200 pixels centred on it start at
    // 250. Centred on the window at the right edge they would reach 50 pixels beyond the screen,
    // so the middle of the screen is used, as it is without a reference.
    for (const auto& [reference, left] : {std::pair{atEdge, middle}, {inside, 250}, {nullptr, middle}}) {
        CenterWindow(window, reference);
        RECT bounds;
        GetWindowRect(window, &bounds);
        EXPECT_EQ(bounds.left, left);
        EXPECT_EQ(GetWidth(bounds), 200);
    }
    // The innermost window has the visible style but a hidden parent, so neither of them counts
    // and the search goes up to the outermost.
    EXPECT_EQ(FindVisibleAncestor(create(0, 10, WS_VISIBLE, create(0, 10, 0, inside))), inside);
    for (const HWND created : {window, inside, atEdge}) DestroyWindow(created);
}

}  // namespace
