// Every test of a page trusts the driver to notice what goes wrong.
#include <gtest/gtest-spi.h>

#include "core/ui/controls/list_view.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/controls/slider.h"
#include "sample_page.h"

namespace {

using UiDriverTest = SamplePageTest;

// EXPECT_NONFATAL_FAILURE passes only if its statement gives exactly one nonfatal failure
// containing the text, so these tests succeed when the driver complains.
TEST_F(UiDriverTest, FailsOnAndClosesWindowsThatNobodyExpects) {
    const UPage page(GetDriver(), nullptr);
    // Confirm must also return false: if it returned true, the inner EXPECT_FALSE would add a
    // second failure, and the macro accepts just one.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(page.Confirm("Sure?")), "Sure?");
    EXPECT_NONFATAL_FAILURE(page.DoModal(kSampleDialog.templateName, kSampleDialog.procedure), "Sample");
    // A box does come here, but with the wrong text, so the complaint is about its content and not
    // about its coming.
    ui.ExpectMessage("Right");
    EXPECT_NONFATAL_FAILURE(page.ShowError("Wrong"), "lacks");
}

TEST_F(UiDriverTest, FailsOnWhatDoesNotComeAndOnWhatNoUserCouldDo) {
    // The whole WithPage call is wrapped because a box that never came can be reported only once
    // the script is over.
    EXPECT_NONFATAL_FAILURE(WithPage([&](Dialog&, SamplePage&) { ui.ExpectMessage("Never"); }), "No message box came");
    WithPage([](Dialog& dialog, SamplePage& page) {
        page.EnableControl(IDC_MIRROR, false);
        EXPECT_NONFATAL_FAILURE(dialog.Check(IDC_MIRROR), "cannot reach");
        page.SetControlReadOnly(IDC_COPIES, true);
        EXPECT_NONFATAL_FAILURE(dialog.Type(IDC_COPIES, "2"), "cannot type");
        page.cancellable = false;  // It must end all the same.
    });
}

TEST_F(UiDriverTest, ChoosesFromMenus) {
    WithPage([&](Dialog& dialog, SamplePage& page) {
        UPopButton button;
        button.Attach(&page, IDC_MORE);
        ASSERT_TRUE(button.CreateMenu(UPopButton::Direction::kDown));
        button.GetMenu()->AppendItem("&Run", IDC_RUN);
        // The entry with id 0 must not appear in GetCommands, which is expected to give just Run
        // and Mirror.
        button.GetMenu()->AppendItem("", 0);
        button.GetMenu()->AppendItem("Mirror", IDC_MIRROR);
        button.GetMenu()->EnableItem(IDC_MIRROR, false);
        page.onRun = [&] { page.ShowError("Ran"); };

        // Three clicks follow. The first menu is only looked at, the second runs IDC_RUN through
        // OnCommand and onRun, and the third finds no expectation left.
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_EQ(menu.GetCommands(), (std::vector{IDC_RUN, IDC_MIRROR}));
            // The ampersand that marks the access key is not part of the text.
            EXPECT_EQ(menu.GetText(IDC_RUN), "Run");
            EXPECT_FALSE(menu.IsEnabled(IDC_MIRROR));
        });
        dialog.Click(IDC_MORE);
        ui.ExpectMenu(IDC_RUN);
        ui.ExpectMessage("Ran");
        dialog.Click(IDC_MORE);
        EXPECT_NONFATAL_FAILURE(dialog.Click(IDC_MORE), "Unexpected menu");
    });
}

TEST_F(UiDriverTest, OperatesListsAndSliders) {
    WithPage([&](Dialog& dialog, SamplePage& page) {
        UListView rows;
        rows.Attach(&page, IDC_ROWS);
        rows.SetCheckBoxes();
        for (const char* title : {"Name", "Size"}) rows.AddColumn(title);
        // A tab separates the columns, so "Pallet\t2" is read back as "Pallet" and "2".
        for (const char* row : {"Box\t1", "Pallet\t2"}) rows.AddRow(row);
        dialog.Select(IDC_ROWS, "Pallet");
        // Rows count from 0, so row 1 is the Pallet row selected just before.
        dialog.CheckRow(IDC_ROWS, 1);
        EXPECT_EQ(rows.GetSelectedItem(), 1);
        EXPECT_TRUE(rows.IsItemChecked(1) && dialog.IsRowChecked(IDC_ROWS, 1));
        EXPECT_EQ(dialog.GetRow(IDC_ROWS, 1), (Texts{"Pallet", "2"}));

        for (const wchar_t* name : {L"a", L"b", L"c"}) {
            SendMessageW(dialog.GetItem(IDC_NAMES), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
        dialog.SelectIndexes(IDC_NAMES, {0, 2});
        EXPECT_EQ(dialog.GetSelectedItems(IDC_NAMES), (Texts{"a", "c"}));
        // The page itself must have been told of the selection, as it would be after a user's
        // click.
        EXPECT_TRUE(page.commands.back().IsSelChange());

        USlider slider;
        slider.Attach(&page, IDC_LEVEL);
        slider.SetRange(0, 20);
        slider.SetPosition(3);
        // 17 lies within the range 0 to 20 and differs from the starting 3, so the value in lParam
        // must come from this move.
        dialog.Slide(IDC_LEVEL, 17);
        EXPECT_EQ(page.commands.back().lParam, 17);
        dialog.Screenshot("Sample with lists");
    });
}

}  // namespace
