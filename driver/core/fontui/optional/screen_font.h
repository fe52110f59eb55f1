// Finds the Windows font that stands for a user-defined printer font on the screen.
#pragma once

#include <optional>

#include "core/fontui/font_style.h"

// Arial in that style, or else the first regular TrueType face of the system's character set.
std::optional<LOGFONTW> FindDefaultScreenFont(FontStyle style);
// The default face if it has the character set, or else any scalable face that does.
std::optional<LOGFONTW> ChooseScreenFont(FontStyle style, u8 charset);
// The character sets of the scalable Windows fonts that a printer font of that format can have.
ByteArray EnumerateCharsets(bool forBitmapFont);
