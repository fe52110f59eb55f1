/*
 * Opens the network settings page in scripted dialogs and checks what it shows, what it stores and
 * what it asks of the monitor. A test prepares the settings file or the monitor's answers, hands a
 * script to Run, and reads the settings once the sheet has closed. A script that calls neither Ok
 * nor Apply leaves the sheet as Cancel would. Where a stored flag is read, the default passed
 * along is usually the opposite of the expected value, so that a missing entry fails the check
 * too.
 */
#include "core/ui/pages/network_settings.h"

#include "core/printer/settings_file.h"
#include "core/ui/framework/page.h"
#include "host/stand_ins/monitor_stand_in.h"
#include "resources/common_ids.h"
#include "resources/network_error_ids.h"
#include "resources/network_settings_ids.h"
#include "resources/report_words_ids.h"
#include "support/page_fixture.h"

namespace {

constexpr char kCommunication[] = "NETWORK:Network Communication";
constexpr char kSharing[] = "Settings:Configuration Sharing";
// Levels are stored as numbers, and a higher one admits fewer people: guests are 0, administrators
// 3, nobody 4.
constexpr char kLocalLevel[] = "Settings:Local Access Level";
constexpr char kNetworkLevel[] = "Settings:Network Access Level";

class NetworkSettings : public PageTest {
protected:
    void SetUp() override { UsePrinter(MonitoredOptionsFor()); }
    void TearDown() override { CloseDriver(); }

    void Run(Script script, Here here = Here::current()) { RunPage(GetNetworkSettingsPage(), std::move(script), here); }
    // The page changes its status by itself, without a click that a script could wait on, so the
    // text is polled.
    void WaitForStatus(Dialog& sheet, u32 textId) {
        UiDriver::WaitUntil([&] { return sheet.GetText(IDC_SHARING_STATUS) == LoadText(textId); });
    }

    // As a member it exists before SetUp and outlives TearDown, so it is there whenever the driver
    // opens or closes.
    MonitorStandIn monitor;
};

TEST_F(NetworkSettings, OkStoresAndCancelDoesNot) {
    // Shared by both runs. Its first check, that there is nothing to apply, also shows that the
    // cancelled run left no change behind.
    const auto edit = [&](Dialog& sheet) {
        EXPECT_FALSE(sheet.CanApply());
        sheet.Select(IDC_LOCAL_ACCESS, LoadText(IDS_ALLOW_GUESTS));
        sheet.Select(IDC_NETWORK_ACCESS, LoadText(IDS_NONE));
        sheet.Click(IDC_CONFIGURATION_SHARING);
        EXPECT_FALSE(sheet.IsEnabled(IDC_NETWORK_ACCESS));
        EXPECT_TRUE(sheet.CanApply());
    };
    Run(edit);
    // Tests for a missing value, not for zero: the guests' level is stored as 0 and would give an
    // optional that holds something.
    EXPECT_FALSE(GetSettings().GetDword(kLocalLevel));
    EXPECT_TRUE(GetSettings().GetBool(kSharing, true));

    Run([&](Dialog& sheet) {
        edit(sheet);
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kLocalLevel), 0);
    // Stored although switching sharing off had disabled its box.
    EXPECT_EQ(GetSettings().GetDword(kNetworkLevel), 4);
    EXPECT_FALSE(GetSettings().GetBool(kSharing, true));
    // Three changed settings make one restart, and the cancelled run made none.
    EXPECT_EQ(monitor.CountRequests("<network action='restart'/>"), 1);
}

TEST_F(NetworkSettings, TheNetworkLevelIsNeverBelowTheLocalOne) {
    // Guests on the network would be laxer than the local level, which has no stored value here,
    // so the page shows the network level raised to power users.
    GetSettings().SetDword(kNetworkLevel, 0);
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_NETWORK_ACCESS), LoadText(IDS_ALLOW_POWER_USERS));
        sheet.Select(IDC_LOCAL_ACCESS, LoadText(IDS_ALLOW_ADMINISTRATORS));
        sheet.Select(IDC_NETWORK_ACCESS, LoadText(IDS_ALLOW_USERS));
        sheet.Apply();
        // Users were chosen for the network and administrators locally, so Apply lifts the network
        // level to 3. The list still offers its five levels.
        EXPECT_EQ(sheet.GetText(IDC_NETWORK_ACCESS), LoadText(IDS_ALLOW_ADMINISTRATORS));
        EXPECT_EQ(sheet.GetItems(IDC_NETWORK_ACCESS).size(), 5);
        EXPECT_FALSE(sheet.CanApply());
    });
    EXPECT_EQ(GetSettings().GetDword(kNetworkLevel), 3);
}

TEST_F(NetworkSettings, SharingNeedsCommunicationAndTcpButKeepsItsValue) {
    Run([&](Dialog& sheet) {
        sheet.Click(IDC_NETWORK_COMMUNICATION);
        EXPECT_FALSE(sheet.IsChecked(IDC_CONFIGURATION_SHARING));
        EXPECT_EQ(sheet.GetEnabledControls(),
                  (std::vector{IDC_NETWORK_COMMUNICATION, IDC_NETWORK_SETUP, IDC_LOCAL_ACCESS}));
        sheet.Apply();
        EXPECT_EQ(sheet.GetText(IDC_SHARING_STATUS), LoadText(IDS_SHARING_NOT_SERVING));
    });
    EXPECT_FALSE(GetSettings().GetBool(kCommunication, true));
    // The box was cleared only on screen; the stored choice survives for the day communication is
    // switched on again.
    EXPECT_TRUE(GetSettings().GetBool(kSharing, false));

    GetSettings().SetBool(kCommunication, true);
    // With TCP off the page shows communication as off and locks it. Ok must not write that
    // displayed state over the stored true.
    GetSettings().SetBool("NETWORK:TCP Enabled", false);
    Run([&](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsChecked(IDC_NETWORK_COMMUNICATION));
        EXPECT_EQ(sheet.GetEnabledControls(), (std::vector{IDC_NETWORK_SETUP, IDC_LOCAL_ACCESS}));
        sheet.Ok();
    });
    EXPECT_TRUE(GetSettings().GetBool(kCommunication, false));
}

