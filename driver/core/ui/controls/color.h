// Colours and pens for the controls that draw themselves.
#pragma once

#include "core/library/handles.h"

// A colour made from a specification: an RGB value, a system colour or one of the two blends below.
class UColor {
public:
    static constexpr u32 kBlack = RGB(0, 0, 0);
    static constexpr u32 kWhite = RGB(255, 255, 255);
    static constexpr u32 kHotFace = 0xEE000001;    // The button face with a tinge of the highlight colour.
    static constexpr u32 kLightFace = 0xEE000002;  // Between the button face and its light edge.
    static constexpr u32 System(u16 index) { return kSystemTag | index; }

    UColor(u32 specification);
    operator COLORREF() const { return color; }

private:
    static constexpr u32 kTagMask = 0xFF000000;
    static constexpr u32 kSystemTag = 0xCC000000;

    COLORREF color;
};

// The weighted mean of each channel, rounded down.
COLORREF BlendColors(COLORREF first, COLORREF second, int firstWeight = 1, int secondWeight = 1);

class UPen {
public:
    explicit UPen(UColor color, int width = 1, int style = PS_SOLID) : pen(CreatePen(style, width, color)) {}
    HPEN Get() const { return pen.Get(); }

private:
    UniquePen pen;
};
