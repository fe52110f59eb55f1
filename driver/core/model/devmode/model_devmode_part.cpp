/*
 * Locates, compares and merges the model part of a DEVMODE and keeps its values in range. The part
 * is found backwards: the trailer in the last bytes of the private part carries a signature and a
 * size, and that size leads to the start of the data. Parts can differ in length, so comparing and
 * merging work on byte spans limited by the stated and the real sizes, while a typed pointer is
 * given out only for a part that is whole. The last user command slot also holds the checksum of a
 * preset name in its final bytes.
 */
#include "core/model/devmode/model_devmode_part.h"

#include <cstring>

#include "core/library/byte_reader.h"
#include "core/model/printer_model.h"

namespace {

using Part = ModelDevModePart;

constexpr u32 kUserCommandsSize = sizeof(Part::userCommands);
constexpr u32 kDataSizeOffset = offsetof(Part, dataSize);
constexpr u32 kVersionOffset = offsetof(Part, version);
// A part that lacks its size or its version cannot be told from another.
constexpr u32 kSmallestDataSize = offsetof(Part, flags);

constexpr int kCrcSlot = Part::kUserCommandCount - 1;
constexpr int kCrcOffset = Part::kUserCommandSize - sizeof(u32);
constexpr size_t kLongestCommandBesideCrc = 250;

constexpr i32 kDefaultAdvancedLength = 6350;
constexpr i16 kLargestMatrix = 2;
constexpr i16 kLargestPattern = 3;
constexpr i16 kDefaultPattern = 2;
constexpr i16 kLastErrorWeightSet = 1;
constexpr i16 kDefaultScreen = 18;

bool IsSlot(int slot) { return slot >= 0 && slot < Part::kUserCommandCount; }

// A command that fills its slot has no terminator, hence the bounded length. The caller must make
// sure that the part covers the slot.
std::string_view GetCommandText(Bytes part, int slot) {
    const auto* text = reinterpret_cast<const char*>(&part[slot * Part::kUserCommandSize]);
    return {text, strnlen(text, Part::kUserCommandSize)};
}

// Reads as 0 when the part ends before the word.
u16 ReadWord(Bytes part, u32 offset) { return ByteReader(part).ReadAt<u16>(offset).value_or(0); }

const DevModeTrailer* FindTrailer(Bytes privatePart) {
    if (privatePart.size() < sizeof(DevModeTrailer)) return nullptr;
    const auto* trailer = reinterpret_cast<const DevModeTrailer*>(privatePart.last(sizeof(DevModeTrailer)).data());
    const bool isOurs = std::ranges::equal(trailer->signature, DevModeTrailer::kSignature);
    // A stated size larger than the private part would make the data start in front of it.
    return isOurs && trailer->partSize <= privatePart.size() ? trailer : nullptr;
}

template <typename Byte>
std::span<Byte> FindPartData(std::span<Byte> privatePart) {
    const DevModeTrailer* trailer = FindTrailer(privatePart);
    if (!trailer) return {};
    // Older parts state their size without the user commands.
    const u32 size = trailer->partSize + (trailer->partSize < kUserCommandsSize ? kUserCommandsSize : 0);
    // Checked again because adding the user commands may have pushed the size past the private
    // part. The lower limit guarantees that dataSize and version can be read.
    if (size > privatePart.size() || size < kSmallestDataSize + sizeof(DevModeTrailer)) return {};
    // Counting from the end makes the length of the blocks in front irrelevant. The trailer is
    // left out, so a merge into this span cannot overwrite it.
    return privatePart.last(size).first(size - sizeof(DevModeTrailer));
}

}  // namespace

void DitherSettings::SetDefaults() {
    *this = {};
    method = DitherMethod::kPattern;
    matrix = kLargestMatrix;
    pattern = kDefaultPattern;
    screen = kDefaultScreen;
    flags = kAllowAdvancedOption;
}

// Most values move to the nearest limit, but a bad pattern falls back to the default: -1 becomes
// 2, not 0.
void DitherSettings::Validate() {
    ClampValue(&method, DitherMethod::kThreshold, DitherMethod::kDiffusionAlias);
    for (i16* adjustment : {&brightness, &contrast, &redOffset, &greenOffset, &blueOffset}) {
        ClampValue(adjustment, -kMaxAdjustment, kMaxAdjustment);
    }
    ClampValue(&matrix, 0, kLargestMatrix);
    ClampValue(&weightSet, 0, kLastErrorWeightSet);
    if (pattern < 0 || pattern > kLargestPattern) pattern = kDefaultPattern;
}

// For example, 600 dpi gives 3, 300 gives 2 and 150 gives 1.
i16 GetDefaultPatternSelector(int dpi) {
    constexpr int kFineDpi = 400;
    constexpr int kMediumDpi = 180;
    return dpi >= kFineDpi ? 3 : dpi >= kMediumDpi ? 2 : 1;
}

