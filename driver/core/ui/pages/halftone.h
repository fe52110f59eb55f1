// On Windows NT the halftone method is the system's: its settings lie in the DEVMODE's halftone block, and its dialogs
// in htui.dll. Without the block, the library or its function, a dialog counts as cancelled.
#pragma once

#include "core/model/devmode/devmode_ref.h"
#include "core/model/devmode/halftone_block.h"

struct DEVHTADJDATA {
    static constexpr u32 kColorDevice = 1;

    u32 DeviceFlags;
    u32 DeviceXDPI;
    u32 DeviceYDPI;
    DEVHTINFO* pDefHTInfo;
    DEVHTINFO* pAdjHTInfo;
};

bool UsesSystemHalftone(const DitherSettings& dither);
// The parameters with which the driver's own engine comes closest to the system's.
DitherParameters ImitateHalftone(DitherParameters parameters, const HalftoneBlock& block);

// `sampleFile` is a .bmp file, or empty. Cancel leaves the DEVMODE as it was.
void RunHalftoneColorDialog(const PrinterModel& model, const DevModeRef& devMode, Bytes sampleFile);
void RunHalftoneSetupDialog(const PrinterModel& model, const DevModeRef& devMode);
