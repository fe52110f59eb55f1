// The pages of the font settings sheet that say which fonts the driver offers to applications.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetResidentFontsPage();
PageDefinition GetDownloadedFontsPage();
PageDefinition GetUtilityFontsPage();

// The numbers in a text, limited to 5 .. 800, ascending and each once: "50,75,150".
OString NormalizePercentages(const OString& text);
