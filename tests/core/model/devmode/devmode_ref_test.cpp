/*
 * Pins down the stored form of the driver's DEVMODEW and the behaviour of the wrapper that reads
 * and changes it. The first test fixes the default byte by byte, and the later ones start from
 * such a default and go through setters, getters, Matches and CopySettings. Getters and setters
 * depend on the public size and the field bits, so a wrapped structure may be short or even null.
 * The last tests carry the settings through the ANSI form and through the printer's stored values,
 * where a refused value must leave the target as it was.
 */
#include "core/model/devmode/halftone_block.h"
#include "support/test_devmode.h"

namespace {

TEST(DevModeRef, DefaultIsTheStoredFormatByteForByte) {
    // The device name has room for 31 characters and a terminator, so this longer name must be
    // cut; the 62 bytes copied below are those 31 wide characters.
    TestPrinterOptions options = OptionsFor(kIndustrialModel);
    options.name = "A printer whose name has 40 characters..";
    const ModelPrinter printer(options);

    ByteBuffer expected(1500);
    // What is not put here stays zero and is expected to be zero in the result.
    const auto put = [&](size_t offset, std::string_view hex) { std::ranges::copy(HexBytes(hex), &expected[offset]); };
    MemCopy(expected.data(), L"A printer whose name has 40 cha", 62);
    // Words are little-endian: DC00 is the public size 220 and 0005 the 1280 bytes behind it,
    // together 1500. The field bits read 0x0780FF1F.
    put(64, "0104 0706 DC00 0005 1FFF8007");
    // The length comes before the width: F405 is 1524 and 1104 is 1041, in tenths of a millimetre.
    put(76, "0100 0001 F405 1104 6400 0100 0001 2C01 0100 0100 2C01 0100 0000");
    put(188, "02000000 01000000 01000000 00010000");
    // The halftone block.
    put(220, "A400 0100 4D44544E 02000000 05000000 2C010000");
    put(240, "00190000 E40C0000 00000000 B80B0000 70170000 00000000 DC050000 58020000 00000000");
    put(284, "FEFF0000");
    put(312, "370C0000 DA0C0000 10270000 10270000 10270000 10270000");
    put(336, "A00A0000 C2060000 B8060000 2C040000 40010000 D2000000");
    put(360, "1800 0000 0000 1027 1027 1027 0000 1027");
    // The model part, behind its user commands.
    put(384 + 1024, "5404 0104 0000 0000 CE180000");
    put(384 + 1036, "0200 0000 0000 0000 0000 0000 0200 0200 0000 1200 10000000");
    put(384 + 1060, "4B4F4F00 00000000 DC000000 00000000 FC800000 38630000 01000000 0A000000");
    // The last word is the part size in the trailer: 0x45C = 1116, which is 1108 bytes of data and
    // the trailer's own 8. Counted back from the end at 1500 it leads to offset 384.
    put(384 + 1092, "0110 0100 604F0000 00000000 FC800000 74776B 696E64 5C04");

    const GuardedBuffer buffer(DevModeRef::GetDevModeSize());
    // The filler makes a byte that BuildDefault leaves unwritten show up as CC instead of passing
    // for a zero.
    std::ranges::fill(buffer, 0xCC);
    DevModeRef(buffer.As<DEVMODEW>()).BuildDefault(*printer.model);
    EXPECT_EQ(ToHex(buffer), ToHex(expected));
}

TEST(DevModeRef, Nt4HasNoExtendedFields) {
    const ModelPrinter printer;
    // The platform must be in place before MakeDefault, because the field bits and the empty tail
    // are settled while the default is built.
    const ScopedPlatform nt4("2");
    DevModeRef devMode = printer.MakeDefault();
    devMode.SetIcmMethod(DMICMMETHOD_NONE);
    devMode.SetIcmIntent(DMICM_CONTRAST);

    // No bit from DM_ICMMETHOD (0x800000) upwards is left, so the two ICM setters above have no
    // effect and the getters give their defaults.
    EXPECT_EQ(devMode.Get()->dmFields, 0xFF1F);
    EXPECT_EQ(ToHex(devMode.GetBytes().subspan(188, 32)), ToHex(ByteBuffer(32)));
    EXPECT_EQ(devMode.GetIcmMethod(), DMICMMETHOD_SYSTEM);
    EXPECT_EQ(devMode.GetIcmIntent(), DMICM_SATURATE);
}

TEST(DevModeRef, AccessorsFollowTheFieldBits) {
    const ModelPrinter printer;
    DevModeRef devMode = printer.MakeDefault();
    devMode.SetOrientation(3);
    devMode.SetPageFlag2(true);
    devMode.SetCopies(7);
    devMode.SetResolution(MAKELONG(300, 600));
    EXPECT_EQ(devMode.Get()->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(devMode.Get()->dmYResolution, 600);
    // One bit is the half turn that belongs to orientation 3, the other is the second page flag.
    // The landscape half of the orientation is kept in dmOrientation.
    EXPECT_EQ(devMode.GetModelPart()->flags, 0b101);
    EXPECT_EQ(devMode.GetOrientation(), 3);
    EXPECT_EQ(devMode.GetCopies(), 7);
    EXPECT_EQ(devMode.GetPaperWidth(), 1041);

    // Without field bits the public values stop counting although they are still there. The half
    // turn lives in the model part and remains, so orientation 3 now reads as 2.
    devMode.Get()->dmFields = 0;
    EXPECT_EQ(devMode.GetOrientation(), 2);
    EXPECT_EQ(devMode.GetCopies(), 1);
    EXPECT_EQ(devMode.GetPaperWidth(), 0);
}

TEST(DevModeRef, AbsentFieldsReadAsDefaultsAndTakeNothing) {
    const ModelPrinter printer;
    // The header ends where dmFields begins, so not even the field bits exist.
    const GuardedBuffer headerOnly(kDevModeHeaderSize<DEVMODEW>);
    headerOnly.As<DEVMODEW>()->dmSize = headerOnly.size();
    // The cast gives both list entries the same type, which the loop over a braced list needs.
    for (DEVMODEW* wrapped : {headerOnly.As<DEVMODEW>(), static_cast<DEVMODEW*>(nullptr)}) {
        DevModeRef devMode(wrapped);
        devMode.SetOrientation(3);
        devMode.SetCopies(5);
        devMode.SetColor(DMCOLOR_COLOR);
        devMode.SetResolution(MAKELONG(300, 300));
        devMode.SetIcmMethod(DMICMMETHOD_NONE);
        devMode.SetPresetNameCrc("Wide");
        devMode.SetForm(FormItem());
        devMode.CopySettings(printer.MakeDefault());
        EXPECT_EQ(devMode.GetOrientation(), 0);
        EXPECT_EQ(devMode.GetCopies(), 1);
        EXPECT_EQ(devMode.GetColor(), DMCOLOR_MONOCHROME);
        EXPECT_EQ(devMode.GetIcmMethod(), DMICMMETHOD_SYSTEM);
        EXPECT_EQ(devMode.GetPresetNameCrc(), 0);
        // Without settings there is nothing to compare, and the answer is no even for an object
        // against itself.
        EXPECT_FALSE(devMode.Matches(devMode));
    }
}

TEST(DevModeRef, MatchesComparesWhatShowsOnTheLabel) {
    const ModelPrinter printer;
    // Width and length may differ by 2 tenths of a millimetre, but not by 3. Copies and the preset
    // name do not count. The model part is compared to its last byte, and a different data size is
    // a difference too.
    const struct {
        const char* change;
        void (*apply)(DevModeRef&);
        bool matches;
    } kCases[] = {
        {"copies", [](DevModeRef& d) { d.SetCopies(9); }, true},
        {"preset name", [](DevModeRef& d) { d.SetPresetNameCrc("Wide"); }, true},
        {"length by 2", [](DevModeRef& d) { d.Get()->dmPaperLength += 2; }, true},
        {"length by 3", [](DevModeRef& d) { d.Get()->dmPaperLength += 3; }, false},
        {"width by 3", [](DevModeRef& d) { d.Get()->dmPaperWidth -= 3; }, false},
        {"orientation", [](DevModeRef& d) { d.SetOrientation(1); }, false},
        {"intent", [](DevModeRef& d) { d.SetIcmIntent(DMICM_CONTRAST); }, false},
        {"mirror", [](DevModeRef& d) { d.SetPageFlag1(true); }, false},
        {"command", [](DevModeRef& d) { d.GetModelPart()->SetUserCommand("D11", 1); }, false},
        {"last byte", [](DevModeRef& d) { FindModelPartData(d.Get()).back() ^= 1; }, false},
        {"data size", [](DevModeRef& d) { d.GetModelPart()->dataSize -= 4; }, false},
    };
    for (const auto& test : kCases) {
        DevModeRef changed = printer.MakeDefault();
        test.apply(changed);
        EXPECT_EQ(changed.Matches(printer.MakeDefault()), test.matches) << test.change;
    }
}

TEST(DevModeRef, CopySettingsLeavesTheHeaderAndTheHalftoneBlock) {
    const ModelPrinter printer;
    DevModeRef source = printer.MakeDefault();
    OString("Other").CopyTo(source.Get()->dmDeviceName);
    source.SetOrientation(3);
    source.SetIcmIntent(DMICM_CONTRAST);
    FindHalftoneBlock(source.Get())->adjustment.caContrast = 30;

    DevModeRef target = printer.MakeDefault();
    target.CopySettings(source);
    // The halftone contrast still differs at this point, 30 against 0, so Matches does not look at
    // it.
    EXPECT_TRUE(target.Matches(source));
    EXPECT_EQ(OString(target.Get()->dmDeviceName), printer.GetName());
    EXPECT_EQ(FindHalftoneBlock(target.Get())->adjustment.caContrast, 0);
}

TEST(DevModeRef, AnsiFormCarriesTheSettings) {
    const ModelPrinter printer;
    DevModeRef source = printer.MakeDefault();
    source.SetOrientation(3);
    source.SetCopies(12);
    source.SetIcmIntent(DMICM_CONTRAST);
    source.Get()->dmDisplayFrequency = 77;
    const GuardedBuffer ansi(ToAnsiBytes(source));
    EXPECT_EQ(ansi.As<DEVMODEA>()->dmCopies, 12);
    EXPECT_EQ(ansi.As<DEVMODEA>()->dmDisplayFrequency, 77);
    EXPECT_EQ(ansi.As<DEVMODEA>()->dmICMIntent, DMICM_CONTRAST);

    DevModeRef target = printer.MakeDefault();
    // The source holds 0 here, so the comparison of all bytes fails if the import leaves this
    // field alone.
    target.Get()->dmPanningWidth = 5;
    target.ImportAnsi(ansi.As<DEVMODEA>());
    EXPECT_EQ(ToHex(target.GetBytes()), ToHex(source.GetBytes()));

    // The form of Windows 3.0 ends behind dmDuplex.
    const GuardedBuffer oldest(Bytes(ansi).first(64));
    // 64 bytes without a private part: the model part, and with it the half turn, is lost.
    oldest.As<DEVMODEA>()->dmSize = 64;
    oldest.As<DEVMODEA>()->dmDriverExtra = 0;
    target = printer.MakeDefault();
    target.ImportAnsi(oldest.As<DEVMODEA>());
    EXPECT_EQ(target.GetCopies(), 12);
    // The source had 3; only its landscape half lies in the public fields, so 1 is left.
    EXPECT_EQ(target.GetOrientation(), 1);
    // dmYResolution lies behind the 64 bytes and keeps the default of the target.
    EXPECT_EQ(target.GetResolution(), MAKELONG(300, 300));
}

TEST(DevModeRef, StoredValuesCountOnlyWhenWhole) {
    const ModelPrinter printer;
    const PrinterSettingsKey store = printer.GetKey();
    DevModeRef stored = printer.MakeDefault();
    stored.SetCopies(4);
    DevModeRef target = printer.MakeDefault();

    ByteBuffer tooLarge(stored.GetBytes());
    // The value grows by 4 bytes while its header still states 1500, so a value that is too long
    // is refused just like one that is cut short.
    tooLarge.SetSize(1504);
    EXPECT_FALSE(target.ReadStored(store, "DATA:Test"));
    for (const Bytes damaged : {stored.GetBytes().first(1499), stored.GetBytes().first(10), Bytes(tooLarge)}) {
        store.SetBinary("DATA:Test", damaged);
        EXPECT_FALSE(target.ReadStored(store, "DATA:Test")) << damaged.size();
    }
    const ByteBuffer ansi = ToAnsiBytes(stored);
    // The ANSI form obeys the same rule: one missing byte is enough to refuse it.
    store.SetBinary("DATA:Test", Bytes(ansi).first(ansi.size() - 1));
    EXPECT_FALSE(target.ImportStoredAnsi(store, "DATA:Test"));
    // None of the refused values may have changed the target on the way; the stored ones hold 4
    // copies.
    EXPECT_EQ(target.GetCopies(), 1);

    store.SetBinary("DATA:Test", ansi);
    EXPECT_TRUE(target.ImportStoredAnsi(store, "DATA:Test"));
    EXPECT_EQ(target.GetCopies(), 4);
    stored.SetCopies(5);
    store.SetBinary("DATA:Test", stored.GetBytes());
    EXPECT_TRUE(target.ReadStored(store, "DATA:Test"));
    EXPECT_EQ(target.GetCopies(), 5);
}

}  // namespace
