/*
 * Checks how settings from an outside DEVMODEW are folded into one built for a printer model, and
 * how values that the model cannot have are corrected. The cases start from the printer's default,
 * pass a source through Merge or change fields in place before Normalize, and read the result
 * back. Public fields count by the size that the source states, while the private parts behind
 * them are found and merged separately. The last test sends altered bytes through the same calls
 * and checks the sizes that must hold whatever comes in.
 */
#include <random>

#include "core/model/devmode/halftone_block.h"
#include "support/test_devmode.h"

namespace {

class DevModeMerge : public testing::Test {
protected:
    // The target is a fresh default for each call, so a case cannot inherit values from the one
    // before it.
    DevModeRef Merged(const DEVMODEW* source) const {
        DevModeRef devMode = printer.MakeDefault();
        devMode.Merge(source, *printer.model);
        return devMode;
    }

    const ModelPrinter printer{kTwoColorModel};
};

TEST_F(DevModeMerge, FoldsTheOrientationCodes) {
    // The orientation is 1 for landscape plus 2 for a turn by 180 degrees. Code 2 is plain
    // landscape and leaves the flags alone, so with the turn already set it reads as 1 + 2 = 3.
    // Code 12 clears both flags and gives 1. Codes without a meaning, such as 7 or -11, become
    // portrait and keep the flags, which gives 0 + 2 = 2.
    const struct {
        short code;
        int orientation;
        bool mirror;
    } kCases[] = {{2, 3, true},  {12, 1, false}, {13, 2, false}, {21, 0, true}, {23, 2, true},
                  {24, 3, true}, {7, 2, true},   {15, 2, true},  {20, 2, true}, {-11, 2, true}};
    for (const auto& test : kCases) {
        DevModeRef devMode = printer.MakeDefault();
        // Both flags start set, to show which codes clear them. Code 23 starts from zero instead,
        // because its result of 2 with mirror would otherwise look the same as that of an unknown
        // code.
        devMode.GetModelPart()->flags = test.code == 23 ? 0 : ModelDevModePart::kRotated180 | ModelDevModePart::kMirror;
        devMode.Get()->dmOrientation = test.code;
        devMode.Normalize(*printer.model);
        EXPECT_EQ(devMode.GetOrientation(), test.orientation) << test.code;
        EXPECT_EQ(devMode.GetPageFlag1(), test.mirror) << test.code;
    }
}

TEST_F(DevModeMerge, ChoosesThePaper) {
    printer.AddStock("Large", {.width = 99420, .length = 50000, .leftMargin = 1270, .rightMargin = 1270});
    printer.AddStock("Small", {.width = 30000, .length = 20000});
    // Stocks count from 257 and 256 stands for a free size named USER. A known paper number wins
    // over the form name, and the name must match in case. A free size takes the width and length
    // even without their field bits; zero keeps the default, and 2100 by 1 is pulled to 1143 by
    // 127. The width of Large includes its margins: 99420 + 1270 + 1270 = 101960 thousandths of a
    // millimetre, cut to 1019 tenths.
    const struct {
        DWORD fields;
        short paper, width, length;
        const wchar_t* formName;
        const char* expected;
    } kCases[] = {
        {DM_PAPERSIZE | DM_FORMNAME, 257, 1, 1, L"Small", "257 Large 1019x500"},
        {DM_FORMNAME, 257, 1, 1, L"Small", "258 Small 300x200"},
        {DM_FORMNAME, 257, 0, 0, L"small", "256 USER 1041x762"},
        {DM_PAPERSIZE, 0, 500, 600, L"Small", "256 USER 500x600"},
        {DM_PAPERSIZE, DMPAPER_A4, 2100, 1, L"", "256 USER 1143x127"},
        {DM_PAPERSIZE, 300, 0, 400, L"", "256 USER 1041x400"},
        {0, 257, 700, 800, L"Small", "256 USER 700x800"},
    };
    for (const auto& test : kCases) {
        DEVMODEW source = {};
        source.dmSize = sizeof source;
        source.dmFields = test.fields;
        source.dmPaperSize = test.paper;
        source.dmPaperWidth = test.width;
        source.dmPaperLength = test.length;
        OString(test.formName).CopyTo(source.dmFormName);

        const DevModeRef merged = Merged(&source);
        OString paper;
        FormatString(paper, L"%d %s %dx%d", merged.Get()->dmPaperSize, merged.Get()->dmFormName, merged.GetPaperWidth(),
                     merged.GetPaperLength());
        EXPECT_EQ(paper, test.expected);
    }

    DevModeRef devMode = printer.MakeDefault();
    // SetForm rounds where the merge cuts: the same 101960 becomes 1020 here and 1019 above.
    devMode.SetForm(*MakeStock("Rounded", {.width = 101960}));
    EXPECT_EQ(devMode.GetPaperWidth(), 1020);
}

TEST_F(DevModeMerge, TakesResolutionAndColourOnlyFromTheSameDevice) {
    DevModeRef source = printer.MakeDefault();
    source.SetResolution(MAKELONG(300, 600));
    source.SetColor(DMCOLOR_MONOCHROME);
    EXPECT_EQ(Merged(source.Get()).GetResolution(), MAKELONG(300, 600));
    EXPECT_EQ(Merged(source.Get()).GetColor(), DMCOLOR_MONOCHROME);

    DevModeRef target = Merged(source.Get());
    target.SetColor(DMCOLOR_COLOR);
    OString("Other").CopyTo(source.Get()->dmDeviceName);
    // With a foreign device name the resolution goes back to 300 by 300 instead of staying at the
    // 300 by 600 of the first merge, and the monochrome of the source is not taken.
    target.Merge(source.Get(), *printer.model);
    EXPECT_EQ(target.GetResolution(), MAKELONG(300, 300));
    EXPECT_EQ(target.GetColor(), DMCOLOR_COLOR);
    // These are the bits for orientation, paper size, length and width (0xF), copies, print
    // quality, colour, Y resolution, form name and the two ICM fields. Scale, source, duplex,
    // TrueType option and collate are not among them.
    EXPECT_EQ(target.Get()->dmFields, 0x1812D0F);
}

TEST(DevModeNormalize, RemovesWhatTheModelCannotDo) {
    const ModelPrinter printer(kDesktopModel);
    DevModeRef devMode = printer.MakeDefault();
    // The reference points into devMode, so the checks below see what Normalize writes in place.
    DEVMODEW& values = *devMode.Get();
    values.dmCopies = 10000;
    values.dmColor = DMCOLOR_COLOR;
    values.dmScale = 50;
    values.dmDuplex = DMDUP_VERTICAL;
    values.dmCollate = DMCOLLATE_TRUE;
    values.dmYResolution = 600;
    devMode.Normalize(*printer.model);
    // This holds although the copies differ from the default, because Matches does not compare
    // them.
    EXPECT_TRUE(devMode.Matches(printer.MakeDefault()));
    EXPECT_EQ(values.dmCopies, 9999);
    EXPECT_EQ(values.dmScale, 100);
    // Compared with the two-colour model, the bits for colour and ICM are gone as well.
    EXPECT_EQ(values.dmFields, 0x1250F);

    values.dmCopies = -3;
    devMode.Normalize(*printer.model);
    EXPECT_EQ(values.dmCopies, 1);
}

TEST_F(DevModeMerge, AShortPublicPartGivesAndTakesOnlyItsWholeFields) {
    printer.AddStock("Named", {.width = 30000, .length = 20000});
    DevModeRef full = printer.MakeDefault();
    // Without DM_PAPERSIZE the form name alone chooses the paper, so the paper number shows
    // whether the name was read.
    full.Get()->dmFields = DM_FORMNAME | DM_COPIES | DM_ICMINTENT;
    OString("Named").CopyTo(full.Get()->dmFormName);
    full.SetCopies(3);
    full.SetIcmIntent(DMICM_CONTRAST);
    full.GetModelPart()->advancedLength = 99;
    FindHalftoneBlock(full.Get())->adjustment.caContrast = 30;

    // The sizes lie around the ends of fields: dmCopies ends at 88, dmFormName at 166 and
    // dmICMIntent at 196. At 87 or 165 one byte is missing and the field counts as absent. At 72
    // even dmFields is cut off, yet the private parts must still arrive.
    for (const u16 size : {72, 76, 87, 88, 102, 104, 165, 166, 188, 195, 196}) {
        SCOPED_TRACE(size);
        const GuardedBuffer bytes(WithPublicSize(full, size));
        const DevModeRef merged = Merged(bytes.As<DEVMODEW>());
        EXPECT_EQ(merged.GetCopies(), size >= 88 ? 3 : 1);
        EXPECT_EQ(merged.Get()->dmPaperSize, size >= 166 ? 257 : 256);
        EXPECT_EQ(merged.GetIcmIntent(), size >= 196 ? DMICM_CONTRAST : DMICM_SATURATE);
        EXPECT_EQ(merged.GetModelPart()->advancedLength, 99);
        EXPECT_EQ(FindHalftoneBlock(merged.Get())->adjustment.caContrast, 30);

        // The private part is the same on both sides, so it changes only if the public part spills into it.
        const ByteBuffer privatePart(GetPrivatePart(bytes.As<DEVMODEW>()));
        MergeDevModes(bytes.As<DEVMODEW>(), full.Get(), *printer.model);
        EXPECT_TRUE(ByteBuffer(GetPrivatePart(bytes.As<DEVMODEW>())) == privatePart);
    }
}

TEST_F(DevModeMerge, DamagedDevModesLeaveASoundOne) {
    const DevModeRef sound = printer.MakeDefault();
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    // The total runs from 4 * 18 = 72 bytes, where dmFields begins, to 4 * 375 = 1500, the full
    // size.
    for (int round = 0; round < 200; ++round) {
        // Our own bytes from anywhere to anywhere, so that the tag and the trailer turn up in odd places.
        const u32 total = 4 * (18 + random() % 358);
        const GuardedBuffer bytes(round % 2 ? sound.GetBytes().first(total) : sound.GetBytes().last(total));
        for (int i = 0; i < 20; ++i) bytes.data()[random() % total] = random();
        DEVMODEW* damaged = bytes.As<DEVMODEW>();
        // Both sizes are set after the random bytes and add up to the real length, so the damage
        // lies in how the bytes are divided and in what they say. Every third round may even state
        // a public size below 72.
        damaged->dmSize = std::min<u32>(total, round % 3 ? sizeof(DEVMODEW) : random() % 300);
        damaged->dmDriverExtra = total - damaged->dmSize;

        DevModeRef merged = Merged(damaged);
        merged.CopySettings(DevModeRef(damaged));
        MergeDevModes(damaged, sound.Get(), *printer.model);
        // 1500 is 220 public bytes, 164 of halftone block, 1108 of model data and 8 of trailer.
        ASSERT_EQ(merged.GetTotalSize(), 1500);
        ASSERT_EQ(FindModelPartData(merged.Get()).size(), 1108);
        ASSERT_LE(merged.GetModelPart()->dataSize, 1108);
        ASSERT_LE(FindHalftoneBlock(merged.Get())->size, 164);
    }
}

}  // namespace
