/*
 * Connects the driver's pattern dithering with the halftone dialogs of the Windows library
 * htui.dll. UsesSystemHalftone tells callers when the system's halftoning is in charge, and
 * ImitateHalftone translates its settings for the driver's own engine. The two Run functions load
 * the library for one call, let the dialog edit local copies and store them only if it was
 * confirmed. If the library, the function or the halftone block is missing, they return without a
 * change.
 */
#include "core/ui/pages/halftone.h"

#include <cmath>

#include "core/library/platform.h"
#include "core/model/printer_model.h"

namespace {

// Both answer a number below 1 when they were cancelled or failed.
using ColorDialog = LONG WINAPI(const wchar_t* title, HGLOBAL sample, const wchar_t* sampleTitle,
                                COLORADJUSTMENT* adjustment, BOOL monochrome, BOOL mayUpdate);
using SetupDialog = LONG WINAPI(const wchar_t* deviceName, DEVHTADJDATA* data);
using UniqueGlobal = UniqueResource<HGLOBAL, GlobalFree>;

// The full path in the system directory keeps a library of the same name elsewhere from being
// loaded.
UniqueModule LoadHalftoneLibrary() { return UniqueModule(LoadLibraryW(GetSystemFilePath("htui.dll").GetWide())); }

UniqueGlobal MakePackedDib(Bytes file) {
    if (file.size() <= sizeof(BITMAPFILEHEADER)) return {};
    // A packed DIB is a bitmap file without its file header: the info header, colours and pixels
    // in one block. A file too short for that gives no memory, and the dialog then runs without a
    // sample.
    const Bytes dib = file.subspan(sizeof(BITMAPFILEHEADER));
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, dib.size()));
    void* data = memory ? GlobalLock(memory.Get()) : nullptr;
    if (!data) return {};
    MemCopy(data, dib.data(), dib.size());
    GlobalUnlock(memory.Get());
    return memory;
}

// The system numbers its cell sizes in pairs: 2, 4, 6, 8 and so on. The last two are its own choice.
i16 ToPattern(u32 patternSize) {
    constexpr u32 kLargestPattern = 3;
    constexpr u32 kAutomaticPair = 8;
    constexpr i16 kAutomaticPattern = 2;
    // Both numbers of a pair give one pattern: 6 and 7 give 3, which is 8 x 8. Larger cells such
    // as 10 are held at 3 too, while 16 and 17, the automatic choice, give 2.
    const u32 pair = patternSize / 2;
    return pair == kAutomaticPair ? kAutomaticPattern : static_cast<i16>(std::min(pair, kLargestPattern));
}

i16 ToColorOffset(u16 gamma, bool negative) {
    constexpr double kUnity = 10000;
    // A gamma of 10000 stands for 1.0 and gives 0. With 20000 the logarithm is 0.301, so the
    // offset is -30, or 30 for a negative. The lower bound of 1 avoids the logarithm of zero.
    const int percent = static_cast<int>(100 * std::log10(std::max<u16>(gamma, 1) / kUnity));
    return static_cast<i16>(negative ? percent : -percent);
}

}  // namespace

bool UsesSystemHalftone(const DitherSettings& dither) {
    // The system's halftoning takes over just one method, and only on NT; callers keep their own
    // dialogs for the rest.
    return IsNtPlatform() && dither.method == DitherMethod::kPattern;
}

DitherParameters ImitateHalftone(DitherParameters parameters, const HalftoneBlock& block) {
    const bool negative = parameters.flags & DitherParameters::kInvert;
    parameters.pattern = ToPattern(block.info.HTPatternSize);
    parameters.redOffset = ToColorOffset(block.adjustment.caRedGamma, negative);
    parameters.greenOffset = ToColorOffset(block.adjustment.caGreenGamma, negative);
    parameters.blueOffset = ToColorOffset(block.adjustment.caBlueGamma, negative);
    return parameters;
}

void RunHalftoneColorDialog(const PrinterModel& model, const DevModeRef& devMode, Bytes sampleFile) {
    HalftoneBlock* block = FindHalftoneBlock(devMode.Get());
    ModelDevModePart* part = devMode.GetModelPart();
    const UniqueModule library = LoadHalftoneLibrary();
    auto* const dialog = GetFunction<ColorDialog>(library.Get(), "HTUI_ColorAdjustmentW");
    if (!block || !part || !dialog) return;

    DitherSettings& dither = part->dither;
    COLORADJUSTMENT adjustment = block->adjustment;
    // Brightness, contrast and the negative flag exist in both structures. The dither settings
    // hold the valid ones, so they are copied in before the dialog and back out after it; the
    // gammas and other fields live in the block alone.
    adjustment.caBrightness = dither.brightness;
    adjustment.caContrast = dither.contrast;
    // Cleared first, so that a flag left in the block cannot outlast the driver's own setting.
    adjustment.caFlags &= ~CA_NEGATIVE;
    if (dither.flags & DitherParameters::kInvert) adjustment.caFlags |= CA_NEGATIVE;

    const UniqueGlobal sample = MakePackedDib(sampleFile);
    const LONG result = dialog(model.GetPrinterName().GetWide(), sample.Get(), sample ? L"Sample" : nullptr,
                               &adjustment, devMode.GetColor() != DMCOLOR_COLOR, TRUE);
    // Returning here leaves both the block and the dither settings as they were.
    if (result < 1) return;
    block->adjustment = adjustment;
    dither.brightness = adjustment.caBrightness;
    dither.contrast = adjustment.caContrast;
    dither.SetFlag(DitherParameters::kInvert, adjustment.caFlags & CA_NEGATIVE);
}

void RunHalftoneSetupDialog(const PrinterModel& model, const DevModeRef& devMode) {
    HalftoneBlock* block = FindHalftoneBlock(devMode.Get());
    const UniqueModule library = LoadHalftoneLibrary();
    auto* const dialog = GetFunction<SetupDialog>(library.Get(), "HTUI_DeviceColorAdjustmentW");
    if (!block || !dialog) return;

    // The dialog takes writable pointers, so it gets copies of both the template and the current
    // settings.
    DEVHTINFO defaults = kHalftoneTemplate;
    DEVHTINFO adjusted = block->info;
    ValidateColorInfo(&adjusted.ColorInfo);
    DEVHTADJDATA data{.DeviceFlags = devMode.GetColor() == DMCOLOR_COLOR ? DEVHTADJDATA::kColorDevice : 0,
                      .DeviceXDPI = model.GetXResolution(),
                      .DeviceYDPI = model.GetYResolution(),
                      .pDefHTInfo = &defaults,
                      .pAdjHTInfo = &adjusted};
    // Only the adjusted copy is taken over, and only after a confirmed dialog.
    if (dialog(model.GetPrinterName().GetWide(), &data) >= 1) block->info = adjusted;
}
