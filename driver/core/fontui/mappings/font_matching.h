// Judges how well a printer's fonts stand for other fonts.
#pragma once

#include "core/fontui/font_style.h"

struct FontMapping;

// The printer's text fonts of natural width: those that can have an alias.
StringArray FilterPrinterFonts(FontEnumerator& printerFonts);
// The printer's family that is nearest to the faces of a Windows font; empty when the printer has none.
OString SuggestTarget(FontEnumerator& printerFonts, FontFaces windowsFaces);
// Sets the ratios that make the mapping's printer font as wide as its Windows font; 1 when they cannot be measured.
void ComputeSubstitutionScale(const OString& printerName, FontMapping& mapping);
