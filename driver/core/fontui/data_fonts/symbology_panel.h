// The part of the bar-code dialog that holds the options of one symbology.
#pragma once

#include "core/model/fonts/bar_code_data_font.h"

class UPage;

constexpr const char* kBarCodeHelpTopic = "/base/BarCode_Font_Edit.html";

// A hidden child of the dialog for the font's present symbology; null on failure. It fits the font's options to the
// model, and writes every choice straight into the font, which must outlive it.
HWND CreateSymbologyPanel(const UPage& dialog, BarCodeDataFont& font);
