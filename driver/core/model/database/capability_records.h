// What a model draws itself, and the print methods and post-print actions that it offers.
#pragma once

#include <array>

#include "core/model/database/bar_code_capability.h"
#include "core/model/database/model_words.h"

namespace LineFlag {
constexpr u8 kLine = 0x01;
constexpr u8 kColorPen = 0x02;
constexpr u8 kDiagonal = 0x04;
constexpr u8 kWhitePen = 0x10;
constexpr u8 kDiagonalWhitePen = 0x20;
constexpr u8 kInversePen = 0x40;
constexpr u8 kDiagonalInversePen = 0x80;
}  // namespace LineFlag

namespace BoxFlag {
constexpr u8 kBox = 0x01;
constexpr u8 kColorPen = 0x02;
constexpr u8 kEllipse = 0x08;
constexpr u8 kRounded = 0x10;
constexpr u8 kCircle = 0x20;
constexpr u8 kWhitePen = 0x40;
constexpr u8 kInversePen = 0x80;
}  // namespace BoxFlag

namespace FilledShapeFlag {
constexpr u8 kCircle = 0x01;
constexpr u8 kEllipse = 0x02;
constexpr u8 kRounded = 0x04;
}  // namespace FilledShapeFlag

namespace MethodFlag {
constexpr u8 kSerialization = 0x01;
constexpr u8 kStaticFields = 0x02;
constexpr u8 kVariableData = 0x04;
constexpr u8 kStaticGraphics = 0x08;
constexpr u8 kRestrictedStaticGraphics = 0x10;  // In place of kStaticGraphics: not together with variable graphics.
constexpr u8 kCacheGraphic = 0x20;
constexpr u8 kCacheFormat = 0x40;
constexpr u8 kCache = 0x80;  // Either kind.
}  // namespace MethodFlag

namespace TransformFlag {
constexpr u8 kInverse = 0x20;
constexpr u8 kMirror = 0x40;
constexpr u8 kAlwaysSet = 0x80;
}  // namespace TransformFlag

// The print methods with which a font group or an RFID tag type cannot be used.
namespace RestrictedMethod {
constexpr u32 kTemplateFile = 0x10000000;
constexpr u32 kStaticPage = 0x20000000;
constexpr u32 kFormatPage = 0x40000000;
constexpr u32 kSerialization = 0x80000000;
}  // namespace RestrictedMethod

enum class ModelAction { kNone, kCut, kPause, kCutPause, kDispense };

namespace ActionMode {
constexpr u8 kContinuous = 0x01;
constexpr u8 kBatch = 0x02;
constexpr u8 kInterval = 0x04;
constexpr u8 kImmediate = 0x08;
constexpr u8 kSingle = 0x10;
}  // namespace ActionMode

namespace ActionRestriction {
constexpr u8 kSerialization = 0x01;
constexpr u8 kStaticPage = 0x02;
constexpr u8 kVariableData = 0x04;
}  // namespace ActionRestriction

struct ActionModeRow {
    u8 modes;
    u8 restrictedMethods;
    bool restrictsTemplateFile;
};

// How bar codes that the printer lacks are drawn.
struct UnsupportedBarCodes {
    bool drawnAsLines;
    bool linesMentioned;  // The value holds the text "Lines" anywhere, as "NoLines" does.
};

struct CapabilitiesData {
    u8 lineFlags;
    u8 boxFlags;
    u8 filledShapeFlags;
    UnsupportedBarCodes unsupported1D;
    UnsupportedBarCodes unsupported2D;
    u8 transformFlags;

    u8 methodFlags;
    bool templateExport;
    u32 serializationCountLimit;
    u32 serializationStepLimit;
    bool serializationRolloverExpands;
    bool serializationCopies;

    std::array<BarCodeCapability, kSymbologyCount> barCodes;
    std::array<DefaultFontEntry, 2> defaultFonts;  // For text, then for bar codes.
    std::array<ActionModeRow, 5> actions;

    // A number that names no symbology, as a stored font may hold, gives an unsupported entry.
    const BarCodeCapability& GetBarCode(Symbology symbology) const {
        static constexpr BarCodeCapability kUnsupported{};
        const size_t index = static_cast<size_t>(symbology);
        return index < barCodes.size() ? barCodes[index] : kUnsupported;
    }
    const ActionModeRow& GetAction(ModelAction action) const { return actions[static_cast<size_t>(action)]; }
};
