#include "support/test_driver.h"

namespace {

TEST(MonitorSettings, Windows9xCapsTheLocalAccessLevelOnly) {
    const TestPrinter printer;
    MonitorClient monitor(printer.GetName());
    EXPECT_EQ(monitor.GetEffectiveAccessLevel(), 2);

    const ScopedPlatform windows9x("system");
    EXPECT_EQ(monitor.GetNetworkAccessLevel(), 1);
    monitor.SetLocalAccessLevel(3);
    monitor.SetNetworkAccessLevel(3);
    EXPECT_EQ(monitor.GetEffectiveAccessLevel(), 1);
    EXPECT_EQ(monitor.GetNetworkAccessLevel(), 3);
    monitor.SetLocalAccessLevel(0);
    EXPECT_EQ(monitor.GetLocalAccessLevel(), 0);
}

TEST(MonitorSettings, ThoseOfThisComputerBypassTheShadowCopy) {
    const TestPrinter printer(RemoteOptionsFor("server"));
    const PrinterSettingsKey key = printer.GetKey();
    ASSERT_TRUE(key.IsShadowed());
    MonitorClient monitor(printer.GetName());
    EXPECT_TRUE(monitor.IsNetworkCommunicationEnabled() && monitor.IsTcpEnabled());
    EXPECT_FALSE(monitor.IsServerAddressOverride() || monitor.IsShadowBlocked());
    EXPECT_EQ(monitor.GetTcpPort(), 6160);

    monitor.SetTcpEnabled(false);
    monitor.SetTcpPort(9100);
    monitor.SetServerAddressOverride(true);
    monitor.SetShadowBlocked(true);
    monitor.SetNetworkAccessLevel(3);
    const PrinterSettingsKey real = key.WithoutShadow();
    EXPECT_EQ(real.GetByte("LOCAL:Network/@server/TCP Enabled", 9), 0);
    EXPECT_EQ(real.GetDword("LOCAL:Network/@server/TCP Port"), 9100u);
    EXPECT_EQ(real.GetByte("LOCAL:Network/@server/Server Address Override", 9), 1);
    EXPECT_EQ(real.GetByte("USER:Printers/[PRINTER]/Shadow Blocked", 9), 1);
    EXPECT_EQ(real.GetDword("Settings:Network Access Level"), std::nullopt);
    EXPECT_EQ(key.GetDword("Settings:Network Access Level"), 3u);

    monitor.SetShadowBlocked(false);
    EXPECT_EQ(real.GetValueSize("USER:Printers/[PRINTER]/Shadow Blocked"), -1);
}

}  // namespace
