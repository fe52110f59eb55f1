// The last private part of a DEVMODE: settings common to all models, the plug-in's own fields, and a trailer.
#pragma once

#include "core/library/image_dither.h"
#include "core/library/ostring.h"
#include "core/model/database/flag_words.h"
#include "core/model/devmode/devmode_layout.h"

class PrinterModel;

// The parameters of the dithering engine, as a DEVMODE keeps them.
struct DitherSettings : DitherParameters {
    // A flag beside the engine's: the advanced option stays available with the last method.
    static constexpr u32 kAllowAdvancedOption = 0x10;
    // Brightness, contrast and the colour offsets lie within plus and minus this.
    static constexpr i16 kMaxAdjustment = 100;

    void SetDefaults();
    void Validate();
    void SetFlag(u32 flag, bool on) { flags = WithFlag(flags, flag, on); }
};
static_assert(sizeof(DitherSettings) == 24);

// The common start of the part. A plug-in's record has it as its first member.
struct ModelDevModePart {
    enum Flag : u16 { kRotated180 = 0x01, kMirror = 0x02, kInverse = 0x04, kAdvancedOption = 0x10 };
    static constexpr int kUserCommandCount = 4;
    static constexpr int kUserCommandSize = 256;

    // A text that fills its slot has no terminator. The last four bytes of the last slot hold the preset-name CRC.
    char userCommands[kUserCommandCount][kUserCommandSize];
    u16 dataSize;  // Of the whole part without its trailer.
    u16 version;
    u16 flags;
    u16 reserved;
    i32 advancedLength;  // Micrometres.
    DitherSettings dither;

    void SetDefaults(const PrinterModel& model);
    void Validate(const PrinterModel& model);

    bool HasFlag(Flag flag) const { return flags & flag; }
    void SetFlag(Flag flag, bool on) { flags = WithFlag(flags, flag, on); }
    bool UsesDitherMethod5() const { return dither.method == DitherMethod::kDiffusionAlias; }

    // A slot out of range reads as empty and takes nothing.
    OString GetUserCommand(int slot) const;
    void SetUserCommand(const char* text, int slot);
    u32 GetPresetNameCrc() const;
    // Stores nothing when the last user command needs the room.
    void SetPresetNameCrc(u32 crc);

    // Of two parts as FindModelPartData gives them: a part alone does not know how much of it is really there.
    static bool Equals(Bytes a, Bytes b);
    static bool Differs(Bytes a, Bytes b) { return !Equals(a, b); }
};
static_assert(sizeof(ModelDevModePart) == 1060 && offsetof(ModelDevModePart, dataSize) == 1024 &&
              offsetof(ModelDevModePart, dither) == 1036);

// The last bytes of a DEVMODE. Behind a foreign public part they can lie at any address.
#pragma pack(push, 1)
struct DevModeTrailer {
    static constexpr char kSignature[3] = {'t', 'w', 'k'};

    char signature[3];
    char modelCode[3];
    u16 partSize;  // Of the model part with this trailer.
};
#pragma pack(pop)
static_assert(sizeof(DevModeTrailer) == 8);

// Null for a DEVMODE of another driver.
const DevModeTrailer* FindDevModeTrailer(const DEVMODEW* devMode);
// Whether the DEVMODE was made for the model of that three-byte code.
inline bool HasModelCode(const DEVMODEW* devMode, const char* modelCode) {
    const DevModeTrailer* trailer = FindDevModeTrailer(devMode);
    return trailer && MemCompare(trailer->modelCode, modelCode, sizeof trailer->modelCode) == 0;
}
// The bytes of the model part up to its trailer; none when there is no such part.
MutableBytes FindModelPartData(DEVMODEW* devMode);
// Null unless the DEVMODE holds the whole common start.
ModelDevModePart* FindModelDevModePart(DEVMODEW* devMode);
// Takes two private parts (GetPrivatePart). Does nothing unless their model codes and versions are equal.
void MergeModelDevModePart(MutableBytes destination, Bytes source);

i16 GetDefaultPatternSelector(int dpi);

// True when the value was changed. `low` wins when it exceeds `high`.
template <typename T>
bool ClampValue(T* value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    const T clamped = std::max(low, std::min(*value, high));
    return std::exchange(*value, clamped) != clamped;
}
