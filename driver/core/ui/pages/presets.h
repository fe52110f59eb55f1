#pragma once

#include "core/printer/user_interface.h"

class DevModeRef;
class PresetItem;

// Edits a copy of the Driver's presets. OK puts it in their place, which ends the life of the former items.
PageDefinition GetPresetsDialog();

// Saves the document's settings in the preset.
void UpdatePreset(PresetItem& preset, const DevModeRef& devMode);
// Makes the preset's settings those of the document. One without settings changes nothing.
void ApplyPreset(Driver& driver, const PresetItem& preset);
