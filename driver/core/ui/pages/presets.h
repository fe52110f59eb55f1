#pragma once

#include "core/printer/user_interface.h"

class PresetItem;

// Edits a copy of the Driver's presets. OK puts it in their place, which ends the life of the former items.
PageDefinition GetPresetsDialog();

// Makes the preset's settings those of the document. One without settings changes nothing.
void ApplyPreset(Driver& driver, const PresetItem& preset);
