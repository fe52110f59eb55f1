// The pages and dialogs that concern the monitor, reached by clicks, with the stand-ins behind the built library.
#include "resources/administration_ids.h"
#include "resources/job_verification_ids.h"
#include "resources/network_settings_ids.h"
#include "resources/network_setup_ids.h"
#include "resources/send_command_ids.h"
#include "resources/status_communication_ids.h"
#include "resources/status_monitoring_ids.h"
#include "system/tools_fixture.h"

namespace {

using MonitorPages = ToolsTest;

// Each dialog is queued with ui.ExpectDialog before the click that opens it, so its script is
// ready when it appears. The setup dialog nests inside the sheet's script, and both are closed
// with Ok before the settings are read.
TEST_F(MonitorPages, NetworkSettingsAndSetup) {
    OpenTool(IDC_TOOLS_DRIVER_SETTINGS, [&](Dialog& sheet) {
        sheet.OpenPage("Network Settings");
        sheet.Click(IDC_CONFIGURATION_SHARING);
        ui.ExpectDialog([](Dialog& setup) {
            // Find gives an index, so a result above 0 asks for the version inside the report,
            // with some text in front of it.
            EXPECT_GT(setup.GetText(IDC_CONNECTION_REPORT).Find("7.1.0"), 0);
            setup.Fill(IDC_TCP_PORT, "6200");
            setup.OpenPage("Advanced");
            setup.Click(IDC_OVERRIDE_ADDRESS);
            setup.Fill(IDC_SERVER_ADDRESS, "10.0.0.7");
            setup.Ok();
        });
        sheet.Click(IDC_NETWORK_SETUP);
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword("NETWORK:TCP Port"), 6200);
    EXPECT_EQ(GetSettings().GetString("NETWORK:Server Address"), "10.0.0.7");

    // A second opening shows that the single click on the box was stored: the page now loads it
    // unchecked.
    OpenTool(IDC_TOOLS_DRIVER_SETTINGS, [](Dialog& sheet) {
        sheet.OpenPage("Network Settings");
        EXPECT_FALSE(sheet.IsChecked(IDC_CONFIGURATION_SHARING));
    });
}

TEST_F(MonitorPages, OkDoesNotUndoAResetOfTheNetworkSettings) {
    GetSettings().SetBool("NETWORK:Network Communication", false);
    GetSettings().SetDword("Settings:Network Access Level", 4);
    OpenTool(IDC_TOOLS_DRIVER_SETTINGS, [&](Dialog& sheet) {
        // Visiting this page first matters: it loads the values set above, false and 4, and the
        // sheet's Ok must not write them back over what the reset has stored, true and 2.
        sheet.OpenPage("Network Settings");
        sheet.OpenPage("Administration");
        ui.ExpectMessageBox(&Dialog::Ok);
        sheet.Click(IDC_ADMIN_RESET);
        sheet.Ok();
    });
    EXPECT_TRUE(GetSettings().GetBool("NETWORK:Network Communication", false));
    EXPECT_EQ(GetSettings().GetDword("Settings:Network Access Level"), 2);
}

TEST_F(MonitorPages, StatusMonitoring) {
    OpenTool(IDC_TOOLS_STATUS_MONITORING, [&](Dialog& sheet) {
        sheet.Click(IDC_MONITOR_CONTINUOUSLY);
        sheet.Click(IDC_STATUS_SHOW_WINDOW);
        ui.ExpectDialog([](Dialog& display) {
            display.Click(IDC_STATUS_ALWAYS_ON_TOP);
            display.Ok();
        });
        sheet.Click(IDC_STATUS_DISPLAY_OPTIONS);
        sheet.OpenPage("Job Verification");
        sheet.Click(IDC_VERIFY_PAGES);
        sheet.OpenPage("Communication");
        sheet.Fill(IDC_IDLE_POLLING, "2500");
        sheet.Ok();
    });
    // The window belongs to the monitor and need not be up when the sheet has closed, so the test
    // polls for it.
    UiDriver::WaitUntil([&] { return IsWindowVisible(standIns->monitor.FindStatusWindow()); });
    // The second argument is the opposite of the expected value, so a getter that merely hands it
    // back fails the check.
    EXPECT_FALSE(GetSettings().GetBool("UserSettings:Status Window/Always On Top", true));
    EXPECT_TRUE(GetSettings().GetBool("Settings:Status/Verify Page Complete", false));
    EXPECT_EQ(GetSettings().GetDword("Settings:Status/Idle Polling Interval"), 2500);
}

TEST_F(MonitorPages, SendCommand) {
    const auto send = [&](Dialog& dialog) {
        dialog.Type(IDC_SEND_COMMAND_TEXT, "^Bv");
        dialog.Click(IDC_SEND_AS_JOB);
        // Sending as a job brings up a dialog that needs no click; the script only waits until it
        // has gone.
        ui.ExpectDialog(&Dialog::WaitUntilClosed);
        dialog.Click(IDC_SEND_AS_QUERY);
        EXPECT_EQ(dialog.GetText(IDC_RESPONSE_TEXT).TrimWhitespace(), "VER: Tarnwick 2.04");
        dialog.Ok();
    };
    OpenTool(IDC_TOOLS_ACTION_MENU, send, Action::kSendCommand);
    // The typed "^B" stands for one control character, so "^Bv" arrives as the two bytes 02 and
    // 'v'. The exact match also shows that the query did not add to this data.
    EXPECT_EQ(standIns->rendering.GetSentData(), "\x02v");
}

}  // namespace
