#include "core/library/file.h"
#include "host/stand_ins/monitor_stand_in.h"
#include "support/test_driver.h"

namespace {

class NetworkBlock : public testing::Test {
protected:
    std::string Export(bool expected = true) {
        OFile file(directory.PathOf("out"), OFile::kWrite | OFile::kCreate);
        EXPECT_EQ(driver->ExportNetworkSettings(file), expected);
        file.Close();
        return directory.Read("out");
    }
    bool Import(std::string_view text) { return ImportInto(*driver, text); }
    bool ImportInto(Driver& target, std::string_view text) {
        OFile file(directory.Write("in", text), OFile::kRead);
        return target.ImportNetworkSettings(file);
    }

    TestDriver driver;
    MonitorClient& monitor = driver->GetMonitor();
    TempDirectory directory;
};

TEST_F(NetworkBlock, ReplacesAllNetworkSettingsWithThoseExported) {
    EXPECT_EQ(Export(false), "");
    monitor.SetConnectionRetries(5);
    monitor.SetServerAddress("10.0.0.1");
    const std::string text = Export();
    EXPECT_EQ(text,
              "<network>\r\n[NETWORK:]\r\n\"Connection Retries\"=dword:00000005\r\n"
              "\"Server Address\"=\"10.0.0.1\"\r\n</network>\r\n\r\n");

    monitor.SetConnectionRetries(9);
    monitor.SetConnectionTimeout(50);
    EXPECT_FALSE(Import(text.substr(0, text.find("</network>"))));
    EXPECT_EQ(monitor.GetConnectionRetries(), 9);

    EXPECT_TRUE(Import(text));
    EXPECT_EQ(monitor.GetConnectionRetries(), 5);
    EXPECT_EQ(monitor.GetConnectionTimeout(), 1000);
    EXPECT_EQ(monitor.GetServerAddress(), "10.0.0.1");
}

TEST_F(NetworkBlock, CannotReachOtherRegistryKeys) {
    const PrinterSettingsKey key = driver.GetKey();
    key.SetDword("LOCAL:Victim/Value", 1);
    const std::string victim = key.GetRegistryPath("LOCAL:Victim").GetNarrow();
    EXPECT_TRUE(Import("<network>\r\n[-" + victim + "]\r\n[" + victim +
                       "]\r\n\"Value\"=dword:00000002\r\n"
                       "[NETWORK:Sibling]\r\n\"Value\"=dword:00000003\r\n"
                       "[NETWORK:]\r\n\"Connection Retries\"=dword:00000004\r\n</network>\r\n"));
    EXPECT_EQ(key.GetDword("LOCAL:Victim/Value"), 1u);
    StringArray nodes;
    EXPECT_EQ(key.EnumNodes("LOCAL:Network", nodes), 1);
    EXPECT_EQ(monitor.GetConnectionRetries(), 4);
}

TEST_F(NetworkBlock, ANewTcpPortRestartsTheMonitorOfALocalPrinterOnce) {
    const std::string block = "<network>\r\n[NETWORK:]\r\n\"TCP Port\"=dword:0000238c\r\n</network>\r\n";
    MonitorStandIn standIn;
    EXPECT_TRUE(Import(block + block));
    EXPECT_EQ(standIn.CountRequests("restart"), 1);
    EXPECT_TRUE(Import(block));

    const TestDriver remote(RemoteOptionsFor("server"));
    EXPECT_TRUE(ImportInto(*remote, block));
    EXPECT_EQ(remote->GetMonitor().GetTcpPort(), 9100);
    EXPECT_EQ(standIn.CountRequests("restart"), 1);
}

}  // namespace
