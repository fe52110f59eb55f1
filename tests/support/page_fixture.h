// The fixture of the tests of pages and dialogs: a printer, a Driver that is open on it, and a user.
#pragma once

#include "core/model/devmode/devmode_ref.h"
#include "core/printer/resources/length_format.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"

// The printer and the Driver are made on first use, so a test can choose the model and store settings before.
class PageTest : public testing::Test {
protected:
    using Here = UiDriver::Here;
    using Script = UiDriver::Script;

    // In place of the present printer; the desktop model unless this is called.
    void UsePrinter(const TestPrinterOptions& options);
    void UsePrinter(const ModelProfile& model) { UsePrinter(OptionsFor(model)); }
    // The desktop model with the texts of support/german/ as its language "deu".
    void UseBilingualPrinter();
    TestPrinter& GetPrinter();
    PrinterSettingsKey GetSettings() { return GetPrinter().GetKey(); }
    // These two count from the next Driver on. Lengths are in inches until they are changed.
    void RestrictUser();
    void UseUnits(MeasurementSystem system);

    // Opened as for the printer folder. Besides the shipped resources it finds those of the test program.
    Driver& GetDriver();
    // The next Driver reads what this one has stored.
    void CloseDriver() { driver.reset(); }
    OString LoadText(u32 textId) { return GetDriver().LoadUiString(textId); }
    DevModeRef GetDevMode() { return DevModeRef(GetDriver().GetDevMode()); }

    // Each runs the script on the window, and gives IDOK, IDCANCEL or the dialog's own result.
    int RunSheet(const std::vector<PageDefinition>& pages, Script script, Here here = Here::current());
    int RunPage(const PageDefinition& page, Script script, Here here = Here::current());
    int RunDialog(const PageDefinition& dialog, Script script, Here here = Here::current());
    void ExpectMessage(u32 textId, int answer = IDOK, Here here = Here::current());
    // Chooses a command of the menu that a button of the page opens.
    void Choose(Dialog& page, int menuButton, int command, Here here = Here::current()) {
        ui.ExpectMenu(command, here);
        page.Click(menuButton);
    }

    // First, so that it sees the dialogs of a Driver that opens or closes.
    UiDriver ui;

private:
    std::optional<CustomModel> bilingualModel;
    std::optional<TestPrinter> printer;
    std::unique_ptr<Driver> driver;
};
