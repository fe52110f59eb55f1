// The two dialogs of the system's halftone library, as message boxes that show what they were given. OK makes one
// fixed change, so that its way back into the settings can be seen.
#include "core/ui/pages/halftone.h"

#define HALFTONE_EXPORT extern "C" __declspec(dllexport)

namespace {

constexpr int kStep = 20;
constexpr u32 kPatternSizes = 8;

template <typename... Arguments>
bool Ask(const wchar_t* title, const wchar_t* format, Arguments... arguments) {
    wchar_t text[1024];
    // wsprintfW stops at 1,024 characters, the size of this buffer, and has no floating-point
    // formats. The arguments pass unchecked, so their types must match the format.
    wsprintfW(text, format, arguments...);
    return MessageBoxW(GetActiveWindow(), text, title, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

const wchar_t* YesOrNo(bool answer) { return answer ? L"yes" : L"no"; }

// Expects a bitmap that begins with its BITMAPINFOHEADER. A null handle or a failed lock gives 0 x
// 0. The size is copied before the unlock, after which the pointer may no longer be valid.
SIZE GetSampleSize(HGLOBAL sample) {
    const auto* header = sample ? static_cast<const BITMAPINFOHEADER*>(GlobalLock(sample)) : nullptr;
    if (!header) return {};
    const SIZE size{header->biWidth, header->biHeight};
    GlobalUnlock(sample);
    return size;
}

}  // namespace

HALFTONE_EXPORT LONG WINAPI HTUI_ColorAdjustmentW(const wchar_t* title, HGLOBAL sample, const wchar_t* sampleTitle,
                                                  COLORADJUSTMENT* adjustment, BOOL monochrome, BOOL mayUpdate) {
    const SIZE size = GetSampleSize(sample);
    const bool accepted =
        Ask(title,
            L"Windows shows its halftone color adjustment here.\n\nPicture: %s, %d x %d\nMonochrome: %s\n"
            L"Brightness: %d\nContrast: %d\nNegative: %s\n\nOK raises the brightness and lowers the contrast.",
            sampleTitle ? sampleTitle : L"none", size.cx, size.cy, YesOrNo(monochrome), adjustment->caBrightness,
            adjustment->caContrast, YesOrNo(adjustment->caFlags & CA_NEGATIVE));
    // Without mayUpdate the box still appears, but OK then changes nothing and the answer is 0, as
    // for Cancel.
    if (!accepted || !mayUpdate) return 0;
    // Both steps stop at the limits: a brightness of 90 becomes 100 instead of 110, and a contrast
    // of -90 becomes -100.
    adjustment->caBrightness = static_cast<SHORT>(std::min<int>(adjustment->caBrightness + kStep, COLOR_ADJ_MAX));
    adjustment->caContrast = static_cast<SHORT>(std::max<int>(adjustment->caContrast - kStep, COLOR_ADJ_MIN));
    return 1;
}

HALFTONE_EXPORT LONG WINAPI HTUI_DeviceColorAdjustmentW(const wchar_t* deviceName, DEVHTADJDATA* data) {
    // A reference into the caller's structure, so the assignment below is what hands the new
    // pattern back. The default information is only shown.
    u32& patternSize = data->pAdjHTInfo->HTPatternSize;
    const bool accepted =
        Ask(deviceName,
            L"Windows shows its halftone setup here.\n\nColor device: %s\nResolution: %u x %u dpi\n"
            L"Pattern: %u (standard %u)\nRed gamma: %d\n\nOK takes the next pattern.",
            YesOrNo(data->DeviceFlags & DEVHTADJDATA::kColorDevice), data->DeviceXDPI, data->DeviceYDPI, patternSize,
            data->pDefHTInfo->HTPatternSize, data->pAdjHTInfo->ColorInfo.RedGamma);
    // Steps of two keep the place within a pair: 5 leads to 7, and then around to 1.
    if (accepted) patternSize = (patternSize + 2) % kPatternSizes;  // They come in pairs.
    return accepted;
}