TEST_F(NetworkSettings, ARestrictedUserCanOnlySwitchCommunication) {
    RestrictUser();
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector{IDC_NETWORK_COMMUNICATION});
        sheet.Click(IDC_NETWORK_COMMUNICATION);
        sheet.Ok();
    });
    EXPECT_FALSE(GetSettings().GetBool(kCommunication, true));
    // Ok leaves the level of a disabled box unstored.
    EXPECT_FALSE(GetSettings().GetDword(kNetworkLevel));
}

TEST_F(NetworkSettings, Windows9xHasOneLocalLevel) {
    // Opens the driver before the platform changes, so that the change is in force for the page
    // and not for the opening.
    GetDriver();
    const ScopedPlatform platform("system");
    Run([&](Dialog& sheet) {
        sheet.Select(IDC_NETWORK_ACCESS, LoadText(IDS_NONE));
        sheet.Apply();
        EXPECT_EQ(sheet.GetItems(IDC_LOCAL_ACCESS), Texts{LoadText(IDS_ALLOW_USERS)});
        EXPECT_FALSE(sheet.IsEnabled(IDC_LOCAL_ACCESS));
        EXPECT_TRUE(sheet.IsEnabled(IDC_NETWORK_ACCESS));
    });
}

TEST_F(NetworkSettings, ASilentMonitorDoesNotSwitchSharingOff) {
    GetSettings().SetBool(kSharing, true);
    // A result of 0 is a monitor that does not answer. The page then reports that nothing is
    // served, but Ok must not take this for the user's choice.
    monitor.result = 0;
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_SHARING_STATUS), LoadText(IDS_SHARING_NOT_SERVING));
        monitor.result = 1;
        WaitForStatus(sheet, IDS_SHARING_SERVING);
        sheet.Ok();
    });
    EXPECT_TRUE(GetSettings().GetBool(kSharing, false));
}

TEST_F(NetworkSettings, AClientThatGivesUpOnItsServerShowsCommunicationOff) {
    UsePrinter(RemoteOptionsFor("depot"));
    Run([&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetText(IDC_SHARING_STATUS), LoadText(IDS_SHARING_CONNECTED));
        sheet.Select(IDC_NETWORK_ACCESS, LoadText(IDS_ALLOW_ADMINISTRATORS));
        // Fails only now, because the sheet had to open with a working connection. The error
        // dialog is announced before Apply, which brings it up.
        monitor.result = 0;
        ui.ExpectDialog([](Dialog& error) { error.Click(IDC_NETWORK_ERROR_GIVE_UP); });
        sheet.Apply();
        EXPECT_FALSE(sheet.IsChecked(IDC_NETWORK_COMMUNICATION));
        EXPECT_EQ(sheet.GetText(IDC_SHARING_STATUS), LoadText(IDS_CONNECTION_NONE));
    });
    EXPECT_FALSE(GetSettings().WithoutShadow().GetBool(kCommunication, true));
}

TEST_F(NetworkSettings, AClientThatStartsSharingDoesNotPushItsOwnSettings) {
    UsePrinter(RemoteOptionsFor("depot"));
    GetDriver().GetMonitor().SetConfigurationSharing(false);
    Run([&](Dialog& sheet) {
        sheet.Click(IDC_CONFIGURATION_SHARING);
        sheet.Ok();
    });
    EXPECT_TRUE(GetDriver().GetMonitor().IsConfigurationSharingEnabled());
    // Forgets what the sheet sent, so that only requests made while closing the driver are
    // counted.
    monitor.requests.clear();
    CloseDriver();
    EXPECT_TRUE(monitor.requests.empty());
}

TEST_F(NetworkSettings, ReadsAgainAfterAnImportOfItsSections) {
    for (const u32 section : {kSectionOptions, kSectionNetwork, kSectionStocks}) {
        GetSettings().SetBool(kCommunication, true);
        GetSettings().SetDword(kLocalLevel, 2);
        // The page rereads for the options and network sections and ignores the stocks.
        const bool follows = section != kSectionStocks;
        Run([&](Dialog& sheet) {
            GetSettings().SetBool(kCommunication, false);
            // Changed behind the open page, which read 2. If it follows the notice, Ok leaves 1;
            // if not, Ok writes its old 2 back.
            GetSettings().SetDword(kLocalLevel, 1);
            SendMessageW(sheet.GetWindow(), PSM_QUERYSIBLINGS, kNotifySiblings, section);
            EXPECT_EQ(sheet.IsChecked(IDC_NETWORK_COMMUNICATION), !follows);
            sheet.Ok();
        });
        EXPECT_EQ(GetSettings().GetDword(kLocalLevel), follows ? 1 : 2) << section;
    }
}

}  // namespace
