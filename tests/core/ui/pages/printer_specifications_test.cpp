/*
 * Tests the page that overrides a printer model's specifications. Scripts edit the fields, and the
 * tests then read the stored values, where a missing one shows that the model's own applies.
 * Lengths are stored in micrometres but shown in hundredths of an inch, so several tests check
 * that rounding, limits and the order of minimum and maximum come out right. StoreOverride
 * prepares an override as if a former session had saved it.
 */
#include "core/ui/pages/printer_specifications.h"

#include "core/model/printer_model.h"
#include "core/settings/printer_settings.h"
#include "resources/printer_specifications_ids.h"
#include "support/page_fixture.h"

namespace {

class Specifications : public PageTest {
protected:
    void Run(Script script) { RunPage(GetPrinterSpecificationsPage(), std::move(script)); }

    void Override(Dialog& sheet) {
        // Announced first, because the click brings up the warning.
        ExpectMessage(IDS_OVERRIDE_WARNING);
        sheet.Click(IDC_SPECS_OVERRIDE);
    }

    // Its lengths are no round numbers of hundredths of an inch.
    void StoreOverride() {
        PrinterSettings stored(GetSettings());
        stored.SetSpecificationsOverride(true);
        stored.SetXResolution(600);
        stored.SetYResolution(600);
        stored.SetTracking(1);
        stored.SetPrintableWidth(50000);
        stored.SetMinimumPageWidth(1000);
        stored.SetMaximumPageWidth(60000);
        // Larger than the maximum on purpose; the page has to put the two in order.
        stored.SetMinimumPageLength(900000);
        stored.SetMaximumPageLength(500000);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(stored.Save());
    }

    // Empty if the value was not stored, which differs from a stored 0.
    std::optional<u32> GetStored(const OString& name) { return GetSettings().GetDword("Settings:" + name); }
};

TEST_F(Specifications, AnOverrideStartsFromTheModelAndReachesIt) {
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_SPECS_PRINTABLE_WIDTH), "4.25 in");
        EXPECT_FALSE(sheet.IsEnabled(IDC_SPECS_TRACKING));
        ExpectMessage(IDS_OVERRIDE_WARNING, IDCANCEL);
        sheet.Click(IDC_SPECS_OVERRIDE);
        EXPECT_FALSE(sheet.IsChecked(IDC_SPECS_OVERRIDE));
        EXPECT_FALSE(sheet.CanApply());

        Override(sheet);
        // Resolutions are held between 24 and 9600: 10 rises to the one, 20000 falls to the other.
        sheet.Fill(IDC_SPECS_X_RESOLUTION, "10");
        EXPECT_EQ(sheet.GetText(IDC_SPECS_X_RESOLUTION), "24");
        sheet.Fill(IDC_SPECS_Y_RESOLUTION, "20000");
        sheet.Select(IDC_SPECS_TRACKING, "Right");
        // Confirmed with Enter, which does not leave the field.
        sheet.Type(IDC_SPECS_MAXIMUM_WIDTH, "2");
        PropSheet_Apply(sheet.GetWindow());
    });
    EXPECT_EQ(GetStored("Specifications/X Resolution"), 24);
    EXPECT_EQ(GetStored("Specifications/Y Resolution"), 9600);
    EXPECT_EQ(GetStored("Specifications/Tracking"), 0);
    // The model's 4.25 in exceeds the new maximum of 2 in, so the printable width is cut to 50800.
    EXPECT_EQ(GetStored("Specifications/Printable Width"), 50800);
    // A field that was not touched is stored as well, with the model's 0.25 in.
    EXPECT_EQ(GetStored("Specifications/Minimum Page Length"), 6350);
    // The open driver's model has the new limit at once, without being reopened.
    EXPECT_EQ(GetDriver().GetModel().GetMaximumStockWidth().GetMicrometres(), 50800);
}

