/*
 * Runs scripts against the printer options dialog and then checks its two effects: the values in
 * the settings and the control codes in the driver's command stream. A script ends with Ok() to
 * store its choice; one that does not must leave both as they were.
 */
#include "dpl/dpl_driver.h"
#include "dpl/pages/dpl_dialog_fixture.h"
#include "resources/dpl/printer_options_ids.h"

namespace {

class PrinterOptions : public DplDialogTest {
protected:
    void Run(Script script) { RunAction(Action::kPrinterOptions, std::move(script)); }
    const DplControlCodes& GetCodes() { return DplDriver::From(GetDriver()).GetCommandStream().GetControlCodes(); }
};

TEST_F(PrinterOptions, OkStoresTheChoiceAndSwitchesTheStream) {
    UsePrinter(kIndustrialModel);
    const auto choose = [](Dialog& dialog) {
        dialog.SelectIndex(IDC_LINE_END, 1);
        dialog.Select(IDC_CONTROL_CODES, "Alternate 3 (^, #)");
        EXPECT_EQ(dialog.GetText(IDC_LINE_END), "CR");
    };
    Run(choose);
    EXPECT_FALSE(IsStored("Settings:Control Codes"));
    EXPECT_EQ(GetCodes().stx, '\x02');

    Run([&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_CONTROL_CODES).size(), 6);
        choose(dialog);
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword("Settings:Control Codes"), 3);
    EXPECT_EQ(GetSettings().GetDword("Settings:Line Break"), 1);
    // Set 3 is the pair (^, #), whose second character takes the place of STX.
    EXPECT_EQ(GetCodes().stx, '#');
    EXPECT_STREQ(GetCodes().lineEnd, "\r");
}

TEST_F(PrinterOptions, TheSecondSetHasItsOwnLineEnd) {
    UsePrinter(kRfidModel);
    Run([](Dialog& dialog) {
        dialog.Select(IDC_LINE_END, "CR");
        dialog.SelectIndex(IDC_CONTROL_CODES, 2);
        // The third entry brings its own line end, so the CR chosen just before is gone from the
        // list and must not be stored either.
        EXPECT_EQ(dialog.GetItems(IDC_LINE_END), Texts{"None"});
        EXPECT_FALSE(dialog.IsEnabled(IDC_LINE_END));
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword("Settings:Control Codes"), 2);
    EXPECT_FALSE(IsStored("Settings:Line Break"));
}

TEST_F(PrinterOptions, OffersOnlyWhatTheModelAndTheUserMayHave) {
    // The model in use here has no choice of control codes: a stored 4 shows as the standard set,
    // and only the line end can be changed.
    GetSettings().SetWord("Settings:Control Codes", 4);
    Run([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetSelectedItems(IDC_CONTROL_CODES), Texts{"Standard (SOH, STX)"});
        EXPECT_EQ(dialog.GetEnabledControls(), std::vector{IDC_LINE_END});
    });
    RestrictUser();
    CloseDriver();
    Run(FindAllDisabledAndConfirm);
}

}  // namespace
