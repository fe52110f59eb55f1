#include "core/printer/devmode_queries.h"

#include "core/settings/printer_info.h"
#include "support/test_devmode.h"

namespace {

class DevModeQueries : public testing::Test {
protected:
    // The error code, or 0 for success.
    DWORD Convert(const DEVMODEW* in, DEVMODEW* out, LONG capacity, DWORD mode) {
        size = capacity;
        SetLastError(ERROR_INVALID_FUNCTION);
        return ConvertDevMode(printer.GetName().GetWide(), in, out, &size, mode) ? 0 : GetLastError();
    }

    const ModelPrinter printer;
    const DevModeRef defaults = printer.MakeDefault();
    LONG size = 0;
};

TEST_F(DevModeQueries, ConversionRefusesBeforeItWrites) {
    const GuardedBuffer small(16);
    DEVMODEW* out = small.As<DEVMODEW>();
    EXPECT_FALSE(ConvertDevMode(L"", defaults.Get(), out, nullptr, CDM_CONVERT));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Convert(nullptr, out, 16, CDM_CONVERT), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Convert(defaults.Get(), out, 16, 3), ERROR_INVALID_FUNCTION);

    const struct {
        DEVMODEW* out;
        LONG capacity;
        DWORD mode;
        LONG needed;
    } kCases[] = {{nullptr, 2000, CDM_CONVERT, 1500},
                  {out, 1499, CDM_DRIVER_DEFAULT, 1500},
                  {out, -1, CDM_DRIVER_DEFAULT, 1500},
                  {out, 16, CDM_CONVERT, 1500},
                  {out, 1467, CDM_CONVERT351, 1468}};
    for (const auto& test : kCases) {
        EXPECT_EQ(Convert(defaults.Get(), test.out, test.capacity, test.mode), ERROR_INSUFFICIENT_BUFFER);
        EXPECT_EQ(size, test.needed);
    }
    EXPECT_EQ(ToHex(small), ToHex(ByteBuffer(16)));
}

TEST_F(DevModeQueries, ConversionMovesThePrivatePart) {
    const GuardedBuffer older(WithPublicSize(defaults, 156));
    const GuardedBuffer converted(1500);
    std::ranges::fill(converted, 0xCC);
    DEVMODEW* out = converted.As<DEVMODEW>();
    out->dmSize = sizeof(DEVMODEW);
    out->dmSpecVersion = 0x0500;
    ASSERT_EQ(Convert(older.As<DEVMODEW>(), out, 2000, CDM_CONVERT), 0);
    EXPECT_EQ(size, 1500);
    DevModeRef expected = printer.MakeDefault();
    expected.Get()->dmSpecVersion = 0x0500;
    std::ranges::fill(GetDevModeBytes(expected.Get()).subspan(156, 64), 0);
    EXPECT_EQ(ToHex(converted), ToHex(expected.GetBytes()));

    // In place.
    ASSERT_EQ(Convert(out, out, 1500, CDM_CONVERT351), 0);
    EXPECT_EQ(size, 1468);
    expected.Get()->dmSpecVersion = 0x0320;
    EXPECT_EQ(ToHex(GetDevModeBytes(out)), ToHex(WithPublicSize(expected, 188)));
}

TEST_F(DevModeQueries, TheDriverDefaultIsCachedAndADamagedCacheIsReplaced) {
    const PrinterSettingsKey store = printer.GetKey();
    const GuardedBuffer out(1500);
    DevModeRef saved = printer.MakeDefault();
    saved.SetCopies(6);
    store.SetBinary(kInitialDevModeKey, saved.GetBytes());
    ASSERT_EQ(Convert(nullptr, out.As<DEVMODEW>(), 1600, CDM_DRIVER_DEFAULT), 0);
    EXPECT_EQ(size, 1600);
    EXPECT_EQ(ToHex(out), ToHex(saved.GetBytes()));

    const ByteBuffer shorter = WithPublicSize(saved, 188);
    const DevModeRef ofAnotherModel = ModelPrinter(kDesktopModel).MakeDefault();
    ++saved.Get()->dmDriverExtra;
    for (const Bytes damaged : {Bytes(shorter), AsBytes(saved.Get(), 1500), ofAnotherModel.GetBytes()}) {
        store.SetBinary(kInitialDevModeKey, damaged);
        ASSERT_EQ(Convert(nullptr, out.As<DEVMODEW>(), 1500, CDM_DRIVER_DEFAULT), 0);
        ByteBuffer cached;
        ASSERT_TRUE(store.GetBinary(kInitialDevModeKey, cached));
        EXPECT_EQ(ToHex(out), ToHex(defaults.GetBytes()));
        EXPECT_EQ(ToHex(cached), ToHex(defaults.GetBytes()));
    }
}

