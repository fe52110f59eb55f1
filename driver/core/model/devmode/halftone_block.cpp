/*
 * Finds, writes and merges the halftone settings at the start of a DEVMODE's private part. A block
 * is recognised by its tag and may be cut short by the private part, so merging works on
 * zero-filled local copies and writes back only the bytes that the target has. Direct access
 * through a pointer is given only to a block that is whole and aligned. Defaults come from one
 * template, adjusted to the resolution in the public part, which must therefore be filled in
 * first.
 */
#include "core/model/devmode/halftone_block.h"

#include "core/library/byte_reader.h"

namespace {

constexpr u16 kVersion = 1;
constexpr char kTag[4] = {'M', 'D', 'T', 'N'};
constexpr u32 kHeaderSize = offsetof(HalftoneBlock, info);
constexpr u32 kHasBlackDye = 2;
constexpr u16 kUnity = 10000;
// Asks the halftone engine to work the dye colours out itself.
constexpr i32 kDefaultDyes = 0xFFFE;

constexpr COLORADJUSTMENT kNeutralAdjustment = {
    .caSize = sizeof(COLORADJUSTMENT),
    .caFlags = 0,
    .caIlluminantIndex = ILLUMINANT_DEVICE_DEFAULT,
    .caRedGamma = kUnity,
    .caGreenGamma = kUnity,
    .caBlueGamma = kUnity,
    .caReferenceBlack = 0,
    .caReferenceWhite = kUnity,
    .caContrast = 0,
    .caBrightness = 0,
    .caColorfulness = 0,
    .caRedGreenTint = 0,
};

// One of the engine's HT_PATSIZE_ numbers: the finer the printer, the larger the cell.
u32 GetPatternSize(u32 dpi) {
    // Must stay in descending order, as the first step that fits wins: 600 dpi passes over 900 and
    // stops at 400, giving 7. The 0 entry catches every remaining value, so the search cannot run
    // off the end.
    static constexpr struct {
        u32 fromDpi;
        u32 patternSize;
    } kSteps[] = {{2400, 15}, {1800, 13}, {1200, 11}, {900, 9}, {400, 7}, {180, 5}, {0, 3}};
    return std::ranges::find_if(kSteps, [&](const auto& step) { return dpi >= step.fromDpi; })->patternSize;
}

// As much of the block as the private part holds; nothing without the tag.
template <typename Byte>
std::span<Byte> FindBlockBytes(std::span<Byte> privatePart) {
    // Ensures that the tag can be read. The adjustment behind the header and the info may still be
    // missing.
    if (privatePart.size() < kHeaderSize) return {};
    if (MemCompare(&privatePart[offsetof(HalftoneBlock, tag)], kTag, sizeof kTag) != 0) return {};
    return privatePart.first(std::min(privatePart.size(), sizeof(HalftoneBlock)));
}

// Copying avoids any demand on alignment, and whatever a short block lacks stays zero.
HalftoneBlock ReadBlock(Bytes bytes) {
    HalftoneBlock block = {};
    ByteReader(bytes).ReadPartial(block);
    return block;
}

}  // namespace

const DEVHTINFO kHalftoneTemplate = {
    .HTFlags = kHasBlackDye,
    .HTPatternSize = 5,
    .DevPelsDPI = 0,
    .ColorInfo =
        {
            .Red = {6400, 3300, 0},
            .Green = {3000, 6000, 0},
            .Blue = {1500, 600, 0},
            .Cyan = {0, 0, kDefaultDyes},
            .Magenta = {0, 0, 0},
            .Yellow = {0, 0, 0},
            .AlignmentWhite = {3127, 3290, kUnity},
            .RedGamma = kUnity,
            .GreenGamma = kUnity,
            .BlueGamma = kUnity,
            .MagentaInCyanDye = 2720,
            .YellowInCyanDye = 1730,
            .CyanInMagentaDye = 1720,
            .YellowInMagentaDye = 1068,
            .CyanInYellowDye = 320,
            .MagentaInYellowDye = 210,
        },
};

// A tagged block that is cut short passes the first step but is refused by the second.
HalftoneBlock* FindHalftoneBlock(DEVMODEW* devMode) {
    return AsPrivateRecord<HalftoneBlock>(FindBlockBytes(GetPrivatePart(devMode)));
}

// Asks only for room and alignment, not for the tag, since the tag is written here.
bool WriteHalftoneBlock(DEVMODEW* devMode) {
    HalftoneBlock* block = AsPrivateRecord<HalftoneBlock>(GetPrivatePart(devMode));
    if (!block) return false;
    block->size = sizeof(HalftoneBlock);
    block->version = kVersion;
    std::ranges::copy(kTag, block->tag);
    block->adjustment = kNeutralAdjustment;
    SetHalftoneDefaults(&block->info, devMode);
    return true;
}

// The coarser axis decides: 600 by 300 dpi gives 300, and so a pattern size of 5.
void SetHalftoneDefaults(DEVHTINFO* info, const DEVMODEW* devMode) {
    const DEVMODEW values = ReadPublicPart(devMode);
    *info = kHalftoneTemplate;
    // A negative DMRES_ code turns into a huge number, so that a real resolution wins.
    info->DevPelsDPI = std::min<u32>(values.dmPrintQuality, values.dmYResolution);
    info->HTPatternSize = GetPatternSize(info->DevPelsDPI);
}

void MergeHalftoneBlock(DEVMODEW* destination, const DEVMODEW* source) {
    const MutableBytes target = FindBlockBytes(GetPrivatePart(destination));
    const Bytes offered = FindBlockBytes(GetPrivatePart(source));
    if (target.empty() || offered.empty()) return;

    HalftoneBlock block = ReadBlock(target);
    const HalftoneBlock other = ReadBlock(offered);
    if (block.version != other.version) return;

    // Bounded by what both blocks state and what both really hold. If the source states 140 bytes,
    // the header and info are taken and the target keeps its own adjustment.
    MemCopy(&block, &other, std::min<size_t>({block.size, other.size, target.size(), offered.size()}));
    // The copy brought in the source's size, which may exceed the room here, so it is cut to what
    // the target holds.
    block.size = static_cast<u16>(std::min<size_t>(block.size, target.size()));
    // Fits the local block because FindBlockBytes caps the span at sizeof(HalftoneBlock).
    MemCopy(target.data(), &block, target.size());
}

// One gamma above 10000 discards the whole colour set, not just that value; exactly 10000 passes.
void ValidateColorInfo(COLORINFO* info) {
    if (std::max({info->RedGamma, info->GreenGamma, info->BlueGamma}) > kUnity) *info = kHalftoneTemplate.ColorInfo;
}
