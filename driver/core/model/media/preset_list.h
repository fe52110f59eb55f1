// The presets of a printer.
#pragma once

#include "core/library/file.h"
#include "core/model/media/preset_item.h"

struct TaggedBlock;

class PresetList : public NamedItemList<PresetItem> {
public:
    void Load(const PrinterModel* model);
    // True when there was a change and it is now stored.
    bool Save(const PrinterModel* model);
    // The higher rank first, then by name.
    void Sort();

    // The current-settings preset, or null.
    PresetItem* GetDefault() const;
    // The preset that the DEVMODE came from, else another with its settings, else GetDefault.
    PresetItem* FindMatching(const DevModeRef& devMode) const;

    // Each gives the number of presets written or read. Reading adds to the list, replacing presets of the same name.
    int WriteText(OutputStream& out) const;
    int ReadText(OFile& file, const PrinterModel* model);
    int ReadLegacyFile(OFile& file, const PrinterModel* model);

private:
    void KeepLatestAndSort();
};

// Whether a "preset" block of a settings file holds the default settings, and not a preset of the list.
bool IsDefaultPresetBlock(const TaggedBlock& block);
// Null for a block without a sound DEVMODE.
std::unique_ptr<PresetItem> ParsePresetBlock(const TaggedBlock& block, const PrinterModel* model);
