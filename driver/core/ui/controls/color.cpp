#include "core/ui/controls/color.h"

UColor::UColor(u32 specification) : color(specification) {
    if ((specification & kTagMask) == kSystemTag) {
        color = GetSysColor(LOWORD(specification));
    } else if (specification == kHotFace) {
        color = BlendColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_HIGHLIGHT), 3, 1);
    } else if (specification == kLightFace) {
        color = BlendColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_3DHIGHLIGHT), 1, 4);
    }
}

COLORREF BlendColors(COLORREF first, COLORREF second, int firstWeight, int secondWeight) {
    const auto mean = [&](int a, int b) { return (a * firstWeight + b * secondWeight) / (firstWeight + secondWeight); };
    return RGB(mean(GetRValue(first), GetRValue(second)), mean(GetGValue(first), GetGValue(second)),
               mean(GetBValue(first), GetBValue(second)));
}
