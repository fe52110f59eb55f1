/*
 * Checks the answers a model gives to device capability queries, both the returned number and the
 * bytes written. Ask makes each query twice, with and without a buffer, and joins the answer and
 * the bytes in hexadecimal into one string for comparison. Tests change the model, add stocks or
 * register driver files first where the answer depends on them.
 */
#include "support/test_devmode.h"

namespace {

// The answer and what was written, which must be exactly that many bytes.
OString Ask(const ModelPrinter& printer, u16 capability, size_t outputSize) {
    // The buffer has exactly the expected size, so writing more than that is noticed.
    const GuardedBuffer output(outputSize);
    const i32 answer = printer.model->GetDeviceCapability(capability, output.data(), nullptr);
    EXPECT_EQ(printer.model->GetDeviceCapability(capability, nullptr, nullptr), answer);
    return OString::FromInt(answer) + ':' + ToHex(output);
}

TEST(DeviceCapabilities, AnswersFromTheModel) {
    const ModelPrinter printer(kTwoColorModel);
    // Written numbers appear with the low byte first: 2C010000 is 300 and 58020000 is 600, so the
    // resolutions are 300 by 300 and 300 by 600. The smallest extent packs two words into one
    // number, 254 + 127 * 65536 = 8323326. An answer of -1 means that the query is not supported.
    const struct {
        u16 capability;
        size_t outputSize;
        const char* expected;
    } kCases[] = {
        {DC_BINS, 2, "1:0001"},
        {DC_ENUMRESOLUTIONS, 16, "2:2C0100002C0100002C01000058020000"},
        {DC_PERSONALITY, 8, "1:43004C0052000000"},
        {DC_NUP, 4, "1:01000000"},
        {DC_MINEXTENT, 4, "8323326:FE007F00"},
        {DC_COPIES, 0, "9999:"},
        {DC_COLORDEVICE, 0, "1:"},
        {DC_TRUETYPE, 0, "1:"},
        {DC_ORIENTATION, 0, "90:"},
        {DC_BINADJUST, 0, "2:"},
        {DC_EMF_COMPLIANT, 0, "1:"},
        {DC_DUPLEX, 0, "0:"},
        {DC_MEDIAREADY, 0, "-1:"},
        {0, 0, "-1:"},
        {34, 0, "-1:"},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(Ask(printer, test.capability, test.outputSize), test.expected) << test.capability;
    EXPECT_EQ(Ask(printer, DC_BINNAMES, 30), "1:" + ToHex(AsBytes(L"Internal Spool")));
}

TEST(DeviceCapabilities, ExtentsFitTheirWords) {
    CustomModel custom(kDesktopModel);
    const ModelPrinter printer(custom.Set("Model", "Stock.Minimum.X=0 mm\nStock.Maximum.X=5000 mm").Install());
    // Extents count tenths of a millimetre in 16-bit words. A width of 0 is raised to 1, and 5000
    // mm would be 50000, so it is held at 32767.
    EXPECT_EQ(printer.model->GetDeviceCapability(DC_MINEXTENT, nullptr, nullptr), MAKELONG(1, 64));
    EXPECT_EQ(printer.model->GetDeviceCapability(DC_MAXEXTENT, nullptr, nullptr), MAKELONG(32767, 9906));
}

TEST(DeviceCapabilities, PapersAreTheListedStocksAndNamesAreCutToTheirSlots) {
    const ModelPrinter printer;
    // Wider than the printer can take, so it appears in none of the lists below.
    printer.AddStock("Too wide", {.width = 500000, .length = 1000});
    printer.AddStock(std::string(70, 'x').c_str(), {.width = 101550, .length = 152449});
    // Papers are numbered from 256 on, which gives 0001 and 0101 in bytes.
    EXPECT_EQ(Ask(printer, DC_PAPERS, 4), "2:00010101");
    // The added stock is 101550 by 152449 thousandths of a millimetre, which rounds to 1016 by
    // 1524 tenths, written as F803 and F405.
    EXPECT_EQ(Ask(printer, DC_PAPERSIZE, 16), "2:11040000F4050000F8030000F4050000");

    wchar_t names[2][64] = {L"USER"};
    // Each name has a slot of 64 characters. Of the 70 only 63 are kept, leaving room for the
    // terminating zero.
    std::fill_n(names[1], 63, L'x');
    EXPECT_EQ(Ask(printer, DC_PAPERNAMES, sizeof names), "2:" + ToHex(AsBytes(names)));
}

TEST(DeviceCapabilities, DependentFilesAreThoseOfTheDriver) {
    const ModelPrinter printer(TestPrinterOptions{.driverName = "Driver With Files"});
    // The system keeps drivers under a separate environment for each pointer size, so the key must
    // match the way the test was built.
    const SettingsKey driver(OString("PRINT:Environments/") + (sizeof(void*) == 4 ? "Windows NT x86" : "Windows x64") +
                             "/Drivers/Version-3/Driver With Files");
    driver.SetStringList("Dependent Files", {"one.ddz", "two.ddz"});
    const wchar_t names[2][64] = {L"one.ddz", L"two.ddz"};
    EXPECT_EQ(Ask(printer, DC_FILEDEPENDENCIES, sizeof names), "2:" + ToHex(AsBytes(names)));
}

}  // namespace
