/*
 * Tests the connection sheet that opens from a button of the network settings page. Run opens the
 * parent page, clicks the button and runs the script on the sheet, then lets a second script look
 * at the parent. The parent itself is not accepted, so whatever a test finds stored was written by
 * the sheet's own Ok. ReadReport uses the same path to fetch the connection report, whose content
 * depends on the printer in use and on the answers scripted for the monitor beforehand.
 */
#include "core/settings/printer_info.h"
#include "core/ui/pages/network_settings.h"
#include "host/stand_ins/monitor_stand_in.h"
#include "resources/network_settings_ids.h"
#include "resources/network_setup_ids.h"
#include "support/page_fixture.h"

namespace {

constexpr char kPort[] = "NETWORK:TCP Port";
constexpr char kOverride[] = "NETWORK:Server Address Override";
constexpr char kAddress[] = "NETWORK:Server Address";
// Asks for the version and the system in one request, so one bad answer blanks both lines of the
// report.
constexpr char kVersionRequest[] = "<state name='Monitor Version' action='get' />;<state name='OS' action='get' />&#0;";

class NetworkSetup : public PageTest {
protected:
    void SetUp() override { UsePrinter(MonitoredOptionsFor()); }
    void TearDown() override { CloseDriver(); }

    // `afterwards` sees the page that opened the sheet.
    void Run(
        Script script, const Script& afterwards = [](Dialog&) {}, Here here = Here::current()) {
        RunPage(GetNetworkSettingsPage(), [&](Dialog& parent) {
            // Must be announced before the click, which returns only after the sheet has closed;
            // `afterwards` relies on that.
            ui.ExpectDialog(std::move(script), here);
            parent.Click(IDC_NETWORK_SETUP);
            afterwards(parent);
        });
    }
    OString ReadReport() {
        OString report;
        Run([&](Dialog& sheet) { report = sheet.GetText(IDC_CONNECTION_REPORT); });
        // The edit control separates lines with CR LF; without the CR the expected texts can use a
        // plain line feed.
        report.Remove('\r');
        return report;
    }

    MonitorStandIn monitor;
};

TEST_F(NetworkSetup, ClampsAndStoresTheNumbers) {
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_TCP_PORT), "6160");
        EXPECT_FALSE(sheet.CanApply());
        // Text that is no number becomes the lowest port, 1. The run ends without Ok, so no port
        // is stored.
        sheet.Fill(IDC_TCP_PORT, "x");
        EXPECT_EQ(sheet.GetText(IDC_TCP_PORT), "1");
        EXPECT_TRUE(sheet.CanApply());
    });
    EXPECT_FALSE(GetSettings().GetDword(kPort));

    Run([&](Dialog& sheet) {
        sheet.Fill(IDC_CONNECTION_TIMEOUT, "1440001");
        EXPECT_EQ(sheet.GetText(IDC_CONNECTION_TIMEOUT), "1440000");
        // Steps down from the clamped 1440000, which gives the 1439999 expected below.
        sheet.PressKey(IDC_CONNECTION_TIMEOUT, VK_DOWN);
        sheet.Fill(IDC_CONNECTION_RETRIES, "-3");
        // Typed without leaving the field, so Ok itself has to take the number over.
        sheet.Type(IDC_TCP_PORT, "40000");
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kPort), 40000);
    EXPECT_EQ(GetSettings().GetDword("NETWORK:Connection Retries"), 0);
    EXPECT_EQ(GetSettings().GetDword("NETWORK:Connection Timeout"), 1439999);
    // No address was edited, so none is written; -1 tells a missing value from an empty one.
    EXPECT_EQ(GetSettings().GetValueSize(kAddress), -1);
}

