// The three pages of the status monitoring sheet.
#include "core/printer/resources/window_registry.h"
#include "host/stand_ins/demo.h"
#include "resources/job_verification_ids.h"
#include "resources/status_communication_ids.h"
#include "resources/status_monitoring_ids.h"
#include "support/page_fixture.h"

namespace {

constexpr char kMonitoring[] = "Settings:Status/Monitor Status";
constexpr char kShowIcon[] = "UserSettings:Status Window/Show Icon";

class StatusMonitoring : public PageTest {
protected:
    void SetUp() override { UsePrinter(MonitoredOptionsFor()); }
    void TearDown() override { CloseDriver(); }

    void Run(Script script, Here here = Here::current()) {
        ui.ExpectDialog(std::move(script), here);
        GetDriver().ExecuteAction({}, Action::kStatusMonitoring);
    }
    // The first words of the status monitor's command lines.
    OString ReadVerbs(int count) {
        StringArray verbs;
        for (const OString& line : monitor.GetStatusMonitorCommands(count)) verbs.Add(line.Left(line.Find(' ')));
        return verbs.Join(" ");
    }
    void WaitForStatusWindow(bool visible) {
        UiDriver::WaitUntil([&] {
            const HWND window = monitor.FindStatusWindow();
            return window && !!IsWindowVisible(window) == visible;
        });
    }

