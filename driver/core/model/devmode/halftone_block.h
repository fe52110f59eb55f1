// The first private block of a DEVMODE: the settings of the Windows halftone engine.
#pragma once

#include "core/model/devmode/devmode_layout.h"

// The records of the Windows halftone interface. Colour values are in units of 0.0001.
struct CIECHROMA {
    i32 x, y, Y;
};

struct COLORINFO {
    CIECHROMA Red, Green, Blue, Cyan, Magenta, Yellow, AlignmentWhite;
    i32 RedGamma, GreenGamma, BlueGamma;
    i32 MagentaInCyanDye, YellowInCyanDye;
    i32 CyanInMagentaDye, YellowInMagentaDye;
    i32 CyanInYellowDye, MagentaInYellowDye;
};

struct DEVHTINFO {
    u32 HTFlags;
    u32 HTPatternSize;
    u32 DevPelsDPI;
    COLORINFO ColorInfo;
};
static_assert(sizeof(DEVHTINFO) == 132);

struct HalftoneBlock {
    u16 size;
    u16 version;
    char tag[4];
    DEVHTINFO info;
    COLORADJUSTMENT adjustment;
};
static_assert(sizeof(HalftoneBlock) == 164 && offsetof(HalftoneBlock, adjustment) == 140);

// Also the default set of the system's halftone dialog.
extern const DEVHTINFO kHalftoneTemplate;

// Null unless the DEVMODE holds a whole block.
HalftoneBlock* FindHalftoneBlock(DEVMODEW* devMode);
// Writes the default block for the DEVMODE's resolution. False when the private part has no room for it.
bool WriteHalftoneBlock(DEVMODEW* devMode);
void SetHalftoneDefaults(DEVHTINFO* info, const DEVMODEW* devMode);
// Does nothing unless both have a block of the same version.
void MergeHalftoneBlock(DEVMODEW* destination, const DEVMODEW* source);
// Resets all values when a gamma is out of range.
void ValidateColorInfo(COLORINFO* info);
