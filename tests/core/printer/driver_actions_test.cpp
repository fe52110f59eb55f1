#include "host/stand_ins/stand_ins.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"

namespace {

class DriverActions : public testing::Test {
protected:
    UiDriver ui;
    MonitorStandIn monitor;
    RenderingStandIn rendering;
};

TEST_F(DriverActions, TheTestPageIsSentAsBarRecords) {
    const TestDriver driver(kDesktopModel);
    driver->ExecuteAction({}, Action::kPrintTestPage);
    ASSERT_EQ(rendering.jobs.size(), 1);
    EXPECT_EQ(rendering.jobs[0].name, "Printer Test");
    EXPECT_TRUE(rendering.jobs[0].ended);
    std::vector<RecordedEscape> bars = rendering.GetEscapes(static_cast<EscapeCode>(11010));
    ASSERT_EQ(bars.size(), 21);
    EXPECT_EQ(bars[0].input, HexBytes("1800 0000 0100 9601 0200 0000 0000 00000000000000000000"));
    // Given with its corners swapped.
    EXPECT_EQ(bars[2].input, HexBytes("1800 0000 CA00 9601 0200 0000 0000 00000000000000000000"));

    driver->GetDevMode()->dmPrintQuality = 300;
    driver->GetDevMode()->dmYResolution = 600;
    rendering.ClearRecords();
    driver->ExecuteAction({}, Action::kPrintTestPage);
    bars = rendering.GetEscapes(EscapeCode::kDrawBar);
    EXPECT_EQ(bars.at(9).input, HexBytes("1800 5A00 7800 6801 0F00 0000 0100 00000000000000000000"));
}

TEST_F(DriverActions, APrinterWithoutLinesGetsBlackRectangles) {
    CustomModel model(kDesktopModel);
    const TestDriver driver(model.Set("Drawing", "Line=false").Install());
    driver->ExecuteAction({}, Action::kPrintTestPage);
    driver->ExecuteAction({}, Action::kPrintBlankPage);
    ASSERT_EQ(rendering.jobs.size(), 2);
    EXPECT_TRUE(rendering.escapes.empty());
    ASSERT_EQ(rendering.jobs[0].blackRectangles.size(), 21);
    const RECT bottomEdge{0, 201, 406, 203};
    EXPECT_TRUE(EqualRect(&rendering.jobs[0].blackRectangles[2], &bottomEdge));
    EXPECT_TRUE(rendering.jobs[1].blackRectangles.empty());
    EXPECT_EQ(rendering.jobs[1].pages, 1);
}

TEST_F(DriverActions, ClearingTheCacheIsAJobWithOneCommand) {
    const TestDriver driver(kIndustrialModel);
    driver->ExecuteAction({}, Action::kClearCache);
    const RecordedJob& job = rendering.jobs.at(0);
    EXPECT_EQ(job.name, "Clear Cache");
    EXPECT_EQ(static_cast<int>(job.escapes.back().code), 11020);
    EXPECT_EQ(job.escapes.back().input, ByteBuffer(8));
}

TEST_F(DriverActions, SendsTheChosenFileAsItIs) {
    const TestDriver driver;
    const TempDirectory directory;
    driver->SendFileToPrinter(directory.PathOf("missing.prn"));
    driver->SendFileToPrinter(directory.Write("empty.prn", ""));
    ui.ExpectFileDialog("");
    driver->ExecuteAction({}, Action::kSendFile);
    EXPECT_TRUE(rendering.jobs.empty());

    const std::string content = std::string(70000, '\0') + "end";
    ui.ExpectFileDialog(directory.Write("label.prn", content));
    driver->ExecuteAction({}, Action::kSendFile);
    ASSERT_EQ(rendering.jobs.size(), 1);
    EXPECT_EQ(rendering.jobs[0].name, "label.prn");
    EXPECT_TRUE(rendering.jobs[0].data == content);
}

TEST_F(DriverActions, MonitoringAndLoggingFollowTheMonitor) {
    const TestDriver local(MonitoredOptionsFor());
    const TestDriver remote(RemoteOptionsFor("server"));
    EXPECT_EQ(local->GetActionFlags(Action::kStatusMonitoring), 7);
    EXPECT_EQ(local->GetActionFlags(Action::kLogging), 7);
    EXPECT_EQ(remote->GetActionFlags(Action::kLogging), 7);
    remote->GetMonitor().SetConfigurationSharing(false);
    EXPECT_EQ(remote->GetActionFlags(Action::kLogging), 0);
}

}  // namespace
