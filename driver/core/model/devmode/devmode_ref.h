// The handle through which DEVMODEs are built, read, merged and converted.
#pragma once

#include "core/library/handles.h"
#include "core/model/devmode/model_devmode_part.h"

class FormItem;
class SettingsKey;

// Is empty, wraps somebody's DEVMODE, or owns one. A field that is not there reads as its default and takes no value.
class DevModeRef {
public:
    DevModeRef() = default;
    explicit DevModeRef(DEVMODEW* wrapped) : devMode(wrapped) {}
    DevModeRef(DevModeRef&& other) noexcept;
    DevModeRef& operator=(DevModeRef&& other) noexcept;

    // Of the DEVMODEs that this driver builds.
    static u32 GetDevModeSize();
    // Whether the ICM, media and dither fields are in use: everywhere but on NT 4.
    static bool HasExtendedFields();

    // Each lets go of the present DEVMODE. When memory runs out the handle is left empty.
    void Attach(DEVMODEW* wrapped);
    void Allocate();
    void CreateDefault(const PrinterModel& model);

    explicit operator bool() const { return devMode != nullptr; }
    DEVMODEW* Get() const { return devMode; }
    ModelDevModePart* GetModelPart() const { return FindModelDevModePart(devMode); }
    Bytes GetBytes() const { return GetDevModeBytes(devMode); }
    u32 GetTotalSize() const { return static_cast<u32>(GetBytes().size()); }
    void CopyTo(void* buffer) const;

    // These two need a buffer of GetDevModeSize() bytes.
    void BuildDefault(const PrinterModel& model);
    // Takes a stored DEVMODEW. False, and unchanged, when the value is absent, too large or not a whole DEVMODE.
    [[nodiscard]] bool ReadStored(const SettingsKey& store, const OString& key);
    // ImportAnsi of a stored DEVMODEA. False, and unchanged, when the value is absent or not a whole DEVMODE.
    [[nodiscard]] bool ImportStoredAnsi(const SettingsKey& store, const OString& key);

    void Merge(const DEVMODEW* source, const PrinterModel& model);
    // Brings the public part in line with the model and its stocks.
    void Normalize(const PrinterModel& model);
    // All settings but the halftone block, unchecked.
    void CopySettings(const DevModeRef& source);
    void ImportAnsi(const DEVMODEA* source);
    // Whether both would print alike. The copies and the paper's name and id do not count.
    bool Matches(const DevModeRef& other) const;
    void SetForm(const FormItem& form);

    // 0 portrait, 1 landscape; 2 and 3 are those rotated by 180 degrees.
    int GetOrientation() const;
    void SetOrientation(int orientation);
    // Mirror image.
    bool GetPageFlag1() const { return HasPageFlag(ModelDevModePart::kMirror); }
    void SetPageFlag1(bool on) { SetPageFlag(ModelDevModePart::kMirror, on); }
    // Inverse image.
    bool GetPageFlag2() const { return HasPageFlag(ModelDevModePart::kInverse); }
    void SetPageFlag2(bool on) { SetPageFlag(ModelDevModePart::kInverse, on); }
    // In tenths of a millimetre.
    int GetPaperWidth() const;
    int GetPaperLength() const;
    u16 GetCopies() const;
    void SetCopies(u16 copies);
    u16 GetColor() const;
    void SetColor(u16 color);
    // MAKELONG(x, y), in dots per inch.
    u32 GetResolution() const;
    void SetResolution(u32 resolution);
    u32 GetIcmMethod() const;
    void SetIcmMethod(u32 method);
    u32 GetIcmIntent() const;
    void SetIcmIntent(u32 intent);
    // Ties a DEVMODE to the preset that it came from.
    u32 GetPresetNameCrc() const;
    void SetPresetNameCrc(const OString& name);

private:
    void Own(ByteBuffer bytes);
    bool Holds(DWORD field) const { return GetHeldFields(devMode) & field; }
    bool Carries(DWORD field) const { return Holds(field) && (devMode->dmFields & field); }
    bool HasPageFlag(ModelDevModePart::Flag flag) const;
    void SetPageFlag(ModelDevModePart::Flag flag, bool on);

    ByteBuffer owned;
    DEVMODEW* devMode = nullptr;
};

inline bool IsIcmAvailable() { return DevModeRef::HasExtendedFields(); }

// Takes the settings that the source carries, then normalises. Does nothing when either is null.
void MergeDevModes(DEVMODEW* destination, const DEVMODEW* source, const PrinterModel& model);

// The settings and the model part; names, versions, sizes and the halftone block stay as they are.
void ImportAnsiDevMode(DEVMODEW* destination, const DEVMODEA* source);
void ExportAnsiDevMode(DEVMODEA* destination, const DEVMODEW* source);
