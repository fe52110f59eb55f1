/*
 * Tests the combo box and list box wrappers on real controls: filling them from tables, attaching
 * data to items and selecting by text or by value. Strings given as ids come back from the host as
 * "text" and the number, so no resources are needed. Several checks concern what remains selected
 * after a search that finds nothing.
 */
#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/list_box.h"
#include "support/control_window.h"

namespace {

class ComboBox : public testing::Test {
protected:
    ComboBox() { host.Add(combo, 1, WC_COMBOBOXW, CBS_DROPDOWNLIST); }
    ControlWindow host;
    UComboBox combo;
};

TEST_F(ComboBox, FillsFromATableAndSelectsByValue) {
    enum class Mode { kDefault = -1, kTearOff = 5, kCut = 0x10007 };
    // The table is in neither text nor value order, so the check proves that Fill keeps its order,
    // besides dropping the old string.
    static constexpr ListChoice kModes[] = {{30, Mode::kTearOff}, {10, Mode::kDefault}, {20, Mode::kCut}};
    combo.AddString("old");
    combo.Fill(kModes);
    EXPECT_EQ(combo.GetStrings(), (StringArray{"text 30", "text 10", "text 20"}));

    for (const Mode mode : {Mode::kDefault, Mode::kTearOff, Mode::kCut}) {
        EXPECT_TRUE(combo.SelectItemData(mode));
        EXPECT_EQ(combo.GetSelectedItemData<Mode>(), mode);
    }
    // GetSelectedData yields only the low 16 bits: 0x10007 becomes 7, while GetSelectedItemData
    // returned the whole value above.
    EXPECT_EQ(combo.GetSelectedData(), 7);
    EXPECT_EQ(combo.GetSelectedText(), "text 20");

    // A value that is not in the list also clears the selection made before.
    EXPECT_FALSE(combo.SelectItemData(6));
    EXPECT_EQ(combo.GetSelectedItemData(), 0);
    EXPECT_EQ(combo.GetSelectedText(), "");
}

TEST_F(ComboBox, CarriesWholePointers) {
    int record = 0;
    combo.AddStringWithData("one", &record);
    EXPECT_TRUE(combo.SelectString("one"));
    EXPECT_EQ(combo.GetSelectedItemData<int*>(), &record);
}

TEST_F(ComboBox, InsertsSortedByCodeUnits) {
    combo.AddStrings({"A", "C", "b"});
    // Upper case sorts before lower case by code unit, so "B" goes between "A" and "C", not next
    // to "b".
    EXPECT_EQ(combo.InsertSorted("B"), 1);
    EXPECT_EQ(combo.InsertSorted("\xE9"), 4);
    EXPECT_EQ(combo.GetStrings(), (StringArray{"A", "B", "C", "b", "\xE9"}));
}

TEST_F(ComboBox, IsDirtyFromAttachingUntilTheFirstRefresh) {
    EXPECT_TRUE(combo.NeedsFill() && combo.NeedsSelection());
    host.ClearDirtyControls();
    EXPECT_FALSE(combo.NeedsFill() || combo.NeedsSelection());
}

TEST(ListBox, SingleSelection) {
    ControlWindow host;
    UListBox list;
    host.Add(list, 1, WC_LISTBOXW, 0);
    list.AddStrings({"a", "b", "c"});
    EXPECT_FALSE(list.HasSelection());
    list.SelectStrings({"c", "b", "none"});
    list.SetItemText(1, "B");
    list.SetItemText(2, "C");
    // A single-selection list keeps just one of the two matches, and renaming the selected row
    // does not deselect it.
    EXPECT_EQ(list.GetSelectedStrings(), StringArray{"B"});
    list.Select(1, false);
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST(ListBox, MultipleSelection) {
    ControlWindow host;
    UListBox list;
    host.Add(list, 1, WC_LISTBOXW, LBS_EXTENDEDSEL);
    for (const u32 id : {1, 2, 3}) list.AddStringWithData(id, id * 10);

    list.SelectStrings({"text 3", "none", "text 1"});
    // With several rows selected there is no current one, hence -1 and no data.
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetSelectedItemData(), 0);
    list.SetItemText(0, "first");
    list.SetItemText(1, "second");
    EXPECT_EQ(list.GetSelectedStrings(), (StringArray{"first", "text 3"}));

    list.SetCurSel(2);
    EXPECT_EQ(list.GetSelectedItemData(), 30);
    EXPECT_FALSE(list.SelectString("none"));
    EXPECT_FALSE(list.HasSelection());
}

}  // namespace
