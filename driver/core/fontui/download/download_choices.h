// Which Windows fonts can be downloaded, and in which encodings.
#pragma once

#include "core/fontui/font_style.h"
#include "core/model/fonts/font_values.h"

class PrinterModel;
class UPage;
struct DownloadedFont;

// Makes the enumerator list the fonts that the model can take as that type.
void FilterDownloadableFonts(FontEnumerator& fonts, const PrinterModel& model, FontType type);

struct EncodingChoice {
    OString name;  // "Western (ANSI 1252)".
    u16 codePage;
};
// The encodings in which a bitmap font can be made of a family's faces of that style.
Array<EncodingChoice> ListBitmapEncodings(const UPage& page, FontFaces faces, FontStyle style);

// Sets the font's character set and encoding table. Characters that a TrueType face lacks are left out.
void BuildEncodingTable(DownloadedFont& font, FontFaces faces, u16 codePage);
