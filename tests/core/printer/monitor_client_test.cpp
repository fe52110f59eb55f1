#include "host/stand_ins/monitor_stand_in.h"
#include "support/test_driver.h"

namespace {

constexpr char kStateRequest[] =
    "<state name='Monitor Version' action='get' />;<state name='Configuration Sharing' action='get' />;"
    "<state name='Monitoring Supported' action='get' />;<port action='get' name='type' />;"
    "<port action='get' name='bidirectional' />;<port action='get' name='disconnected' />";

TEST(MonitorClient, AsksForTheStateOnceAndFreesTheLibrary) {
    MonitorStandIn standIn;
    standIn.Script("<state", {.answer = "7.0.2;1;1;TCP/IP;1;0"});
    const TestPrinter printer(MonitoredOptionsFor());
    MonitorClient monitor(printer.GetName());

    EXPECT_EQ(monitor.GetMonitorVersion(), "7.0.2");
    EXPECT_EQ(monitor.GetPortType(), "TCP/IP");
    EXPECT_TRUE(monitor.IsConfigurationSharingEnabled() && monitor.IsMonitoringSupported() &&
                monitor.IsBidirectional());
    EXPECT_FALSE(monitor.IsDisconnected());
    ASSERT_EQ(standIn.requests.size(), 1);
    EXPECT_EQ(standIn.requests[0].text, kStateRequest);
    EXPECT_EQ(standIn.requests[0].printerName, printer.GetName());
    EXPECT_EQ(GetModuleHandleW(L"twnetmon.dll"), nullptr);

    standIn.Script("<state", {.answer = "7.0.2;2;2;USB;0;5"});
    monitor.Invalidate();
    EXPECT_FALSE(monitor.IsConfigurationSharingEnabled() || monitor.IsMonitoringSupported() ||
                 monitor.IsBidirectional());
    EXPECT_TRUE(monitor.IsDisconnected());
}

TEST(MonitorClient, AFailedQueryLeavesNoStateAndIsNotRepeated) {
    const TestPrinter printer(MonitoredOptionsFor());
    const MonitorStandIn::Reply replies[] = {{1, "7.0.2;1;1;TCP/IP;1"},
                                             {1, ""},
                                             {1, std::string("7.0.2;1\0;1;TCP/IP;1;0", 21)},
                                             {0, "7.0.2;1;1;TCP/IP;1;0"}};
    for (const auto& reply : replies) {
        MonitorStandIn standIn;
        MonitorClient monitor(printer.GetName());
        ASSERT_TRUE(monitor.QueryState());
        standIn.Script("<state", reply);
        monitor.Invalidate();
        EXPECT_FALSE(monitor.RefreshState()) << reply.answer;
        EXPECT_EQ(monitor.GetPortType(), "");
        EXPECT_FALSE(monitor.IsBidirectional());
        EXPECT_EQ(monitor.GetLastResult(), reply.result);
        EXPECT_EQ(standIn.requests.size(), 2);
    }
}

TEST(MonitorClient, ALocalPrinterIsAskedAboutOnlyWhileItIsBidirectional) {
    const MonitorStandIn standIn;
    const TestPrinter printer;
    MonitorClient monitor(printer.GetName());
    EXPECT_TRUE(monitor.QueryState());
    EXPECT_FALSE(monitor.IsMonitoringSupported() || monitor.IsMonitorAvailable());
    EXPECT_TRUE(standIn.requests.empty());

    printer.GetKey().SetDword("PRINT:Printers/[PRINTER]/Attributes", PRINTER_ATTRIBUTE_ENABLE_BIDI);
    EXPECT_TRUE(monitor.IsMonitoringSupported() && monitor.IsMonitorAvailable());
}

TEST(MonitorClient, AClientThatDoesNotShareNeedsNoAccessLevel) {
    const MonitorStandIn standIn;
    const TestPrinter printer(RemoteOptionsFor("server"));
    MonitorClient monitor(printer.GetName());
    monitor.SetNetworkAccessLevel(3);
    monitor.SetConfigurationSharing(false);
    EXPECT_EQ(monitor.GetEffectiveAccessLevel(), 0);
    EXPECT_TRUE(standIn.requests.empty());
    EXPECT_TRUE(monitor.IsMonitorAvailable());
    monitor.SetConfigurationSharing(true);
    EXPECT_EQ(monitor.GetEffectiveAccessLevel(), 3);
}

TEST(MonitorClient, ThreeSettingsRestartTheMonitorOfALocalPrinter) {
    for (const auto& [options, restarts] : {std::pair(MonitoredOptionsFor(), 3), {RemoteOptionsFor("server"), 0}}) {
        const MonitorStandIn standIn;
        const TestPrinter printer(options);
        MonitorClient monitor(printer.GetName());
        monitor.SetNetworkCommunicationEnabled(false);
        monitor.SetTcpEnabled(false);
        monitor.SetTcpPort(9100);
        monitor.SetConnectionTimeout(1);
        monitor.SetServerAddress("host");
        EXPECT_EQ(standIn.CountRequests("<network action='restart'/>"), restarts);
    }
}

TEST(MonitorClient, ResolvesHostNames) {
    MonitorStandIn standIn;
    EXPECT_EQ(MonitorClient::HostNameToIp("server"), "192.168.1.10");
    standIn.hostAddress.reset();
    EXPECT_EQ(MonitorClient::HostNameToIp("server"), "");
}

TEST(MonitorClient, WithoutTheLibraryEverythingFailsQuietly) {
    const TestPrinter printer(RemoteOptionsFor("server"));
    MonitorClient monitor(printer.GetName());
    ByteBuffer response = ToBytes("kept");
    EXPECT_EQ(monitor.SendXpmlRequest("<x/>"), 0);
    EXPECT_EQ(monitor.SendXpmlRequest("<x/>", response), 0);
    EXPECT_EQ(ToText(response), "kept");
    EXPECT_FALSE(monitor.PullSettings() || monitor.PushSettings() || monitor.RunQueryWindow(nullptr, "job", 1));
    EXPECT_EQ(MonitorClient::HostNameToIp("server"), "");
}

}  // namespace
