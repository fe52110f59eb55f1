/*
 * Works out which inks a colour printer has and which sixteen colours their overprints give.
 * InitFromModel derives the ink count and the mode from the model's colour flags, and Load may
 * then replace the record with the stored one. SetMode keeps the flags and colours of the inks in
 * step with the mode and the ink count, and GetPalette mixes the enabled inks.
 */
#include "core/model/spot_colors.h"

#include "core/model/database/flag_words.h"
#include "core/model/printer_model.h"
#include "core/settings/settings_key.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kProcessInks[] = {kYellow, RGB(0, 255, 255), RGB(255, 0, 255), kBlack};
// A printer with fewer than four inks has the last of these.
constexpr COLORREF kSpotInks[] = {kYellow, RGB(0, 0, 255), RGB(255, 0, 0), kBlack};

// Tests the larger sets first, so a model with several flags gets its highest count. One ink is
// the answer when no flag matches.
u32 CountInks(const PrinterModel& model) {
    using namespace ColorFlag;
    if (model.SupportsColor(kSpot4 | kCmyk | kAnySpectrum)) return 4;
    if (model.SupportsColor(kSpot3 | kCmy)) return 3;
    return model.SupportsColor(kSpot2) ? 2 : 1;
}

u8 BlendChannel(u8 a, u8 b) { return static_cast<u8>(std::max(a + b - 255, 0)); }

}  // namespace

// Each channel loses what either ink absorbs, down to zero: yellow (255, 255, 0) over cyan (0,
// 255, 255) gives green (0, 255, 0). White changes nothing.
COLORREF SubtractiveBlend(COLORREF a, COLORREF b) {
    return RGB(BlendChannel(GetRValue(a), GetRValue(b)), BlendChannel(GetGValue(a), GetGValue(b)),
               BlendChannel(GetBValue(a), GetBValue(b)));
}

void SpotColorSettings::InitFromModel(const PrinterModel& model) {
    *this = {};
    // Must be set before the first SetMode, which derives the flags and spot colours from it.
    inkCount = CountInks(model);
    SetMode(SpotColorMode::kCmy, true);
    if (!model.SupportsColor(ColorFlag::kAnySpot)) SetMode(SpotColorMode::kSpot);
    if (model.SupportsColor(ColorFlag::kAnySpectrum)) SetMode(SpotColorMode::kSpectrum);
}

// The record is read as raw bytes, so a change to its layout would misread values already stored.
void SpotColorSettings::Load(const SettingsKey& store) { store.GetBinary("Settings:Spot Color", this, sizeof *this); }

void SpotColorSettings::SetMode(SpotColorMode newMode, bool force) {
    if (newMode == mode && !force) return;
    mode = newMode;
    for (u32 i = 0; i < kMaxInks; ++i) {
        inks[i].flags = WithFlag(inks[i].flags, Ink::kInUse, i < inkCount);
    }

    std::span<const COLORREF> colors;
    switch (mode) {
        case SpotColorMode::kSpot:
            // Takes inks from the end: two give red and black, three give blue, red and black. A
            // count above four would overrun the table, so the colours then stay as they were.
            if (inkCount <= kMaxInks) colors = std::span(kSpotInks).last(inkCount);
            lastInk = inkCount - 1;
            break;
        case SpotColorMode::kCmy:
        case SpotColorMode::kCmyk:
        case SpotColorMode::kSpectrum:
            colors = kProcessInks;
            lastInk = kMaxInks - 1;
            break;
    }
    for (size_t i = 0; i < colors.size(); ++i) inks[i].color = colors[i];
}

DWordArray SpotColorSettings::GetPalette() const {
    // In kCmy mode the fourth ink never prints, so indexes that differ only in bit 0 give the same
    // colour. With the first two process inks enabled, index 12 (binary 1100) prints yellow and
    // cyan, which gives green.
    const u32 usableInks = mode == SpotColorMode::kCmy ? kMaxInks - 1 : kMaxInks;
    DWordArray palette;
    for (u32 index = 0; index < 1u << kMaxInks; ++index) {
        COLORREF color = kWhite;
        for (u32 ink = 0; ink < usableInks; ++ink) {
            const bool isPrinted = index & (1u << (kMaxInks - 1 - ink));
            if (isPrinted && IsInkEnabled(ink)) color = SubtractiveBlend(color, inks[ink].color);
        }
        palette.Add(color);
    }
    return palette;
}
