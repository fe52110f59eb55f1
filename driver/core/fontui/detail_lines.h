// The texts of the panes that describe a font.
#pragma once

#include "core/ui/framework/ui_text.h"

struct FontPolicy;
struct OptionalFont;

// Lines of a label, a tab and a value.
class DetailLines {
public:
    explicit DetailLines(const UControlHost& owner) : texts(owner) {}

    void Add(const UText& label, const UText& value);
    // For a label whose text has no colon.
    void AddWithColon(u32 labelId, const UText& value) { Add(UText(labelId).Resolve(texts) + ':', value); }
    void AddUnlessEmpty(u32 labelId, const OString& value);
    void AddDescription(const OptionalFont& font);
    // Nothing when the policy does not know the module.
    void AddModule(const FontPolicy& policy, u32 location);
    // The file name, the ID and the module, as far as the policy uses them.
    void AddPrinterNames(const FontPolicy& policy, const OptionalFont& font);

    OString GetText() const { return OString(text).TrimRight(" \t\r\n"); }

private:
    const UControlHost& texts;
    OString text;
};

// "Arial Bold Italic".
OString GetScreenFontText(const UControlHost& texts, const OptionalFont& font);
// "Bitmap" or "Scalable".
u32 GetFormatTextId(bool isBitmap);
// "Character set:" or "Script:".
u32 GetCharacterSetLabelId(bool isBitmap);
