#include "core/settings/printer_info.h"

#include "support/test_printer.h"

namespace {

TEST(PrinterInfo, AnswersByNameAndByHandle) {
    const TestPrinter printer({.shareName = "labels"});
    for (const OPrinterInfo& info : {OPrinterInfo(printer.GetName()), OPrinterInfo(printer.GetHandle()),
                                     OPrinterInfo(nullptr, printer.GetName())}) {
        EXPECT_EQ(info.GetName(), printer.GetName());
        EXPECT_EQ(info.GetShortName(), printer.GetName());
        EXPECT_EQ(info.GetServerName(), GetLocalComputerName());
        EXPECT_FALSE(info.IsRemote());
        EXPECT_EQ(info.GetShareName(), "labels");
        EXPECT_EQ(info.GetPortName(), "FILE:");
        EXPECT_EQ(info.GetDriverName(), "Test Driver");
        EXPECT_EQ(info.GetDataType(), "RAW");
        EXPECT_EQ(info.GetDataFile(), "ABCXY.DAT");
        EXPECT_EQ(info.GetModelCode(), "abc");
        EXPECT_EQ(info.GetManufacturerCode(), "xy");
        EXPECT_TRUE(info.GetDriverDirectory().EndsWith("\\3")) << info.GetDriverDirectory();
    }
}

TEST(PrinterInfo, ListsTheFilesAndMakersOfADriver) {
    const TestPrinter printer({.driverName = "Detailed Driver"});
    const OString driver = OString("PRINT:Environments/") + (sizeof(void*) == 4 ? "Windows NT x86" : "Windows x64") +
                           "/Drivers/Version-3/Detailed Driver";
    const SettingsKey store(driver);
    store.SetStringList("Dependent Files", {"one.ddz", "two.ddz"});
    store.SetString("Manufacturer", "Maker");
    store.SetString("Provider", OString().PadLeft(3000, L'p'));  // More than the first buffer holds.

    const OPrinterInfo info(printer.GetHandle());
    EXPECT_EQ(info.GetDependentFiles(), (StringArray{"one.ddz", "two.ddz"}));
    EXPECT_EQ(info.GetManufacturer(), "Maker");
    EXPECT_EQ(info.GetProvider().GetLength(), 3000);
}

TEST(PrinterInfo, ASharePortMakesARemotePrinter) {
    const struct {
        const char *port, *server, *share;
    } cases[] = {{"\\\\host\\labels", "host", "labels"}, {"\\\\host", "", "\\\\host"}};
    for (const auto& test : cases) {
        const TestPrinter printer({.port = test.port});
        const OPrinterInfo info(printer.GetName());
        EXPECT_TRUE(info.IsRemote());
        EXPECT_EQ(info.GetServerName(), test.server);
        EXPECT_EQ(info.GetShareName(), test.share);
    }
    EXPECT_EQ(OPrinterInfo("\\\\host\\Label Printer").GetShortName(), "Label Printer");
}

TEST(PrinterInfo, AMissingPrinterIsEmptyAndNotAskedForAgain) {
    const OPrinterInfo info("Late");
    EXPECT_EQ(info.GetServerName(), "");
    EXPECT_EQ(info.GetModelCode(), "");
    EXPECT_EQ(info.GetDevMode(), nullptr);

    const TestPrinter printer({.name = "Late"});
    EXPECT_EQ(info.GetPortName(), "");
    EXPECT_EQ(info.GetDataFile(), "");
}

TEST(PrinterInfo, StoresADevModeWithItsPrivatePart) {
    const TestPrinter printer;
    struct {
        DEVMODEW devMode = {.dmSize = sizeof(DEVMODEW), .dmDriverExtra = 4};
        u32 extra = 1;
    } stored;
    EXPECT_FALSE(OPrinterInfo("Missing").SetDevMode(&stored.devMode));
    ASSERT_TRUE(OPrinterInfo(printer.GetName()).SetDevMode(&stored.devMode));

    OPrinterInfo info(printer.GetHandle());
    // Wine does not keep the unused ends of the two names.
    ASSERT_EQ(info.GetDevModeBytes().size(), sizeof stored);
    EXPECT_EQ(ToText(info.GetDevModeBytes().last(sizeof stored.extra)), ToText(AsBytes(stored.extra)));
    stored.extra = 2;
    ASSERT_TRUE(info.SetDevMode(&stored.devMode));
    EXPECT_EQ(ToText(info.GetDevModeBytes()), ToText(AsBytes(stored)));
}

TEST(TestPrinter, LeavesNothingBehind) {
    OString name;
    {
        const TestPrinter printer;
        name = printer.GetName();
        for (const char* key : {"Settings:v", "UserSettings:v", "Stock:v", "MONITOR:v"})
            printer.GetKey().SetByte(key, 1);
    }
    for (const OString& node : StringArray{"PRINT:Printers/" + name, "USER:", "LOCAL:", "MONITOR:"}) {
        EXPECT_FALSE(PrinterSettingsKey().GetNodeInfo(node, nullptr, nullptr)) << node;
    }
}

}  // namespace
