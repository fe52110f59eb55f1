// A DEVMODE is the public part, the halftone block and the model part, one after the other. These helpers bound every
// access by the sizes that a DEVMODE states, for applications hand in short, older and foreign ones.
#pragma once

#include "core/library/memory.h"

static_assert(sizeof(DEVMODEW) == 220 && sizeof(DEVMODEA) == 156);

// The device name, the versions and the two sizes: the least that a DEVMODE holds.
template <typename DevMode>
constexpr u32 kDevModeHeaderSize = offsetof(DevMode, dmFields);

// The ANSI form of Windows 9x ends before the panning fields.
constexpr u16 kAnsiPublicSize = offsetof(DEVMODEA, dmPanningWidth);

// The public part counts paper sizes in tenths of a millimetre.
constexpr i32 kMicrometresPerPaperUnit = 100;
constexpr short ToPaperField(i32 units) { return static_cast<short>(std::clamp<i32>(units, INT16_MIN, INT16_MAX)); }

// The only dmScale that the driver offers.
constexpr short kFullScale = 100;

// The dmSize + dmDriverExtra bytes; none for null, or for a dmSize that does not cover the header.
template <typename DevMode>
auto GetDevModeBytes(DevMode* devMode) {
    using Byte = std::conditional_t<std::is_const_v<DevMode>, const u8, u8>;
    if (!devMode || devMode->dmSize < kDevModeHeaderSize<DevMode>) return std::span<Byte>();
    return std::span(reinterpret_cast<Byte*>(devMode), devMode->dmSize + devMode->dmDriverExtra);
}

// The dmDriverExtra bytes behind the public part.
template <typename DevMode>
auto GetPrivatePart(DevMode* devMode) {
    const auto bytes = GetDevModeBytes(devMode);
    return bytes.empty() ? bytes : bytes.subspan(devMode->dmSize);
}

// The DEVMODEW or DEVMODEA at the start of bytes from outside; null unless they hold all that it claims to be.
template <typename DevMode>
[[nodiscard]] const DevMode* AsWholeDevMode(Bytes bytes) {
    if (bytes.size() < kDevModeHeaderSize<DevMode>) return nullptr;
    if (reinterpret_cast<uintptr_t>(bytes.data()) % alignof(DevMode) != 0) return nullptr;
    const auto* devMode = reinterpret_cast<const DevMode*>(bytes.data());
    const size_t claimed = GetDevModeBytes(devMode).size();
    return claimed != 0 && claimed <= bytes.size() ? devMode : nullptr;
}

// The record at the start of a private part; null unless it lies there whole and aligned.
template <typename Record, typename Byte>
[[nodiscard]] auto* AsPrivateRecord(std::span<Byte> bytes) {
    using Result = std::conditional_t<std::is_const_v<Byte>, const Record, Record>;
    const bool fits =
        bytes.size() >= sizeof(Record) && reinterpret_cast<uintptr_t>(bytes.data()) % alignof(Record) == 0;
    return fits ? reinterpret_cast<Result*>(bytes.data()) : nullptr;
}

// The DM_ bits of the fields that lie wholly inside dmSize; 0 for null.
DWORD GetHeldFields(const DEVMODEW* devMode);
// A full-size copy of the public part. Fields beyond dmSize read as zero, and dmFields does not name them.
DEVMODEW ReadPublicPart(const DEVMODEW* devMode);
// Writes back dmFields and the fields behind it, as far as the destination's dmSize has room for them.
void WritePublicPart(DEVMODEW* destination, const DEVMODEW& values);
// Copies the fields that the DM_ bits name, and leaves dmFields alone. Both are full-size public parts.
void CopyPublicFields(DEVMODEW& destination, const DEVMODEW& source, DWORD fields);