TEST_F(DevModeQueries, DocumentSettingsLayerTheDefaultThePrinterAndTheInput) {
    DevModeRef stored = printer.MakeDefault();
    stored.SetOrientation(3);
    stored.SetCopies(2);
    ASSERT_TRUE(OPrinterInfo(printer.GetHandle()).SetDevMode(stored.Get()));
    DEVMODEW input = {};
    input.dmSize = sizeof input;
    DevModeRef(&input).SetCopies(5);

    const GuardedBuffer out(1500);
    const DevModeRef result(out.As<DEVMODEW>());
    DOCUMENTPROPERTYHEADER header = {};
    header.hPrinter = printer.GetHandle();
    header.pdmIn = &input;
    header.pdmOut = result.Get();
    EXPECT_EQ(QueryDocumentProperties(&header), 1500);
    EXPECT_EQ(header.cbOut, 1500);

    header.fMode = DM_IN_BUFFER;
    EXPECT_EQ(QueryDocumentProperties(&header), 1);
    EXPECT_EQ(result.GetTotalSize(), 0);
    header.fMode = DM_OUT_BUFFER;
    EXPECT_EQ(QueryDocumentProperties(&header), 1);
    EXPECT_EQ(result.GetCopies(), 2);
    header.fMode = DM_IN_BUFFER | DM_OUT_BUFFER;
    EXPECT_EQ(QueryDocumentProperties(&header), 1);
    EXPECT_EQ(result.GetCopies(), 5);
    EXPECT_EQ(result.GetOrientation(), 3);
}

TEST_F(DevModeQueries, AnUnknownPrinterGetsNoAnswersAndNoSettings) {
    wchar_t name[] = L"No such printer";
    const GuardedBuffer out(1500);
    DOCUMENTPROPERTYHEADER header = {};
    header.pszPrinterName = name;
    header.pdmOut = out.As<DEVMODEW>();
    header.fMode = DM_OUT_BUFFER;
    size = 1500;
    EXPECT_EQ(QueryDocumentProperties(&header), 0);
    EXPECT_EQ(QueryDocumentProperties(nullptr), 0);
    EXPECT_FALSE(ConvertDevMode(name, nullptr, header.pdmOut, &size, CDM_DRIVER_DEFAULT));
    EXPECT_EQ(QueryDeviceCapability(nullptr, name, DC_PAPERS, nullptr, nullptr), -1);
    EXPECT_EQ(PrinterSettingsKey(OString(name)).GetValueSize(kInitialDevModeKey), -1);
}

TEST_F(DevModeQueries, WithoutItsDriverAPrinterGetsOnlyTheCachedDefault) {
    const PrinterSettingsKey store = printer.GetKey();
    ASSERT_TRUE(store.SetString("PRINT:Printers/[PRINTER]/Printer Driver", "No such driver"));
    const GuardedBuffer out(1500);
    EXPECT_NE(Convert(nullptr, out.As<DEVMODEW>(), 1500, CDM_DRIVER_DEFAULT), 0);
    EXPECT_EQ(store.GetValueSize(kInitialDevModeKey), -1);

    store.SetBinary(kInitialDevModeKey, defaults.GetBytes());
    EXPECT_EQ(Convert(nullptr, out.As<DEVMODEW>(), 1500, CDM_DRIVER_DEFAULT), 0);
}

}  // namespace
