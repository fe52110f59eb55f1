// The list of the printer's memory modules, as the font dialogs show it.
#pragma once

#include "core/printer/printer_storage.h"

class UComboBox;

// Each item carries its module's code. Nothing is selected.
void FillModuleList(UComboBox& list, const StorageModules& modules);
