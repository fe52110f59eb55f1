#include "core/model/devmode/devmode_layout.h"

namespace {

struct PublicField {
    DWORD bit;
    u32 offset;
    u32 size;

    u32 GetEnd() const { return offset + size; }
};

#define PUBLIC_FIELD(bit, member) \
    PublicField { bit, offsetof(DEVMODEW, member), sizeof(DEVMODEW::member) }

// Everything behind the header, in order and without gaps.
constexpr PublicField kPublicFields[] = {
    PUBLIC_FIELD(0, dmFields),
    PUBLIC_FIELD(DM_ORIENTATION, dmOrientation),
    PUBLIC_FIELD(DM_PAPERSIZE, dmPaperSize),
    PUBLIC_FIELD(DM_PAPERLENGTH, dmPaperLength),
    PUBLIC_FIELD(DM_PAPERWIDTH, dmPaperWidth),
    PUBLIC_FIELD(DM_SCALE, dmScale),
    PUBLIC_FIELD(DM_COPIES, dmCopies),
    PUBLIC_FIELD(DM_DEFAULTSOURCE, dmDefaultSource),
    PUBLIC_FIELD(DM_PRINTQUALITY, dmPrintQuality),
    PUBLIC_FIELD(DM_COLOR, dmColor),
    PUBLIC_FIELD(DM_DUPLEX, dmDuplex),
    PUBLIC_FIELD(DM_YRESOLUTION, dmYResolution),
    PUBLIC_FIELD(DM_TTOPTION, dmTTOption),
    PUBLIC_FIELD(DM_COLLATE, dmCollate),
    PUBLIC_FIELD(DM_FORMNAME, dmFormName),
    PUBLIC_FIELD(DM_LOGPIXELS, dmLogPixels),
    PUBLIC_FIELD(DM_BITSPERPEL, dmBitsPerPel),
    PUBLIC_FIELD(DM_PELSWIDTH, dmPelsWidth),
    PUBLIC_FIELD(DM_PELSHEIGHT, dmPelsHeight),
    PUBLIC_FIELD(DM_DISPLAYFLAGS, dmDisplayFlags),
    PUBLIC_FIELD(DM_DISPLAYFREQUENCY, dmDisplayFrequency),
    PUBLIC_FIELD(DM_ICMMETHOD, dmICMMethod),
    PUBLIC_FIELD(DM_ICMINTENT, dmICMIntent),
    PUBLIC_FIELD(DM_MEDIATYPE, dmMediaType),
    PUBLIC_FIELD(DM_DITHERTYPE, dmDitherType),
    PUBLIC_FIELD(0, dmReserved1),
    PUBLIC_FIELD(0, dmReserved2),
    PUBLIC_FIELD(DM_PANNINGWIDTH, dmPanningWidth),
    PUBLIC_FIELD(DM_PANNINGHEIGHT, dmPanningHeight),
};

#undef PUBLIC_FIELD

constexpr u32 kHeaderSize = kDevModeHeaderSize<DEVMODEW>;

// How much of the public part a DEVMODE has.
struct Extent {
    u32 size = 0;  // Up to the end of the last whole field.
    DWORD held = 0;
    DWORD missing = 0;
};

Extent Measure(const DEVMODEW* devMode) {
    const u32 publicSize = devMode ? devMode->dmSize : 0;
    Extent extent = {.size = publicSize >= kHeaderSize ? kHeaderSize : 0};
    for (const PublicField& field : kPublicFields) {
        if (field.GetEnd() <= publicSize) {
            extent.size = field.GetEnd();
            extent.held |= field.bit;
        } else {
            extent.missing |= field.bit;
        }
    }
    return extent;
}

}  // namespace

DWORD GetHeldFields(const DEVMODEW* devMode) { return Measure(devMode).held; }

DEVMODEW ReadPublicPart(const DEVMODEW* devMode) {
    const Extent extent = Measure(devMode);
    DEVMODEW values = {};
    MemCopy(&values, devMode, extent.size);
    values.dmFields &= ~extent.missing;
    return values;
}

void WritePublicPart(DEVMODEW* destination, const DEVMODEW& values) {
    const Extent extent = Measure(destination);
    if (extent.size <= kHeaderSize) return;
    MemCopy(GetDevModeBytes(destination).data() + kHeaderSize, AsBytes(values).data() + kHeaderSize,
            extent.size - kHeaderSize);
    destination->dmFields &= ~extent.missing;
}

void CopyPublicFields(DEVMODEW& destination, const DEVMODEW& source, DWORD fields) {
    for (const PublicField& field : kPublicFields) {
        if (!(fields & field.bit)) continue;
        MemCopy(&AsMutableBytes(destination)[field.offset], &AsBytes(source)[field.offset], field.size);
    }
}