TEST_F(Specifications, OkKeepsExactLengthsAndPutsThemInOrder) {
    StoreOverride();
    GetSettings().SetDword("Settings:Unprintable Width", 1000);
    Run([&](Dialog& sheet) {
        // 1000 micrometres are 0.039 in. Reading the shown 0.04 back would give 1016, so an
        // unedited field must keep its stored length.
        EXPECT_EQ(sheet.GetText(IDC_SPECS_MINIMUM_WIDTH), "0.04 in");
        EXPECT_EQ(sheet.GetText(IDC_SPECS_MINIMUM_LENGTH), sheet.GetText(IDC_SPECS_MAXIMUM_LENGTH));
        // Moves the cursor and leaves the field without an edit, which must not count as a change.
        sheet.PressKey(IDC_SPECS_MINIMUM_WIDTH, VK_END);
        sheet.LeaveField();
        EXPECT_FALSE(sheet.CanApply());
        sheet.Ok();
    });
    EXPECT_EQ(GetStored("Unprintable Width"), 1000);
    EXPECT_EQ(GetStored("Specifications/Minimum Page Width"), 1000);
    // The minimum of 900000 is brought down to the maximum.
    EXPECT_EQ(GetStored("Specifications/Minimum Page Length"), 500000);
}

TEST_F(Specifications, EndingTheOverrideBringsTheModelBackUnlessCancelled) {
    StoreOverride();
    // Cleared without Apply or Ok, so the stored override stays.
    Run([&](Dialog& sheet) { sheet.Click(IDC_SPECS_OVERRIDE); });
    EXPECT_EQ(GetStored("Specifications/X Resolution"), 600);

    Run([&](Dialog& sheet) {
        sheet.Click(IDC_SPECS_OVERRIDE);
        sheet.Apply();
        EXPECT_EQ(sheet.GetText(IDC_SPECS_X_RESOLUTION), "203");
        EXPECT_FALSE(sheet.CanApply());
    });
    // Ending the override removes the stored values instead of writing the model's 203 over them.
    EXPECT_EQ(GetStored("Specifications/X Resolution"), std::nullopt);
}

TEST_F(Specifications, TheUnprintableWidthFitsBesideThePrintHead) {
    UsePrinter(kIndustrialModel);
    Run([&](Dialog& sheet) {
        sheet.Fill(IDC_SPECS_UNPRINTABLE_WIDTH, "3");
        // The room this model leaves is 0.49 in, or 12446 micrometres, so 3 in are cut down to it.
        EXPECT_EQ(sheet.GetText(IDC_SPECS_UNPRINTABLE_WIDTH), "0.49 in");
        sheet.Apply();
        EXPECT_EQ(GetStored("Unprintable Width"), 12446);
        sheet.Click(IDC_SPECS_UNPRINTABLE_DEFAULT);
        EXPECT_EQ(sheet.GetText(IDC_SPECS_UNPRINTABLE_WIDTH), "0.05 in");

        Override(sheet);
        sheet.Select(IDC_SPECS_TRACKING, "Center");
        // Centred tracking has no unprintable width: the field is emptied and locked, and Ok
        // stores 0.
        EXPECT_EQ(sheet.GetText(IDC_SPECS_UNPRINTABLE_WIDTH), "");
        EXPECT_FALSE(sheet.IsEnabled(IDC_SPECS_UNPRINTABLE_WIDTH));
        sheet.Ok();
    });
    EXPECT_EQ(GetStored("Unprintable Width"), 0);
}

TEST_F(Specifications, EndingTheOverrideFitsTheUnprintableWidthToTheModel) {
    UsePrinter(kIndustrialModel);
    StoreOverride();
    // Beside a printable width of 50000, a page of 90000 has room for the 30000 set next. Without
    // the override only the model's 0.49 in remain.
    GetSettings().SetDword("Settings:Specifications/Maximum Page Width", 90000);
    GetSettings().SetDword("Settings:Unprintable Width", 30000);
    Run([&](Dialog& sheet) {
        sheet.Click(IDC_SPECS_OVERRIDE);
        sheet.Apply();
        EXPECT_EQ(sheet.GetText(IDC_SPECS_UNPRINTABLE_WIDTH), "0.49 in");
    });
    EXPECT_EQ(GetStored("Unprintable Width"), 12446);
}

TEST_F(Specifications, ARestrictedUserChangesNothing) {
    RestrictUser();
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector<int>());
        sheet.Ok();
    });
    // Ok on a fully locked page must not store the values it displays.
    EXPECT_EQ(GetStored("Unprintable Width"), std::nullopt);
}

}  // namespace
