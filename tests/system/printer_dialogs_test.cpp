// The dialogs of the Tools page's Configure menu, reached by clicks, with the stand-ins behind the built library.
#include "core/ui/pages/tools.h"
#include "host/stand_ins/demo.h"
#include "resources/dpl/installed_features_ids.h"
#include "resources/dpl/memory_configuration_ids.h"
#include "resources/dpl/printer_options_ids.h"
#include "resources/dpl/rfid_options_ids.h"
#include "resources/tools_ids.h"
#include "support/sheet_fixture.h"
#include "support/test_driver.h"

namespace {

using PrinterDialogs = SheetTest;

TEST_F(PrinterDialogs, AreReachedFromTheToolsPage) {
    UsePrinter(MonitoredOptionsFor(kRfidModel));
    StandIns standIns(GetLibrary().GetModule());
    ASSERT_TRUE(standIns.monitor.InstallIn(GetInstalledDriverDirectory()));
    UseDemoPrinter(standIns);

    RunDeviceSheet([&](Dialog& sheet) {
        sheet.OpenPage("Tools");
        // Queues the menu choice and the dialogs in the order in which they will come up, and only
        // then clicks the menu button that sets them off. The edit runs before the dialog's Ok.
        const auto configure = [&](Action action, const Script& edit) {
            ui.ExpectMenu(GetToolCommand(action));
            // This action first shows a dialog that closes by itself. It has to be queued ahead of
            // the one to edit, or the edit would meet the wrong dialog.
            if (action == Action::kMemoryConfiguration) ui.ExpectDialog(&Dialog::WaitUntilClosed);
            ui.ExpectDialog([&](Dialog& dialog) {
                edit(dialog);
                dialog.Ok();
            });
            sheet.Click(IDC_TOOLS_CONFIGURE_MENU);
        };
        configure(Action::kPrinterOptions, [](Dialog& dialog) { dialog.SelectIndex(IDC_CONTROL_CODES, 2); });
        configure(Action::kInstalledFeatures, [](Dialog& dialog) { dialog.Click(IDC_INSTALLED_CUTTER); });
        configure(Action::kRfidOptions, [](Dialog& dialog) { dialog.Click(IDC_RFID_USE_CURRENT); });
        configure(Action::kMemoryConfiguration, [](Dialog& dialog) { dialog.Fill(IDC_SCALING_BUFFER, "200"); });
    });
    // The script never presses the sheet's own Ok, so what is read here was stored by the dialogs.
    // No step types the 512.
    EXPECT_FALSE(GetSettings().GetBool("Settings:Installed Cutter", true));
    EXPECT_FALSE(GetSettings().GetBool("Settings:RFID/Use Current Settings", true));
    EXPECT_EQ(GetSettings().GetDword("Settings:RAM Allocation"), 512);
    // The comparison covers all data sent in the run: one command, in which the 200 typed for the
    // scaling buffer appears as 50.
    EXPECT_EQ(standIns.rendering.GetSentData(), "~KS50|");
}

}  // namespace
