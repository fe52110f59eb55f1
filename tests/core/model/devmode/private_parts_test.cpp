/*
 * Tests the two blocks behind the public fields of a DEVMODE: the halftone block and the model
 * part, which is located from the trailer at the very end. The fixture keeps two defaults of one
 * printer as source and target, changes sizes, versions or marks directly in their bytes, and then
 * merges or validates. Size words in the data are claims that must be held against the room that
 * is really there. The two free tests at the end cover how halftone defaults are derived and
 * checked.
 */
#include "core/model/devmode/halftone_block.h"
#include "support/test_devmode.h"

namespace {

class PrivateParts : public testing::Test {
protected:
    // Takes the last bytes as they are, without the checks of FindDevModeTrailer, so that a test
    // can spoil a trailer and still reach it.
    static DevModeTrailer& TrailerOf(DEVMODEW* devMode) {
        return *reinterpret_cast<DevModeTrailer*>(GetDevModeBytes(devMode).last(sizeof(DevModeTrailer)).data());
    }
    // The two merges are independent: one part may be refused while the other is taken.
    void MergeParts() {
        MergeHalftoneBlock(target, source);
        MergeModelDevModePart(GetPrivatePart(target), GetPrivatePart(source));
    }

    // Members are initialised in the order of declaration: the printer fills the buffers, and the
    // pointers and references below lead into them.
    const ModelPrinter printer;
    const GuardedBuffer sourceBytes{printer.MakeDefault().GetBytes()};
    const GuardedBuffer targetBytes{printer.MakeDefault().GetBytes()};
    DEVMODEW* const source = sourceBytes.As<DEVMODEW>();
    DEVMODEW* const target = targetBytes.As<DEVMODEW>();
    // Bound once while the trailer is intact, so these stay usable after a test has changed it.
    ModelDevModePart& sourcePart = *FindModelDevModePart(source);
    ModelDevModePart& targetPart = *FindModelDevModePart(target);
};

TEST_F(PrivateParts, TheTrailerLocatesTheModelPart) {
    // Below 1024 the size leaves out the user commands.
    const std::pair<u16, size_t> kDataSizes[] = {{1116, 1108}, {100, 1116}, {1280, 1272},
                                                 {1281, 0},    {300, 0},    {1024, 0}};
    // The trailer's 8 bytes are taken off: 1116 gives 1108. A stated 100 becomes 100 + 1024 - 8 =
    // 1116. 1280 is the whole private part and still fits, while 1281 does not, nor does 300,
    // which stands for 1324. 1024 itself is not extended and has no room for more than commands.
    for (const auto& [stated, found] : kDataSizes) {
        TrailerOf(source).partSize = stated;
        EXPECT_EQ(FindModelPartData(source).size(), found) << stated;
    }
    // 1040 - 8 leaves 1032 bytes, the user commands and 8 more, too few for a model part.
    TrailerOf(source).partSize = 1040;
    EXPECT_EQ(FindModelDevModePart(source), nullptr);

    EXPECT_NE(FindDevModeTrailer(target), nullptr);
    // The trailer's bytes are untouched; the driver version in the public header is enough to
    // disown it.
    target->dmDriverVersion = 0;
    EXPECT_EQ(FindDevModeTrailer(target), nullptr);
}

TEST_F(PrivateParts, OnlyPartsOfOneKindAreMerged) {
    sourcePart.advancedLength = 99;
    FindHalftoneBlock(source)->adjustment.caContrast = 30;
    // The halftone block must be refused too, or its contrast would change the target in the
    // comparisons below.
    FindHalftoneBlock(source)->version = 2;
    const ByteBuffer before(targetBytes);
    // Puts the field one off for a single merge. The scoped value restores it afterwards, so each
    // call tests one difference alone.
    const auto expectRefused = [&](auto& field) {
        const ScopedValue<std::remove_reference_t<decltype(field)>> other(field, field - 1);
        MergeParts();
        EXPECT_TRUE(ByteBuffer(targetBytes) == before);
    };
    expectRefused(sourcePart.version);
    expectRefused(TrailerOf(source).modelCode[2]);
    expectRefused(TrailerOf(source).signature[0]);

    FindHalftoneBlock(source)->version = 1;
    MergeParts();
    EXPECT_EQ(ToHex(targetBytes), ToHex(sourceBytes));
}

TEST_F(PrivateParts, AShorterPartGivesOnlyWhatItHas) {
    // The source now ends just before dither, so advancedLength still counts and the brightness
    // set below does not.
    sourcePart.dataSize = offsetof(ModelDevModePart, dither);
    sourcePart.advancedLength = 99;
    sourcePart.dither.brightness = 50;
    MergeParts();
    EXPECT_EQ(targetPart.advancedLength, 99);
    EXPECT_EQ(targetPart.dither.brightness, 0);
}

TEST_F(PrivateParts, SizeWordsNeverReachBeyondTheRealParts) {
    sourcePart.dataSize = targetPart.dataSize = 0xFFFF;
    FindHalftoneBlock(source)->size = FindHalftoneBlock(target)->size = 0xFFFF;
    EXPECT_TRUE(DevModeRef(target).Matches(DevModeRef(source)));

    // A halftone block that ran on would carry this into the target.
    sourcePart.userCommands[0][0] = 'X';
    MergeHalftoneBlock(target, source);
    EXPECT_EQ(targetPart.userCommands[0][0], 0);
    // The merge also replaces the target's false size by the real one.
    EXPECT_EQ(FindHalftoneBlock(target)->size, 164);

    MergeParts();
    EXPECT_EQ(targetPart.dataSize, 1108);
}

TEST_F(PrivateParts, AFullUserCommandEndsWithItsSlot) {
    // 300 characters are cut to the 256 of a slot, which leaves no room for a terminator. Reading
    // must stop at the end of the slot, or "next" from the following one would be appended.
    const std::string full(300, 'x');
    for (ModelDevModePart* part : {&sourcePart, &targetPart}) part->SetUserCommand(full.c_str(), 0);
    sourcePart.SetUserCommand("next", 1);
    EXPECT_EQ(sourcePart.GetUserCommand(0).GetLength(), 256);
    // An empty command must clear its whole slot, and index 4 lies behind the last one and is
    // ignored; otherwise the two buffers would differ.
    sourcePart.SetUserCommand("", 1);
    sourcePart.SetUserCommand("nowhere", 4);
    EXPECT_EQ(ToHex(sourceBytes), ToHex(targetBytes));
}

TEST_F(PrivateParts, ThePresetCrcYieldsToALongCommand) {
    sourcePart.SetUserCommand(std::string(251, 'x').c_str(), 3);
    DevModeRef(source).SetPresetNameCrc("Wide");
    EXPECT_EQ(sourcePart.GetPresetNameCrc(), 0);

    // One character less than above and the CRC finds its place, without touching the command.
    sourcePart.SetUserCommand(std::string(250, 'x').c_str(), 3);
    DevModeRef(source).SetPresetNameCrc("Wide");
    // The CRC is taken over the name as 16-bit characters without a terminator; these bytes are
    // "Wide".
    EXPECT_EQ(sourcePart.GetPresetNameCrc(), CRC32(HexBytes("5700 6900 6400 6500")));
    EXPECT_EQ(sourcePart.GetUserCommand(3).GetLength(), 250);
}

TEST_F(PrivateParts, ValidationKeepsWhatTheModelCanDo) {
    sourcePart.flags = 0xFFFF;
    sourcePart.dither = {{static_cast<DitherMethod>(9), -150, 150, 0, 101, -101, 3, 7, -1, 500, 0xFFFF}};
    sourcePart.Validate(*printer.model);
    EXPECT_EQ(sourcePart.flags, 0xFFFF);
    // Read as words: method 9 becomes 5, -150 and 150 become -100 and 100, 101 and -101 likewise,
    // 3 and 7 become 2, and -1 becomes 0. 500 and 0xFFFF pass unchanged.
    EXPECT_EQ(ToHex(AsBytes(sourcePart.dither)), "05009CFF6400000064009CFF020002000000F401FFFF0000");

    sourcePart.Validate(*ModelPrinter(kDesktopModel).model);
    // The desktop model loses bits 1 and 2, together 6. Bits without a known model limit are kept.
    EXPECT_EQ(sourcePart.flags, 0xFFF9);
}

TEST(Halftone, ThePatternFollowsTheSmallerResolution) {
    // DMRES_HIGH is a negative code and not a resolution, so the Y value of 400 counts alone in
    // the last row.
    const struct {
        short x, y;
        u32 dpi, patternSize;
    } kCases[] = {{600, 300, 300, 5}, {2400, 2400, 2400, 15}, {150, 150, 150, 3}, {DMRES_HIGH, 400, 400, 7}};
    for (const auto& test : kCases) {
        DEVMODEW devMode = {};
        devMode.dmSize = sizeof devMode;
        devMode.dmPrintQuality = test.x;
        devMode.dmYResolution = test.y;
        DEVHTINFO info;
        SetHalftoneDefaults(&info, &devMode);
        EXPECT_EQ(info.DevPelsDPI, test.dpi);
        EXPECT_EQ(info.HTPatternSize, test.patternSize) << test.dpi;
    }
}

TEST(Halftone, AGammaOutOfRangeResetsAllColours) {
    COLORINFO info = kHalftoneTemplate.ColorInfo;
    info.Red.x = 1;
    ValidateColorInfo(&info);
    EXPECT_EQ(info.Red.x, 1);
    // One gamma out of range replaces the whole structure, including the red value that the first
    // call left alone.
    info.BlueGamma = 10001;
    ValidateColorInfo(&info);
    EXPECT_EQ(ToHex(AsBytes(info)), ToHex(AsBytes(kHalftoneTemplate.ColorInfo)));
}

}  // namespace
