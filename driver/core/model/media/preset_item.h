// A named snapshot of the document settings.
#pragma once

#include "core/model/devmode/devmode_ref.h"
#include "core/model/media/named_item_list.h"

// Stands before a preset's DEVMODE in files.
struct PresetBlobHeader {
    static constexpr char kWideTag[4] = {'D', 'M', '3', '2'};

    char tag[4];
    u32 length;

    bool IsWide() const { return std::ranges::equal(tag, kWideTag); }
    // Any other tag that begins with "DM" announces a DEVMODEA.
    bool HasDevMode() const { return tag[0] == 'D' && tag[1] == 'M'; }
};
static_assert(sizeof(PresetBlobHeader) == 8);

class PresetItem : public NamedListNode<PresetItem> {
public:
    // The built-in presets, which are never stored or exported. A user preset has no flag.
    enum Flag : u32 { kCurrentSettings = 0x1, kModelDefaults = 0x2 };
    static constexpr wchar_t kEntryLabel[] = L"Preset ";

    // Also marks the preset's DEVMODE with the name.
    void SetName(const OString& text);
    const OString& GetDescription() const { return description; }
    void SetDescription(const OString& text) { description = text; }
    u32 GetFlags() const { return flags; }
    void SetFlags(u32 presetFlags) { flags = presetFlags; }
    bool IsCurrentSettings() const { return flags & kCurrentSettings; }
    bool IsModelDefaults() const { return flags & kModelDefaults; }
    bool IsBuiltIn() const { return IsCurrentSettings() || IsModelDefaults(); }

    // A view of the preset's own copy; empty when it has none.
    DevModeRef GetDevMode() const;
    void SetDevMode(const DEVMODEW* source);
    void SetDefaultDevMode(const PrinterModel* model);
    // The model's defaults with the settings of a "DM32" or "DM" block on top. False, and unchanged, when the block
    // does not hold its whole DEVMODE.
    [[nodiscard]] bool SetDevModeFromBlob(const ByteBuffer& block, const PrinterModel* model);
    // The "DM32" block.
    ByteBuffer ToBlob() const;

    [[nodiscard]] bool Read(const SettingsKey& store, const OString& prefix);
    [[nodiscard]] bool Write(const SettingsKey& store, const OString& prefix) const;
    static void DeleteEntry(const SettingsKey& store, const OString& prefix);
    // The prefix of the values of stored preset `number`.
    static OString MakeKey(u32 number);

    u32 GetHash(u32 seed) const;

private:
    OString description;
    u32 flags = 0;
    ByteBuffer devMode;
};
