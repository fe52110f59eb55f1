// The texts of the panes that describe a font.
#pragma once

#include "core/ui/framework/info_lines.h"

struct FontPolicy;
struct OptionalFont;

class DetailLines : public InfoLines {
public:
    using InfoLines::InfoLines;

    void AddDescription(const OptionalFont& font);
    // Nothing when the policy does not know the module.
    void AddModule(const FontPolicy& policy, u32 location);
    // The file name, the ID and the module, as far as the policy uses them.
    void AddPrinterNames(const FontPolicy& policy, const OptionalFont& font);
};

// "Arial Bold Italic".
OString GetScreenFontText(const UControlHost& texts, const OptionalFont& font);
// "Bitmap" or "Scalable".
u32 GetFormatTextId(bool isBitmap);
// "Character set:" or "Script:".
u32 GetCharacterSetLabelId(bool isBitmap);
