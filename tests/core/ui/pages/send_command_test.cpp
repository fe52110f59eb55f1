#include "core/ui/pages/send_command.h"

#include "core/library/drawing.h"
#include "core/library/file.h"
#include "core/library/platform.h"
#include "host/stand_ins/stand_ins.h"
#include "resources/driver_ids.h"
#include "resources/query_progress_ids.h"
#include "resources/send_command_ids.h"
#include "support/layout_check.h"
#include "support/page_fixture.h"

using namespace std::literals;

namespace {

class SendCommand : public PageTest {
protected:
    void SetUp() override {
        UsePrinter(MonitoredOptionsFor());
        // An old monitor shows its own progress window.
        standIns.monitor.version = "6.5";
        standIns.monitor.printer = [](const std::string& command) { return "(" + command + ")"; };
    }
    void TearDown() override { CloseDriver(); }

    void Run(Script script, Here here = Here::current()) { RunDialog(GetSendCommandDialog(), std::move(script), here); }
    static void Ask(Dialog& dialog, const OString& command) {
        dialog.Paste(IDC_SEND_COMMAND_TEXT, command);
        dialog.Click(IDC_SEND_AS_QUERY);
    }

    StandIns standIns;
};

int GetClientHeight(const Dialog& dialog) {
    RECT rect{};
    GetClientRect(dialog.GetWindow(), &rect);
    return GetHeight(rect);
}

int GetSpaceBelow(const Dialog& dialog, int id) {
    POINT corner{};
    MapWindowPoints(dialog.GetItem(id), dialog.GetWindow(), &corner, 1);
    return GetClientHeight(dialog) - corner.y;
}

TEST_F(SendCommand, SendsTheExactBytesAsAJob) {
    GetSettings().SetString("Settings:Function Character", "|");
    const struct {
        const char* text;
        std::string_view bytes;
    } cases[] = {
        {"", ""},
        {"|BL|#00^B|<CR>", "\x02L\0^B\r"sv},
        {"<xpml>|B", "<xpml>|B\0"sv},
        {" <xpml>|B", " <xpml>\x02"},
    };
    Run([&](Dialog& dialog) {
        for (const auto& [text, bytes] : cases) {
            standIns.rendering.ClearRecords();
            dialog.Paste(IDC_SEND_COMMAND_TEXT, text);
            dialog.Click(IDC_SEND_AS_JOB);
            ASSERT_EQ(standIns.rendering.jobs.size(), 1);
            EXPECT_EQ(standIns.rendering.jobs[0].data, bytes);
            EXPECT_EQ(standIns.rendering.jobs[0].name, GetDriver().GetActionName(Action::kSendCommand));
            EXPECT_TRUE(standIns.rendering.jobs[0].ended);
        }
        EXPECT_FALSE(dialog.IsVisible(IDC_RESPONSE_TEXT));
        dialog.Ok();
    });
    EXPECT_EQ(standIns.rendering.jobs.size(), 1);
}

TEST_F(SendCommand, CollectsAnswersInAnAreaThatOpensOnce) {
    Run([&](Dialog& dialog) {
        const int collapsed = GetClientHeight(dialog);
        const int margin = GetSpaceBelow(dialog, IDHELP);
        EXPECT_GT(margin, 0);
        Ask(dialog, "^Bv");
        const int expanded = GetClientHeight(dialog);
        EXPECT_GT(expanded, collapsed);
        EXPECT_EQ(GetSpaceBelow(dialog, IDOK), margin);
        EXPECT_EQ(FindLayoutFaults(dialog.GetWindow()), Texts{});

        Ask(dialog, "<xpml><state name='OS' action='get' /></xpml>");
        EXPECT_EQ(standIns.monitor.requests.back().text, "<xpml><state name='OS' action='get' /></xpml>");
        EXPECT_EQ(dialog.GetText(IDC_RESPONSE_TEXT), L"(•v)Windows XP");
        dialog.Click(IDC_RESPONSE_AS_HEX);
        EXPECT_TRUE(dialog.GetText(IDC_RESPONSE_TEXT).StartsWith("28 02 76 29 57 "));
        dialog.Screenshot("Send Printer Command with a response");

        dialog.Click(IDC_RESPONSE_CLEAR);
        EXPECT_EQ(dialog.GetText(IDC_RESPONSE_TEXT), "");
        EXPECT_TRUE(dialog.IsVisible(IDC_RESPONSE_TEXT));
        EXPECT_EQ(GetClientHeight(dialog), expanded);
    });
}

TEST_F(SendCommand, AFailureShowsNoResponse) {
    MonitorStandIn& monitor = standIns.monitor;
    monitor.version = "7.1.0";
    monitor.disconnected = true;
    Run([&](Dialog& dialog) {
        ExpectMessage(IDS_PORT_DISCONNECTED, IDCANCEL);
        Ask(dialog, "^Bv");
        EXPECT_TRUE(monitor.commands.empty());

        monitor.disconnected = false;
        monitor.pendingPolls = INT_MAX;
        ui.ExpectDialog([](Dialog& progress) { progress.Click(IDC_QUERY_CANCEL); });
        Ask(dialog, "^Bv");
        EXPECT_EQ(monitor.commands.size(), 1);

        monitor.result = 0;
        Ask(dialog, "<xpml></xpml>");
        EXPECT_FALSE(dialog.IsVisible(IDC_RESPONSE_TEXT));
    });
}

TEST_F(SendCommand, SavesTheBytesOrSaysWhyNot) {
    SKIP_WITHOUT_THREADS();
    const TempDirectory directory;
    const OString path = directory.Write("answer.txt", "An older and longer answer");
    Run([&](Dialog& dialog) {
        Ask(dialog, "^#00^#FF");
        dialog.Click(IDC_RESPONSE_AS_HEX);
        {
            const OFile reader(path, OFile::kRead | OFile::kShareRead);
            ui.ExpectFileDialog(path);
            ui.ExpectMessage(GetSystemErrorText(ERROR_SHARING_VIOLATION));
            dialog.Click(IDC_RESPONSE_SAVE);
        }
        ui.ExpectFileDialog(path);
        dialog.Click(IDC_RESPONSE_SAVE);
    });
    EXPECT_EQ(directory.Read("answer.txt"), "(\0\xFF)"sv);
}

}  // namespace
