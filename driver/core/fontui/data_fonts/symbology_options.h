// Which options each symbology has, what a model offers for them, and how they depend on each other.
#pragma once

#include "core/fontui/data_fonts/option_form.h"
#include "core/model/fonts/bar_code_data_font.h"

OString GetSymbologyPanelTemplate(Symbology symbology);
// The controls for the font as it is now; they refer to its words. Some of the values that the model does not offer
// are replaced on the way, and the others stay and show no selection.
OptionForm DescribeSymbologyOptions(BarCodeDataFont& font, const CapabilitiesData& capabilities);
