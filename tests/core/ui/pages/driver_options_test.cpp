/*
 * Checks the driver options page: the limit on copies, the advanced option with its length, and
 * the locking of the page for a restricted user. Scripts type into the fields and read back the
 * corrected text, and after OK the tests look at the device mode and the printer settings. A
 * field's range or its being enabled can hang on a check box beside it, so the order of the steps
 * in a script matters.
 */
#include "core/ui/pages/driver_options.h"

#include "core/model/printer_model.h"
#include "core/settings/printer_settings.h"
#include "core/ui/pages/page_setup_fixture.h"
#include "resources/driver_options_ids.h"

namespace {

using DriverOptions = PageSetupTest;

TEST_F(DriverOptions, LimitsCopiesUnlessToldNotTo) {
    const OString limit = OString::FromInt(GetDriver().GetModel().GetCopiesLimit());
    RunPage(GetDriverOptionsPage(), [&](Dialog& sheet) {
        // Returns what the field holds after the entry has been corrected, which may differ from
        // what was typed.
        const auto enter = [&](const OString& text) {
            sheet.Fill(IDC_ADVANCED_COPIES, text);
            return sheet.GetText(IDC_ADVANCED_COPIES);
        };
        EXPECT_EQ(enter("0"), "1");
        // The 0 was raised to 1, the value already held, so there is nothing to apply.
        EXPECT_FALSE(sheet.CanApply());
        EXPECT_EQ(enter("32767"), limit);
        sheet.Check(IDC_ADVANCED_NO_COPIES_LIMIT);
        // Without the model's limit, the largest signed 16-bit number remains the bound, as the
        // device mode keeps copies in such a field.
        EXPECT_EQ(enter("99999"), "32767");
        sheet.Check(IDC_ADVANCED_NO_COPIES_LIMIT, false);
        // Restoring the limit corrects the 32767 in the field at once, with no new entry.
        EXPECT_EQ(sheet.GetText(IDC_ADVANCED_COPIES), limit);
        sheet.Check(IDC_ADVANCED_NO_COPIES_LIMIT);
        sheet.Type(IDC_ADVANCED_COPIES, "20000");
        sheet.Ok();
    });
    EXPECT_EQ(GetDevMode().GetCopies(), 20000);
    EXPECT_TRUE(PrinterSettings(GetSettings()).GetDisableCopiesLimit());
    // The limit is asked for again: the stored setting must reach the model too, not only the
    // page.
    EXPECT_GE(GetDriver().GetModel().GetCopiesLimit(), 20000);
}

TEST_F(DriverOptions, StoresTheAdvancedOptionWhereItIsAvailable) {
    ModelDevModePart& part = *GetDevMode().GetModelPart();
    RunPage(GetDriverOptionsPage(), [](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsEnabled(IDC_ADVANCED_LENGTH));
        sheet.Check(IDC_ADVANCED_OPTION);
        // A negative length becomes zero. Lengths are shown in inches here, but a typed unit is
        // respected: 10 mm is stored as 10000, in thousandths of a millimetre.
        sheet.Fill(IDC_ADVANCED_LENGTH, "-1");
        EXPECT_EQ(sheet.GetText(IDC_ADVANCED_LENGTH), "0.00 in");
        sheet.Fill(IDC_ADVANCED_LENGTH, "10 mm");
        sheet.Ok();
    });
    EXPECT_TRUE(part.HasFlag(ModelDevModePart::kAdvancedOption));
    EXPECT_EQ(part.advancedLength, 10000);

    // With this method and the flag cleared, both controls are disabled although the option was
    // switched on just before.
    part.dither.method = DitherMethod::kDiffusionAlias;
    part.dither.SetFlag(DitherSettings::kAllowAdvancedOption, false);
    RunPage(GetDriverOptionsPage(), [](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsEnabled(IDC_ADVANCED_OPTION) || sheet.IsEnabled(IDC_ADVANCED_LENGTH));
    });
}

TEST_F(DriverOptions, IsClosedToARestrictedUser) {
    RestrictUser();
    RunPage(GetDriverOptionsPage(), [](Dialog& sheet) {
        for (const int id : {IDC_ADVANCED_COPIES, IDC_ADVANCED_NO_COPIES_LIMIT, IDC_ADVANCED_OPTION}) {
            EXPECT_FALSE(sheet.IsEnabled(id)) << id;
        }
    });
}

}  // namespace