TEST_F(NetworkSetup, DisablingTcpEmptiesTheFieldsAndLosesNothing) {
    Run(
        [&](Dialog& sheet) {
            sheet.Fill(IDC_TCP_PORT, "7000");
            sheet.OpenPage("Advanced");
            sheet.Click(IDC_OVERRIDE_ADDRESS);
            sheet.Fill(IDC_SERVER_ADDRESS, "10.0.0.7");
            sheet.Click(IDC_DISABLE_TCP);
            EXPECT_EQ(sheet.GetText(IDC_SERVER_ADDRESS), GetLocalComputerName());
            EXPECT_EQ(sheet.GetEnabledControls(), std::vector{IDC_DISABLE_TCP});
            // Counted before the Connection page is opened again, so the second request cannot
            // come from returning to it.
            EXPECT_EQ(monitor.CountRequests(kVersionRequest), 2);

            sheet.OpenPage("Connection");
            EXPECT_EQ(sheet.GetText(IDC_TCP_PORT), "");
            EXPECT_EQ(sheet.GetEnabledControls(), std::vector{IDC_CONNECTION_REPORT});
            sheet.Ok();
        },
        [](Dialog& parent) { EXPECT_FALSE(parent.IsEnabled(IDC_NETWORK_COMMUNICATION)); });
    EXPECT_FALSE(GetSettings().GetBool("NETWORK:TCP Enabled", true));
    // The field read as empty when Ok was clicked, yet the 7000 entered before TCP was disabled is
    // what gets stored. The overriding address is kept in the same way.
    EXPECT_EQ(GetSettings().GetDword(kPort), 7000);
    EXPECT_TRUE(GetSettings().GetBool(kOverride, false));
    EXPECT_EQ(GetSettings().GetString(kAddress), "10.0.0.7");
}

TEST_F(NetworkSetup, StoresTheServerNameUnlessAnAddressOverridesIt) {
    const struct {
        bool overridden;
        // The computer's name wins in each case: over a leftover address while the override is
        // off, over an empty address while it is on, and after a click that ends the override.
        const char* address;
        bool click;
    } cases[] = {{false, "10.0.0.7", false}, {true, "", false}, {true, "10.0.0.7", true}};
    for (const auto& [overridden, address, click] : cases) {
        GetSettings().SetBool(kOverride, overridden);
        GetSettings().SetString(kAddress, address);
        Run([&](Dialog& sheet) {
            sheet.OpenPage("Advanced");
            if (click) sheet.Click(IDC_OVERRIDE_ADDRESS);
            EXPECT_EQ(sheet.GetText(IDC_SERVER_ADDRESS), GetLocalComputerName());
            sheet.Ok();
        });
        EXPECT_EQ(GetSettings().GetString(kAddress), GetLocalComputerName());
        // Comes to false, true, false for the three cases: an empty address does not switch the
        // override off, the click does.
        EXPECT_EQ(GetSettings().GetBool(kOverride, !overridden), overridden && !click);
    }
}

TEST_F(NetworkSetup, ReportsWhatTheMonitorAnswers) {
    TestPrinterOptions shared = MonitoredOptionsFor();
    shared.shareName = "labels";
    UsePrinter(shared);
    // A pattern, because the last line depends on the machine: `?*` asks for at least one
    // character there.
    EXPECT_PRED2(std::mem_fn(&OString::Matches), ReadReport(),
                 "Role:\tServer\nStatus:\tConnected\nConnection:\tTCP/IP\nTCP port:\t6160\nServer name:\t" +
                     GetLocalComputerName() +
                     "\nServer address:\t192.168.1.10\nShare name:\tlabels\nServer system:\tWindows XP\n"
                     "Monitor version:\t7.1.0\nWindows Sockets:\t?*");

    UsePrinter(RemoteOptionsFor("depot"));
    monitor.hostAddress.reset();
    // An answer that cannot be read still counts as a connection; only the version and system
    // lines stay blank.
    monitor.Script(kVersionRequest, {.result = 2, .answer = "garbled"});
    EXPECT_PRED2(std::mem_fn(&OString::Matches), ReadReport(),
                 "Role:\tClient\nStatus:\tConnected\nConnection:\tPrint spooler\nServer name:\tdepot\n*"
                 "Server system:\t\nMonitor version:\t\n*");

    monitor.Script(kVersionRequest, {.result = 0});
    // Without an answer the report ends after three lines, which is why it is compared whole and
    // not as a pattern.
    EXPECT_EQ(ReadReport(), "Role:\tClient\nStatus:\tNot connected\nConnection:\tNone");
}

}  // namespace
