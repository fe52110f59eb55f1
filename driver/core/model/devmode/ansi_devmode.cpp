// Between DEVMODEW and the DEVMODEA of the 16-bit driver and of Windows 9x.

#include "core/model/devmode/devmode_ref.h"

namespace {

// Neighbouring fields of one size.
struct FieldRun {
    u32 offset;
    u32 fieldSize;
    u32 fieldCount;
    bool isExtended = false;
};

template <typename DevMode>
constexpr FieldRun kRuns[] = {
    {offsetof(DevMode, dmFields), sizeof(DWORD), 1},          {offsetof(DevMode, dmOrientation), sizeof(short), 13},
    {offsetof(DevMode, dmLogPixels), sizeof(WORD), 1},        {offsetof(DevMode, dmBitsPerPel), sizeof(DWORD), 5},
    {offsetof(DevMode, dmICMMethod), sizeof(DWORD), 4, true},
};

template <typename DevMode>
bool HoldsExtendedFields(const DevMode* devMode) {
    return devMode->dmSize >= offsetof(DevMode, dmPanningWidth);
}

template <typename DevMode>
u32 CountHeldFields(const DevMode* devMode, const FieldRun& run) {
    if (devMode->dmSize < run.offset || (run.isExtended && !HoldsExtendedFields(devMode))) return 0;
    return std::min(run.fieldCount, (devMode->dmSize - run.offset) / run.fieldSize);
}

template <typename To, typename From>
void ConvertSettings(To* destination, const From* source) {
    for (size_t i = 0; i < std::size(kRuns<To>); ++i) {
        const FieldRun& to = kRuns<To>[i];
        const FieldRun& from = kRuns<From>[i];
        const u32 count = std::min(CountHeldFields(destination, to), CountHeldFields(source, from));
        if (!count) continue;
        MemCopy(&GetDevModeBytes(destination)[to.offset], &GetDevModeBytes(source)[from.offset], count * to.fieldSize);
    }
    MergeModelDevModePart(GetPrivatePart(destination), GetPrivatePart(source));
}

}  // namespace

void ImportAnsiDevMode(DEVMODEW* destination, const DEVMODEA* source) {
    if (!destination || !source) return;
    ConvertSettings(destination, source);
    if (destination->dmSize >= sizeof(DEVMODEW)) destination->dmPanningWidth = destination->dmPanningHeight = 0;
}

void ExportAnsiDevMode(DEVMODEA* destination, const DEVMODEW* source) {
    if (destination && source) ConvertSettings(destination, source);
}
