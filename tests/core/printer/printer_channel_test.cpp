#include "core/printer/printer_channel.h"

#include "core/settings/printer_info.h"
#include "host/stand_ins/stand_ins.h"
#include "support/test_driver.h"

using namespace std::literals;

namespace {

class Channel : public testing::Test {
protected:
    std::vector<size_t> GetPacketSizes() const {
        std::vector<size_t> sizes;
        for (const RecordedEscape& escape : rendering.GetEscapes(EscapeCode::kRawData)) {
            sizes.push_back(escape.As<u16>());
            EXPECT_EQ(escape.input.size(), sizes.back() + 2);
        }
        return sizes;
    }
    void SendQuery() {
        channel.AddXpmlQuery("Get Status", "a&b");
        channel.Write(ToBytes("\0\"&<>'"sv));
        channel.AddXpmlQuery("Two");
        channel << 2;
        channel.SendXpmlQuery();
    }

    StandIns standIns;
    MonitorStandIn& monitor = standIns.monitor;
    RenderingStandIn& rendering = standIns.rendering;
    TestDriver driver{MonitoredOptionsFor()};
    PrinterChannel& channel = driver->GetChannel();
};

TEST_F(Channel, GathersSmallWritesAndSplitsLargeOnes) {
    const std::string small(100, 's');
    const std::string large = std::string(9000, 'a') + std::string(1000, 'b');
    EXPECT_GT(channel.StartJob("Labels"), 0);
    EXPECT_FALSE(channel.Write({}));
    channel << small.c_str() << static_cast<const char*>(nullptr) << large.c_str() << -12 << EndLine;
    channel.EndJob();

    EXPECT_EQ(GetPacketSizes(), (std::vector<size_t>{0, 100, 8192, 1808, 5}));
    ASSERT_EQ(rendering.jobs.size(), 1);
    EXPECT_EQ(rendering.jobs[0].data, small + large + "-12\r\n");
    EXPECT_TRUE(rendering.jobs[0].ended);
    EXPECT_FALSE(driver->GetMonitor().IsShadowBlocked());
}

TEST_F(Channel, CapturedBytesAreNeverSentAndPacketsStayShortAfterwards) {
    const ByteBuffer bytes(40000);
    channel.BeginCapture();
    channel.Write(bytes);
    channel.Flush();
    EXPECT_EQ(channel.GetBuffer().size(), 40000);
    channel.EndCapture();

    channel.StartJob("Labels");
    channel.Write(bytes);
    channel.EndJob();
    EXPECT_EQ(GetPacketSizes(), (std::vector<size_t>{0, 32000, 8000}));
}

TEST_F(Channel, BytesOutsideAJobGoOutOnceInAJobOfTheirOwn) {
    channel << "first";
    channel.Flush();
    // Leaves a device context without a job.
    channel.SendNoDataEscape();
    channel << "second";
    driver.Close();

    ASSERT_EQ(rendering.jobs.size(), 2);
    EXPECT_EQ(rendering.jobs[0].name, "write_packet");
    EXPECT_EQ(rendering.jobs[0].data, "first");
    EXPECT_EQ(rendering.jobs[1].data, "second");
    EXPECT_EQ(rendering.GetOpenContextCount(), 0);
}

TEST_F(Channel, AJobThatCannotStartPrintsNothingAndLeavesNothingBehind) {
    for (bool* failure : {&rendering.failCreateDC, &rendering.failStartDoc}) {
        const ScopedValue fail(*failure, true);
        EXPECT_LE(channel.StartJob("Lost"), 0);
        EXPECT_TRUE(driver->GetMonitor().IsShadowBlocked());
        channel << "lost";
        channel.EndJob();
        EXPECT_FALSE(driver->GetMonitor().IsShadowBlocked());
    }
    channel.Flush();
    EXPECT_TRUE(rendering.jobs.empty());
}

TEST_F(Channel, ReadsTheCacheDirectoryInTwoCalls) {
    ByteBuffer directory = ToBytes("kept");
    EXPECT_FALSE(channel.ReadCacheDirectory(directory));
    rendering.SetHandler(EscapeCode::kGetCacheDirectory, [](Bytes, MutableBytes out) { return out.empty() ? 9 : -1; });
    EXPECT_FALSE(channel.ReadCacheDirectory(directory));
    EXPECT_EQ(ToText(directory), "kept");

    rendering.SetAnswer(EscapeCode::kGetCacheDirectory, ToBytes("objects"));
    EXPECT_TRUE(channel.ReadCacheDirectory(directory));
    EXPECT_EQ(ToText(directory), "objects");
}

TEST_F(Channel, CanReadBackWhereModelAndMonitorAgree) {
    // The model has status on USB only, which does not matter for serial and network ports.
    for (const auto& [type, answers] :
         {std::pair("USB", true), {"LPT", false}, {"COM", true}, {"TCP/IP", true}, {"usb", false}, {"FILE", false}}) {
        monitor.portType = type;
        for (const bool supported : {true, false}) {
            monitor.monitoringSupported = supported;
            driver->GetMonitor().Invalidate();
            EXPECT_EQ(channel.CanReadBack(), answers && supported) << type;
        }
    }
}

TEST_F(Channel, ANewMonitorGetsAQueryAsOneRequest) {
    monitor.version = "7.0.2";
    monitor.printer = [](const std::string& command) { return command == "2" ? "" : "ready"; };
    driver->GetMonitor().Invalidate();
    EXPECT_EQ(channel.BeginXpmlQuery(L"Pr\u00FCfen"), 1);
    SendQuery();

    const std::string request = monitor.requests.back().text;
    const size_t idStart = "<query id='"sv.size();
    const std::string id = request.substr(idStart, request.find('\'', idStart) - idStart);
    EXPECT_TRUE(OString(id.c_str()).Matches(GetLocalComputerName() + ":?*")) << id;
    EXPECT_EQ(request, "<query id='" + id +
                           "' name='Pr\xC3\xBC"
                           "fen'><request id='Get_Status' name='Get Status' parameters='a&b'>&#0;&quot;&amp;&lt;&gt;'"
                           "</request><request id='Two' name='Two'>2</request></query>");

    ByteBuffer response;
    ASSERT_TRUE(channel.GetXpmlResponseText("Get Status", response));
    EXPECT_EQ(monitor.requests.back().text, "<request query='" + id + "' id='Get_Status' get='response' />");
    EXPECT_EQ(ToText(response), "ready\0"sv);
    EXPECT_FALSE(channel.GetXpmlResponse("Two", response));
    channel.Flush();
    EXPECT_TRUE(rendering.jobs.empty());
}

TEST_F(Channel, AnOldMonitorGetsAQueryAsAPrintJob) {
    for (const char* version : {"7.0.1", "10.0.0"}) {
        monitor.version = version;
        driver->GetMonitor().Invalidate();
        rendering.ClearRecords();
        EXPECT_GT(channel.BeginXpmlQuery("Read Back"), 0);
        SendQuery();
        ASSERT_EQ(rendering.jobs.size(), 1) << version;
        EXPECT_EQ(rendering.jobs[0].name, "Read_Back");
        EXPECT_EQ(rendering.jobs[0].data,
                  "<xpml><query action='execute' name='Get_Status'>\0\"&<>'</query>"
                  "<query action='execute' name='Two'>2</query><end/></xpml>"sv);
    }

    monitor.Script("value='response'", {.answer = "ready"});
    ByteBuffer response;
    EXPECT_TRUE(channel.GetXpmlResponse("Get Status", response));
    EXPECT_EQ(monitor.requests.back().text, "<query action='get' value='response' name='Get_Status' />");

    EXPECT_TRUE(channel.RunMonitorQuery("Read Back", 17, nullptr));
    monitor.queryWindowResult = 2;
    const ScopedPlatform windows9x("system");
    EXPECT_FALSE(channel.RunMonitorQuery("Say \"hi\"\\", 17, nullptr));
    const OString open = "open \"" + driver->GetPrinterName() + "\" -jn ";
    EXPECT_EQ(monitor.queryWindowCommands, StringArray({open + "\"Read_Back\" -ji 17", open + R"("Say_\"hi\"\\")"}));
}

}  // namespace
