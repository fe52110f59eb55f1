#pragma once

#include "core/fontui/font_dialogs.h"

struct FontPolicy;

// Lets the user say where, and under which names, the printer has a font of the model's offer. True after OK.
bool EditPredefinedOptionalFont(const UPage& parent, const FontPolicy& policy, OptionalFont& font);
