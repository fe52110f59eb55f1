// The inks of a colour printer, and the colours that their overprints give.
#pragma once

#include <array>

#include "core/library/array.h"

class PrinterModel;
class SettingsKey;

enum class SpotColorMode : u32 { kSpot = 1, kCmy, kCmyk, kSpectrum };

// The colour of two inks printed over each other.
COLORREF SubtractiveBlend(COLORREF a, COLORREF b);

// The layout of "Settings:Spot Color".
struct SpotColorSettings {
    static constexpr u32 kMaxInks = 4;
    struct Ink {
        static constexpr u32 kInUse = 0x01;

        u32 flags;
        COLORREF color;
        u32 reserved[2];
    };

    SpotColorMode mode;
    u32 lastInk;
    std::array<Ink, kMaxInks> inks;
    u32 inkCount;  // That the model offers.

    void InitFromModel(const PrinterModel& model);
    // Reads the stored value, if any, over the record.
    void Load(const SettingsKey& store);
    void SetMode(SpotColorMode newMode, bool force = false);

    u32 GetInkCount() const { return inkCount; }
    bool IsInkEnabled(u32 ink) const { return ink < kMaxInks && (inks[ink].flags & Ink::kInUse); }
    // Sixteen colours. Bit 3 of the index stands for the first ink, bit 0 for the last.
    DWordArray GetPalette() const;
};
static_assert(sizeof(SpotColorSettings) == 76 && offsetof(SpotColorSettings, inkCount) == 72);
