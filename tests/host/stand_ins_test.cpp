#include "host/stand_ins/demo.h"

#include "core/model/fonts/font_enumerator.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/printer/printer_channel.h"
#include "support/test_driver.h"

namespace {

TEST(MonitorStandIn, IsThereOnlyWhileItLives) {
    const TestPrinter printer(MonitoredOptionsFor());
    MonitorClient client(printer.GetName());
    // The temporary UniqueModule releases the library before the lambda returns, so one probe does
    // not keep it loaded for the next.
    const auto canLoad = [] { return bool(UniqueModule(LoadLibraryW(GetMonitorLibraryPath().GetWide()))); };
    EXPECT_FALSE(canLoad());
    {
        MonitorStandIn monitor;
        monitor.portType = "USB";
        EXPECT_EQ(client.GetPortType(), "USB");
        EXPECT_EQ(monitor.requests.at(0).printerName, printer.GetName());
    }
    EXPECT_FALSE(canLoad());
}

TEST(StandIns, TheDemoPrinterFollowsJobsAndAnswersAnOldMonitorsQuery) {
    StandIns standIns;
    UseDemo(standIns);
    standIns.monitor.version = "6.5";
    TestDriver driver(MonitoredOptionsFor());
    PrinterChannel& channel = driver->GetChannel();
    channel << "\x02KM7:S19\r";
    channel.Flush();

    const int job = channel.BeginXpmlQuery("Memory");
    channel.AddXpmlQuery("Memory");
    channel << "\x02KQ";
    channel.SendXpmlQuery();
    ByteBuffer answer;
    ASSERT_TRUE(channel.RunMonitorQuery("Memory", job, nullptr) && channel.GetXpmlResponse("Memory", answer));
    // The job's KM7:S19 comes back here, 7 as MODULE:C:0007 and 19 as SCALABLE:0019. Find gives a
    // position, so 0 counts as found.
    EXPECT_GE(OString::FromBytes(answer).Find("MODULE:C:0007\rSCALABLE:0019"), 0);
    EXPECT_EQ(standIns.rendering.GetOpenContextCount(), 0);
}

TEST(StandIns, TheDemoFontsAreWhatTheDriverReads) {
    RenderingStandIn rendering;
    UseDemoFonts(rendering);
    FontEnumerator fonts;
    fonts.SetPrinterName("Any printer");
    fonts.SetKindFilter(FontEnumerator::kOnlyDevice);
    EXPECT_TRUE(fonts.GetFamilies().Contains("OCR-A"));

    ByteBuffer answer;
    ASSERT_TRUE(QueryEscape(fonts.GetDC(), EscapeCode::kListRfidSubTypes, AsBytes(RfidTagType::kEpcClass1), answer));
    EXPECT_EQ(ReadRfidSubTypes(answer).GetAt(1).name, "SGTIN-64");
}

}  // namespace
