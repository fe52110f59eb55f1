// What an application sees of the built library through the spooler.

#include "core/printer/driver_interface.h"
#include "support/staged_library.h"
#include "support/test_models.h"

namespace {

class DocumentSettings : public testing::Test {
protected:
    LONG Properties(DEVMODEW* out, DEVMODEW* in, DWORD mode) {
        return DocumentPropertiesW(nullptr, printer.GetHandle(), name.data(), out, in, mode);
    }
    int Capability(WORD capability, void* output = nullptr, const DEVMODEW* in = nullptr) const {
        return DeviceCapabilitiesW(name.c_str(), L"FILE:", capability, static_cast<wchar_t*>(output), in);
    }
    void StoreStock(const OString& stockName, i32 width, i32 length) const {
        const PrinterSettingsKey store = printer.GetKey();
        store.SetDword("Stock:Total", 1);
        store.SetString("Stock:Form 01:: Name", stockName);
        store.SetBinary("Stock:Form 01:: Data", AsBytes(std::array{width, length, 0, 0, 0, 0, 4}));
    }

    const TestPrinter printer{Staged(OptionsFor(kDesktopModel))};
    std::wstring name = printer.GetName().GetWide();
    const GuardedBuffer buffer{1500};
    DEVMODEW* const devMode = buffer.As<DEVMODEW>();
};

TEST_F(DocumentSettings, OneBufferServesAsInputAndOutput) {
    StoreStock("Shipping", 101600, 50800);
    ASSERT_EQ(Properties(nullptr, nullptr, 0), 1500);
    ASSERT_EQ(Properties(devMode, nullptr, DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(devMode->dmSize + devMode->dmDriverExtra, 1500);
    EXPECT_EQ(devMode->dmDeviceName, name);
    EXPECT_EQ(devMode->dmPrintQuality, 203);

    devMode->dmFields = DM_FORMNAME | DM_COPIES | DM_ORIENTATION;
    wcscpy(devMode->dmFormName, L"Shipping");
    devMode->dmCopies = 20000;
    devMode->dmOrientation = DMORIENT_LANDSCAPE;
    ASSERT_EQ(Properties(devMode, devMode, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(devMode->dmPaperSize, 257);
    EXPECT_EQ(devMode->dmPaperLength, 508);
    EXPECT_EQ(devMode->dmCopies, 9999);
    EXPECT_EQ(devMode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(devMode->dmFields, Capability(DC_FIELDS));
}

TEST_F(DocumentSettings, ThePaperListsAgree) {
    StoreStock("Shipping", 101600, 50800);
    WORD ids[2];
    POINT sizes[2];
    wchar_t names[2][64];
    ASSERT_EQ(Capability(DC_PAPERS), 2);
    ASSERT_EQ(Capability(DC_PAPERS, ids), 2);
    ASSERT_EQ(Capability(DC_PAPERSIZE, sizes), 2);
    ASSERT_EQ(Capability(DC_PAPERNAMES, names), 2);

    for (int i = 0; i < 2; ++i) {
        DEVMODEW choice = {};
        choice.dmSize = sizeof choice;
        choice.dmFields = DM_PAPERSIZE;
        choice.dmPaperSize = static_cast<short>(ids[i]);
        ASSERT_EQ(Properties(devMode, &choice, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
        EXPECT_STREQ(devMode->dmFormName, names[i]);
        EXPECT_EQ(devMode->dmPaperWidth, sizes[i].x);
        EXPECT_EQ(devMode->dmPaperLength, sizes[i].y);
    }
    EXPECT_STREQ(names[1], L"Shipping");
}

TEST_F(DocumentSettings, SizesAndVersionsAreTheDriversOwn) {
    DEVMODEW foreign = {};
    foreign.dmSize = 188;
    foreign.dmSpecVersion = 0x0320;
    EXPECT_EQ(Capability(DC_SIZE, nullptr, &foreign), 220);
    EXPECT_EQ(Capability(DC_VERSION, nullptr, &foreign), 0x0401);
    EXPECT_EQ(Capability(DC_EXTRA), 1280);
    EXPECT_EQ(Capability(DC_DRIVER), 0x0607);
}

TEST_F(DocumentSettings, TheDriverDefaultIsExported) {
    const StagedLibrary library;
    LONG size = 0;
    const auto getDefault = [&](DEVMODEW* out) {
        return library.Call<BOOL>("DrvConvertDevMode", name.data(), nullptr, out, &size, CDM_DRIVER_DEFAULT);
    };
    EXPECT_FALSE(getDefault(nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    ASSERT_TRUE(getDefault(devMode));
    EXPECT_EQ(ToText(Bytes(buffer).last(8)), "twkdsk\x5C\x04");
}

}  // namespace
