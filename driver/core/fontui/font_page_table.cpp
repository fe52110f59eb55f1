// The font pages that the printer layer opens.
#include "core/fontui/page/fonts.h"
#include "core/fontui/settings/encoding.h"
#include "core/fontui/settings/font_switches.h"
#include "core/printer/user_interface.h"

PageDefinition UserInterface::GetFontPage(FontPageId id) {
    switch (id) {
        // The printer's sheet.
        case FontPageId::kFonts: return GetFontsPage();
        case FontPageId::kFontsNotice: return GetFontsNoticePage();

        // The font settings sheet.
        case FontPageId::kResidentFonts: return GetResidentFontsPage();
        case FontPageId::kDownloadedFonts: return GetDownloadedFontsPage();
        case FontPageId::kUtilityFonts: return GetUtilityFontsPage();
        case FontPageId::kEncoding: return GetEncodingPage();
    }
    return {};
}
