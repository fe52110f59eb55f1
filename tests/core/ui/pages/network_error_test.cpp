#include "host/stand_ins/monitor_stand_in.h"
#include "resources/network_error_ids.h"
#include "support/page_fixture.h"
#include "support/test_driver.h"

namespace {

class NetworkError : public PageTest {
protected:
    // Opens the Driver while the monitor still answers.
    void LoseMonitorOf(const TestPrinterOptions& options) {
        UsePrinter(options);
        // Creates the driver before the result turns to 0, so that the loss is first met by the
        // check under test.
        GetDriver();
        monitor.result = 0;
    }
    void TearDown() override { CloseDriver(); }

    static bool Mentions(const Dialog& dialog, const OString& part) {
        return dialog.GetText(IDC_NETWORK_ERROR_PROBLEM).Find(part) >= 0;
    }

    MonitorStandIn monitor;
};

TEST_F(NetworkError, ClosingAndRetryingAskAgainUntilTheMonitorAnswers) {
    TestPrinterOptions shared = MonitoredOptionsFor();
    shared.shareName = "Labels";
    // The percent sign must reach the caption as it is, and not be read as part of a format.
    shared.name = "100% labels";
    LoseMonitorOf(shared);

    ui.ExpectDialog([&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetCaption(), "Network Error - 100% labels");
        EXPECT_TRUE(Mentions(dialog, "This printer is shared"));
        // Closing the window is no way out: the check asks the monitor again and, still without an
        // answer, opens the second dialog.
        SendMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0);
        dialog.WaitUntilClosed();
    });
    ui.ExpectDialog([&](Dialog& dialog) {
        // The monitor recovers before the click, so this retry succeeds and ends the check.
        monitor.result = 1;
        dialog.Click(IDC_NETWORK_ERROR_RETRY);
        EXPECT_FALSE(dialog.IsOpen());
    });
    GetDriver().CheckNetworkConnection();
    EXPECT_TRUE(GetDriver().GetMonitor().IsNetworkCommunicationEnabled());
}

TEST_F(NetworkError, AClientCanGiveUp) {
    LoseMonitorOf(RemoteOptionsFor("server"));

    ui.ExpectDialog([&](Dialog& dialog) {
        EXPECT_TRUE(Mentions(dialog, "the computer that shares"));
        dialog.Screenshot("Network Error, client");
        dialog.Click(IDC_NETWORK_ERROR_GIVE_UP);
    });
    GetDriver().CheckNetworkConnection();
    // Giving up ends the check without an answer and turns network communication off.
    EXPECT_FALSE(GetDriver().GetMonitor().IsNetworkCommunicationEnabled());
}

}  // namespace