// Leaves dataSize and version untouched.
void ModelDevModePart::SetDefaults(const PrinterModel& model) {
    MemFill(userCommands, 0, sizeof userCommands);
    flags = 0;
    reserved = 0;
    advancedLength = kDefaultAdvancedLength;
    dither.SetDefaults();
    // Must follow dither.SetDefaults(), which would otherwise put the fixed pattern back.
    dither.pattern = GetDefaultPatternSelector(model.GetXResolution());
}

// Only takes away what the model cannot do; it switches no flag on.
void ModelDevModePart::Validate(const PrinterModel& model) {
    if (!model.CanMirror()) SetFlag(kMirror, false);
    if (!model.CanInvert()) SetFlag(kInverse, false);
    dither.Validate();
}

OString ModelDevModePart::GetUserCommand(int slot) const {
    return IsSlot(slot) ? OString::FromField(userCommands[slot]) : OString();
}

void ModelDevModePart::SetUserCommand(const char* text, int slot) {
    if (!text || !IsSlot(slot)) return;
    const size_t length = strnlen(text, kUserCommandSize);
    MemMove(userCommands[slot], text, length);
    // Wipes the rest of the slot so that no earlier text remains. In the last slot this also
    // erases the preset checksum, so SetPresetNameCrc has to come after the command is set.
    MemFill(userCommands[slot] + length, 0, kUserCommandSize - length);
}

u32 ModelDevModePart::GetPresetNameCrc() const {
    u32 crc = 0;
    // Copied bytewise, as the position inside a character array promises no alignment.
    MemCopy(&crc, &userCommands[kCrcSlot][kCrcOffset], sizeof crc);
    return crc;
}

void ModelDevModePart::SetPresetNameCrc(u32 crc) {
    // A command of more than 250 characters takes precedence, and the checksum is then not stored.
    if (GetCommandText(AsBytes(*this), kCrcSlot).size() > kLongestCommandBesideCrc) return;
    MemCopy(&userCommands[kCrcSlot][kCrcOffset], &crc, sizeof crc);
}

bool ModelDevModePart::Equals(Bytes a, Bytes b) {
    if (a.size() < kSmallestDataSize || b.size() < kSmallestDataSize) return false;
    // Comparing text up to its terminator ignores the bytes behind it, so a checksum stored after
    // a shorter command makes no difference.
    for (int slot = 0; slot < kUserCommandCount; ++slot) {
        if (GetCommandText(a, slot) != GetCommandText(b, slot)) return false;
    }
    const u16 statedSize = ReadWord(a, kDataSizeOffset);
    if (statedSize != ReadWord(b, kDataSizeOffset)) return false;

    // A stated size may exceed the bytes at hand, so the comparison stops at whichever ends first.
    const size_t end = std::min<size_t>({statedSize, a.size(), b.size()});
    // When the stated size ends at or before the version there is nothing more to compare, and the
    // parts count as equal.
    return end <= kVersionOffset || MemCompare(&a[kVersionOffset], &b[kVersionOffset], end - kVersionOffset) == 0;
}

const DevModeTrailer* FindDevModeTrailer(const DEVMODEW* devMode) {
    const DevModeTrailer* trailer = FindTrailer(GetPrivatePart(devMode));
    return trailer && devMode->dmSpecVersion != 0 && devMode->dmDriverVersion != 0 ? trailer : nullptr;
}

MutableBytes FindModelPartData(DEVMODEW* devMode) {
    return FindDevModeTrailer(devMode) ? FindPartData(GetPrivatePart(devMode)) : MutableBytes();
}

// Null for a shorter part, although FindModelPartData still returns its bytes.
ModelDevModePart* FindModelDevModePart(DEVMODEW* devMode) {
    return AsPrivateRecord<ModelDevModePart>(FindModelPartData(devMode));
}

void MergeModelDevModePart(MutableBytes destination, Bytes source) {
    const MutableBytes target = FindPartData(destination);
    const Bytes offered = FindPartData(source);
    if (target.empty() || offered.empty()) return;
    // Both trailers exist here, because FindPartData returns nothing without one. Settings pass
    // only between equal model codes and versions.
    if (!std::ranges::equal(FindTrailer(destination)->modelCode, FindTrailer(source)->modelCode)) return;
    if (ReadWord(target, kVersionOffset) != ReadWord(offered, kVersionOffset)) return;

    const size_t count = std::min<size_t>(
        {ReadWord(target, kDataSizeOffset), ReadWord(offered, kDataSizeOffset), target.size(), offered.size()});
    MemMove(target.data(), offered.data(), count);

    // The copied bytes include the source's dataSize, which may be more than the target can hold,
    // so it is cut to the target's length.
    const auto dataSize = static_cast<u16>(std::min<size_t>(ReadWord(target, kDataSizeOffset), target.size()));
    MemCopy(&target[kDataSizeOffset], &dataSize, sizeof dataSize);
}
