#include "host/stand_ins/monitor_stand_in.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"

namespace {

// The user interface driver fails a test on any window that was not expected.
TEST(NetworkCheck, APrinterThatNeedsNoMonitorOpensAndClosesWithoutADialog) {
    const UiDriver ui;
    TestDriver unshared(MonitoredOptionsFor());
    EXPECT_TRUE(unshared->GetMonitor().IsNetworkCommunicationEnabled());

    const TestPrinter remote(RemoteOptionsFor("server"));
    MonitorClient(remote.GetName()).SetNetworkCommunicationEnabled(false);
    EXPECT_TRUE(OpenTestDriver(remote)->IsOpen());
}

TEST(NetworkCheck, EndsWithoutAChangeWhenItsDialogCannotBeShown) {
    const UiDriver ui;
    CustomModel model(kDesktopModel);
    TestPrinterOptions options = model.Remove("base-r[enu].dll").Install();
    options.shareName = "labels";
    const TestDriver driver(options);
    EXPECT_TRUE(driver->GetMonitor().IsNetworkCommunicationEnabled());
}

TEST(NetworkCheck, AServiceIsAskedNothing) {
    const UiDriver ui;
    const TestPrinter remote(RemoteOptionsFor("server"));
    const HWINSTA interactive = GetProcessWindowStation();
    const UniqueResource<HWINSTA, CloseWindowStation> unseen(
        CreateWindowStationW(nullptr, 0, WINSTA_ALL_ACCESS, nullptr));
    ASSERT_TRUE(SetProcessWindowStation(unseen.Get()));
    const ScopeExit restore([&] { SetProcessWindowStation(interactive); });
    EXPECT_TRUE(OpenTestDriver(remote)->GetMonitor().IsNetworkCommunicationEnabled());
}

TEST(PortCheck, SaysWhyThePrinterCannotAnswer) {
    const struct {
        const char* type;
        bool bidirectional, disconnected;
        DWORD error;
    } cases[] = {
        {"USB", true, false, 0},
        {"FILE", true, false, 0},
        {"USB", true, true, 0x20000001},
        {"LPT", true, false, 0x20000002},
        {"FILE", false, false, 0x20000002},
        {"USB", false, false, 0x20000004},
        {"COM", false, false, 0x20000004},
        {"TCP/IP", false, false, 0x20000004},
    };
    MonitorStandIn monitor;
    // Its parallel port cannot answer.
    const TestDriver driver(MonitoredOptionsFor(kDesktopModel));
    for (const auto& test : cases) {
        monitor.portType = test.type;
        monitor.bidirectional = test.bidirectional;
        monitor.disconnected = test.disconnected;
        const bool passed = driver->CheckPortStatus();
        const DWORD error = GetLastError();
        EXPECT_EQ(error, test.error) << test.type;
        EXPECT_EQ(passed, test.error == 0) << test.type;
    }
}

TEST(PortCheck, OffersToRetryWhereThatCanHelp) {
    UiDriver ui;
    MonitorStandIn monitor;
    const TestDriver driver(MonitoredOptionsFor(kTwoColorModel));

    monitor.disconnected = true;
    ui.ExpectMessageBox([&](Dialog& box) {
        EXPECT_EQ(box.GetCaption(), driver->GetPrinterName());
        EXPECT_TRUE(box.GetMessageText().Matches("*port FILE: does not answer*\r\n\r\nMore")) << box.GetMessageText();
        monitor.disconnected = false;
        box.Click(IDRETRY);
    });
    EXPECT_TRUE(driver->VerifyPortStatus(nullptr, "More"));

    monitor.portType = "LPT";
    monitor.bidirectional = false;
    ui.ExpectMessage("cable.  A parallel port", IDCANCEL);
    EXPECT_FALSE(driver->VerifyPortStatus(nullptr));

    const auto expectNoRetry = [&](const char* pattern) {
        ui.ExpectMessageBox([pattern](Dialog& box) {
            EXPECT_TRUE(box.GetMessageText().Matches(pattern)) << box.GetMessageText();
            EXPECT_FALSE(box.Has(IDRETRY));
        });
    };
    monitor.portType = "USB";
    expectNoRetry("*cannot answer over port FILE:*");
    EXPECT_FALSE(driver->VerifyPortStatus(nullptr));
    expectNoRetry("*Enable bidirectional support*");
    EXPECT_FALSE(TestDriver()->VerifyPortStatus(nullptr));
}

TEST(StatusMonitor, GetsTheVerbAndTheQuotedPrinterName) {
    const MonitorStandIn monitor;
    TestPrinterOptions options = OptionsFor(kDesktopModel);
    options.name = "4\" labels";
    const TestDriver driver(options);
    driver->HideStatusMonitor();
    EXPECT_EQ(monitor.GetStatusMonitorCommands(1), StringArray({R"(hide "4\" labels")"}));
}

}  // namespace
