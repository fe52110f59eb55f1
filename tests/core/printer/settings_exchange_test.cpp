#include "core/library/base64.h"
#include "core/library/compression.h"
#include "core/printer/printer_dc.h"
#include "host/stand_ins/stand_ins.h"
#include "support/test_driver.h"

namespace {

constexpr char kPull[] = "<settings action='request'>";
constexpr char kPush[] = "<settings action='update'>";
constexpr char kSpeed[] = "Settings:Speed";

std::string Compress(std::string_view text) {
    ByteBuffer bytes = ToBytes(text);
    EXPECT_TRUE(CompressBuffer(bytes));
    return ToText(bytes);
}

class SettingsExchange : public testing::Test {
protected:
    // Pushes, and gives the registry text that was sent.
    std::string Push(bool accepted = true) {
        standIn.requests.clear();
        EXPECT_EQ(monitor.PushSettings(), accepted);
        if (!standIn.CountRequests(kPush)) return {};
        const OString request = standIn.requests.back().text.c_str();
        const OString head = OString(kPush) + "<encode in='base64;lz77'>";
        EXPECT_TRUE(request.Matches(head + "*</encode></settings>")) << request;
        ByteBuffer text;
        EXPECT_TRUE(DecodeBlobText(request.Mid(head.GetLength()), text));
        return ToText(text);
    }

    MonitorStandIn standIn;
    TestPrinter printer{RemoteOptionsFor("one")};
    PrinterSettingsKey key = printer.GetKey();
    MonitorClient monitor{printer.GetName()};
};

TEST_F(SettingsExchange, AChangeReachesASecondPrinterAndIsNotSentBack) {
    {
        const auto first = OpenTestDriver(printer);
        key.SetString(kSpeed, L"schnell \u00E4\u4E2D");
        key.SetDword("LOCAL:Paper Sizes/Mark", 5);
    }
    TestDriver second(RemoteOptionsFor("two"));
    EXPECT_EQ(second.GetKey().GetString(kSpeed), L"schnell \u00E4\u4E2D");
    EXPECT_EQ(second.GetKey().GetDword("LOCAL:Paper Sizes/Mark"), 5u);

    standIn.requests.clear();
    second.Reopen();
    second.Close();
    EXPECT_EQ(standIn.CountRequests(kPull), 1);
    EXPECT_EQ(standIn.CountRequests(kPush), 0);
}

TEST_F(SettingsExchange, APullNamesEveryAreaWithItsChecksum) {
    key.SetDword(kSpeed, 1);
    key.SetDword("LOCAL:Paper Sizes/Mark", 5);
    key.SetDword("LOCAL:X16/Mark", 5);
    EXPECT_TRUE(monitor.PullSettings());
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "<encode out='lz77'><settings action='request'>\"DATA:Settings\",%08X;\"LOCAL:Paper Sizes\",%08X;"
                  "</settings></encode>",
                  key.GetDword("Settings:(CRC32)").value(), key.GetDword("LOCAL:Paper Sizes/(CRC32)").value());
    EXPECT_EQ(standIn.requests.back().text, expected);
}

TEST_F(SettingsExchange, APushSendsOnlyTheAreasThatChanged) {
    key.SetDword(kSpeed, 1);
    key.SetDword("Presets:Count", 1);
    monitor.PullSettings();
    EXPECT_EQ(Push(), "");
    key.SetDword(kSpeed, 2);
    EXPECT_EQ(Push(), "[DATA:\\Settings]\r\n\"Speed\"=dword:00000002\r\n\r\n");
    EXPECT_EQ(Push(), "");
}

TEST_F(SettingsExchange, ARefusedPushIsSentAgainEvenAfterAFailedPull) {
    key.SetDword(kSpeed, 2);
    standIn.Script("<settings", {.result = 0});
    const std::string refused = Push(false);
    ASSERT_NE(refused, "");
    EXPECT_TRUE(monitor.PullSettings());
    standIn.ClearScripts();
    EXPECT_EQ(Push(), refused);
}

TEST_F(SettingsExchange, AGarbledAnswerChangesNothing) {
    key.SetDword(kSpeed, 1);
    const std::string text = "[DATA:\\Settings]\r\n\"Speed\"=dword:00000009\r\n\r\n";
    const std::string sound = Compress(text);
    for (const std::string& answer : {text, sound.substr(0, sound.size() - 6), std::string(1, '\0')}) {
        standIn.Script(kPull, {.answer = answer});
        EXPECT_TRUE(monitor.PullSettings());
        EXPECT_EQ(key.GetDword(kSpeed), 1u);
    }
    standIn.Script(kPull, {.answer = sound});
    monitor.PullSettings();
    EXPECT_EQ(key.GetDword(kSpeed), 9u);
}

TEST_F(SettingsExchange, AnAnswerReachesOnlyTheSharedAreas) {
    const char* const victims[] = {"CURRENT_USER:SOFTWARE/Tarnwick/Victim", "LOCAL:Network", "LOCAL:X16",
                                   "PRINT:Printers/Another/PrinterDriverData"};
    std::string text = "[" + std::string(key.GetRegistryPath("LOCAL:").GetNarrow()) + "]\r\n\r\n";
    for (const OString victim : victims) {
        key.SetDword(victim + "/Value", 1);
        const std::string path = key.GetRegistryPath(victim).GetNarrow();
        text += "[-" + path + "]\r\n\r\n[" + path + "]\r\n\"Value\"=dword:00000002\r\n\r\n";
    }
    standIn.Script(kPull, {.answer = Compress(text + "[DATA:\\Settings]\r\n\"Speed\"=dword:00000009\r\n\r\n")});
    monitor.PullSettings();
    EXPECT_EQ(key.GetDword(kSpeed), 9u);
    for (const OString victim : victims) EXPECT_EQ(key.GetDword(victim + "/Value"), 1u) << victim;
}

TEST_F(SettingsExchange, WaitsWhileADeviceContextExistsOrSharingIsOff) {
    const RenderingStandIn rendering;
    const auto driver = OpenTestDriver(printer);
    key.SetDword(kSpeed, 2);
    {
        const PrinterDC dc(*driver);
        EXPECT_EQ(Push(), "");
        EXPECT_TRUE(monitor.PullSettings());
        EXPECT_TRUE(standIn.requests.empty());
    }
    standIn.configurationSharing = false;
    EXPECT_EQ(Push(), "");
    standIn.configurationSharing = true;
    EXPECT_NE(Push().find("Speed"), std::string::npos);
}

TEST_F(SettingsExchange, NothingTravelsWithoutShadowOrWithSyncOff) {
    TestDriver local(MonitoredOptionsFor());
    local->SaveSettings();
    local.Close();
    EXPECT_EQ(standIn.CountRequests("<settings"), 0);

    auto remote = OpenTestDriver(printer);
    standIn.requests.clear();
    key.SetDword(kSpeed, 2);
    remote->DisableSync();
    remote->SaveSettings();
    remote.reset();
    EXPECT_TRUE(standIn.requests.empty());
}

}  // namespace