    MonitorStandIn monitor;
};

TEST_F(StatusMonitoring, OkStoresAllPagesAndCancelNone) {
    const auto edit = [&](Dialog& sheet) {
        EXPECT_FALSE(sheet.CanApply());
        sheet.Click(IDC_MONITOR_ON_DEMAND);
        sheet.Click(IDC_STATUS_SHOW_ICON);
        ui.ExpectDialog([](Dialog& dialog) { dialog.Click(IDC_STATUS_ALWAYS_ON_TOP); });
        sheet.Click(IDC_STATUS_DISPLAY_OPTIONS);
        ui.ExpectDialog([](Dialog& dialog) {
            EXPECT_TRUE(dialog.IsChecked(IDC_STATUS_ALWAYS_ON_TOP));
            dialog.Click(IDC_STATUS_HIDE_TITLE_BAR);
            dialog.Ok();
        });
        sheet.Click(IDC_STATUS_DISPLAY_OPTIONS);

        sheet.OpenPage("Job Verification");
        sheet.Click(IDC_VERIFY_JOBS);
        sheet.OpenPage("Communication");
        sheet.Fill(IDC_SEND_TIMEOUT, "499");
        EXPECT_EQ(sheet.GetText(IDC_SEND_TIMEOUT), "500");
        sheet.Fill(IDC_RESPONSE_TIMEOUT, "70000");
        sheet.Fill(IDC_ACTIVE_POLLING, "soon");
        sheet.Type(IDC_IDLE_POLLING, "20000");
    };
    const PrinterSettingsKey status = GetSettings().WithBasePath("Settings:Status");
    const PrinterSettingsKey display = GetSettings().WithBasePath("UserSettings:Status Window");
    Run(edit);
    EXPECT_FALSE(status.GetNodeInfo("Settings:Status", nullptr, nullptr));
    EXPECT_EQ(GetSettings().GetValueSize(kShowIcon), -1);

    Run([&](Dialog& sheet) {
        edit(sheet);
        sheet.Ok();
    });
    EXPECT_TRUE(status.GetBool("Monitor Status", false));
    EXPECT_FALSE(status.GetBool("Monitor Status Continuously", true));
    EXPECT_TRUE(status.GetBool("Verify Job Complete", false));
    EXPECT_EQ(status.GetDword("Send Timeout"), 500);
    EXPECT_EQ(status.GetDword("Response Timeout"), 70000);
    EXPECT_EQ(status.GetDword("Active Polling Interval"), 100);
    EXPECT_EQ(status.GetDword("Idle Polling Interval"), 10000);
    EXPECT_FALSE(display.GetBool("Show Icon", true));
    EXPECT_TRUE(display.GetBool("Show On Error", false));
    EXPECT_TRUE(display.GetBool("Always On Top", false));
    EXPECT_TRUE(display.GetBool("Hide Titlebar", false));
    EXPECT_EQ(ReadVerbs(1), "open");
}

TEST_F(StatusMonitoring, ControlsFollowTheMonitoringSwitch) {
    Run([&](Dialog& sheet) {
        EXPECT_TRUE(sheet.IsChecked(IDC_MONITOR_NEVER));
        EXPECT_FALSE(sheet.IsChecked(IDC_STATUS_SHOW_ICON));
        EXPECT_FALSE(sheet.IsEnabled(IDC_STATUS_DISPLAY_OPTIONS));
        sheet.OpenPage("Job Verification");
        EXPECT_TRUE(sheet.GetEnabledControls().empty());
        sheet.OpenPage("Communication");
        EXPECT_TRUE(sheet.IsEnabled(IDC_SEND_TIMEOUT));
        EXPECT_FALSE(sheet.IsEnabled(IDC_IDLE_POLLING));

        sheet.OpenPage("Status");
        sheet.Click(IDC_MONITOR_CONTINUOUSLY);
        EXPECT_TRUE(sheet.IsChecked(IDC_STATUS_SHOW_ICON));
        sheet.OpenPage("Communication");
        EXPECT_TRUE(sheet.IsEnabled(IDC_IDLE_POLLING));

        sheet.OpenPage("Job Verification");
        sheet.Click(IDC_VERIFY_PAGES);
        EXPECT_TRUE(sheet.IsChecked(IDC_VERIFY_JOBS));
        EXPECT_FALSE(sheet.IsEnabled(IDC_VERIFY_JOBS));
        sheet.Click(IDC_VERIFY_PAGES);
        EXPECT_FALSE(sheet.IsChecked(IDC_VERIFY_JOBS));
        EXPECT_TRUE(sheet.IsEnabled(IDC_VERIFY_JOBS));
    });
}

TEST_F(StatusMonitoring, DirectsTheStatusWindowAndFollowsIt) {
    UseDemoMonitor(monitor, GetPrinter().GetName());
    Run([&](Dialog& sheet) {
        sheet.Click(IDC_MONITOR_CONTINUOUSLY);
        sheet.Apply();
        WaitForStatusWindow(false);
        for (const bool show : {true, false, true}) {
            sheet.Click(IDC_STATUS_SHOW_WINDOW);
            sheet.Apply();
            WaitForStatusWindow(show);
        }

        ShowWindow(monitor.FindStatusWindow(), SW_HIDE);
        GetSettings().SetBool(kShowIcon, false);
        UiDriver::WaitUntil(
            [&] { return !sheet.IsChecked(IDC_STATUS_SHOW_WINDOW) && !sheet.IsChecked(IDC_STATUS_SHOW_ICON); });
        EXPECT_FALSE(sheet.CanApply());

        // Nothing is left for it to show.
        sheet.Click(IDC_STATUS_SHOW_ON_ERROR);
        sheet.Apply();
        UiDriver::WaitUntil([&] { return !monitor.FindStatusWindow(); });
        sheet.Click(IDC_MONITOR_ON_DEMAND);
        sheet.Apply();
        sheet.Click(IDC_MONITOR_NEVER);
        sheet.Ok();
    });
    EXPECT_EQ(ReadVerbs(6), "open show hide show close close");
}

TEST_F(StatusMonitoring, ARestrictedUserChangesNothing) {
    RestrictUser();
    GetSettings().SetBool(kMonitoring, true);
    GetSettings().SetDword("Settings:Status/Send Timeout", 7);
    Run([&](Dialog& sheet) {
        for (const OString& title : sheet.GetPageTitles()) {
            sheet.OpenPage(title);
            EXPECT_EQ(sheet.GetEnabledControls(), std::vector<int>{}) << title;
        }
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword("Settings:Status/Send Timeout"), 7);
    EXPECT_EQ(ReadVerbs(1), "open");
}

TEST_F(StatusMonitoring, ASecondRequestOpensNoSecondSheet) {
    const OString key = GetPrinter().GetName() + ":StatusMonitoring";
    Run([&](Dialog& sheet) {
        EXPECT_EQ(FindRegisteredWindow(key), sheet.GetWindow());
        GetDriver().ExecuteAction({}, Action::kStatusMonitoring);
    });
    EXPECT_EQ(FindRegisteredWindow(key), nullptr);
}

}  // namespace
