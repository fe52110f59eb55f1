#include "core/printer/printer_channel.h"
#include "host/stand_ins/monitor_stand_in.h"
#include "resources/query_progress_ids.h"
#include "support/page_fixture.h"
#include "support/test_driver.h"

namespace {

constexpr char kPoll[] = "get='status'";
constexpr char kCancel[] = "<query id='Q:1' action='cancel' />";

class QueryProgress : public PageTest {
protected:
    void SetUp() override {
        UsePrinter(MonitoredOptionsFor());
        monitor.commands = {{.id = "Get_Status", .name = "Get Status"},
                            {.id = "Size",
                             .name = "Gr\xC3\xB6\xC3\x9F"
                                     "e"}};
    }

    bool Run(Script script) {
        Driver& opened = GetDriver();
        ui.ExpectDialog(std::move(script));
        return RunQueryProgress(opened, nullptr, "Q:1");
    }
    void WaitForPolls(int count) {
        const int before = monitor.CountRequests(kPoll);
        UiDriver::WaitUntil([&] { return monitor.CountRequests(kPoll) >= before + count; });
    }

    MonitorStandIn monitor;
};

TEST_F(QueryProgress, FollowsTheRequestsAndClosesWhenAllAreDone) {
    monitor.Script(kPoll, {.answer = "1;0"});
    EXPECT_TRUE(Run([&](Dialog& dialog) {
        WaitForPolls(1);
        EXPECT_EQ(dialog.GetText(IDC_QUERY_REQUEST_NAME), "Get Status");
        EXPECT_EQ(dialog.GetText(IDC_QUERY_PROGRESS_TEXT), "Request 1 of 2");

        monitor.Script(kPoll, {.answer = "3;1"});
        WaitForPolls(1);
        EXPECT_EQ(dialog.GetText(IDC_QUERY_REQUEST_NAME), L"Gr\u00F6\u00DFe");
        EXPECT_EQ(dialog.GetText(IDC_QUERY_PROGRESS_TEXT), "Request 2 of 2");
        const HWND bar = dialog.GetItem(IDC_QUERY_PROGRESS_BAR);
        EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 1);
        EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 2);
        dialog.Screenshot();

        monitor.ClearScripts();
        dialog.WaitUntilClosed();
    }));
    EXPECT_EQ(monitor.CountRequests("<query id='Q:1' get='requests' />&#0;"), 1);
    EXPECT_EQ(
        monitor.requests.back().text,
        "<request query='Q:1' id='Get_Status' get='status' />;<request query='Q:1' id='Size' get='status' />&#0;");
}

TEST_F(QueryProgress, ASilentOrCurtMonitorIsNoSuccess) {
    monitor.Script(kPoll, {.result = 0});
    EXPECT_FALSE(Run([&](Dialog& dialog) {
        WaitForPolls(1);
        monitor.Script(kPoll, {.answer = "3"});
        WaitForPolls(1);
        SendMessageW(dialog.GetWindow(), WM_COMMAND, IDOK, 0);
        EXPECT_EQ(dialog.GetText(IDC_QUERY_PROGRESS_TEXT), "Request 1 of 2");
        dialog.Click(IDC_QUERY_CANCEL);
    }));
    EXPECT_EQ(monitor.CountRequests(kCancel), 1);
}

TEST_F(QueryProgress, AFailedRequestCanBeRetriedOrCancelled) {
    monitor.failures = 2;
    EXPECT_FALSE(Run([&](Dialog& dialog) {
        ExpectMessage(IDS_QUERY_FAILED, IDRETRY);
        ui.ExpectMessageBox([&](Dialog& box) {
            EXPECT_EQ(box.GetCaption(), GetPrinter().GetName());
            EXPECT_EQ(dialog.GetText(IDC_QUERY_PROGRESS_TEXT), "Request 1 of 2");
            box.Click(IDCANCEL);
        });
        dialog.WaitUntilClosed();
    }));
    EXPECT_EQ(monitor.CountRequests("<query id='Q:1' action='retry' />"), 1);
    EXPECT_EQ(monitor.CountRequests(kCancel), 1);
}

TEST_F(QueryProgress, EscapeCancelsTheQuery) {
    monitor.pendingPolls = INT_MAX;
    EXPECT_FALSE(Run([](Dialog& dialog) { SendMessageW(dialog.GetWindow(), WM_COMMAND, IDCANCEL, 0); }));
    EXPECT_EQ(monitor.CountRequests(kCancel), 1);
}

TEST_F(QueryProgress, ClosesAtOnceWithoutAUsableList) {
    const std::pair<const char*, MonitorStandIn::Reply> cases[] = {
        {"get='requests'", {.result = 0}}, {"get='requests'", {}}, {"get='name'", {.answer = "Only one"}}};
    for (const auto& [request, reply] : cases) {
        monitor.ClearScripts();
        monitor.requests.clear();
        monitor.Script(request, reply);
        EXPECT_FALSE(RunQueryProgress(GetDriver(), nullptr, "Q:1")) << request;
        EXPECT_EQ(monitor.CountRequests(kCancel), 1) << request;
    }
}

}  // namespace
