// The naming of custom character sets.
#pragma once

#include <optional>

#include "core/library/ostring.h"

class CustomCharacterSetList;
class UPage;

// The name under which a custom set is listed and stored: "Greek [Custom]".
OString MakeDisplayName(const UPage& page, const OString& name);

// Asks for a name, and before one of `sets` would be replaced. Gives it as it was entered; nothing when cancelled.
std::optional<OString> RunCreateCharacterSetDialog(const UPage& parent, CustomCharacterSetList& sets);
