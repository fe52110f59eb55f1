#include "core/fontui/detail_lines.h"

#include "core/fontui/font_style.h"
#include "core/model/fonts/optional_font.h"
#include "core/printer/printer_storage.h"
#include "resources/common_ids.h"
#include "resources/font_details_ids.h"

void DetailLines::AddDescription(const OptionalFont& font) {
    if (font.HasDescription()) AddWithColon(IDS_DESCRIPTION, font.GetDescription());
}

void DetailLines::AddModule(const FontPolicy& policy, u32 location) {
    const auto module = std::ranges::find(policy.modules, location, &StorageModule::code);
    if (module != policy.modules.end()) Add(IDS_FONT_MODULE_LABEL, module->name);
}

void DetailLines::AddPrinterNames(const FontPolicy& policy, const OptionalFont& font) {
    if (policy.usesFileName) Add(IDS_FONT_FILE_NAME_LABEL, font.GetFileName());
    if (policy.usesId) Add(IDS_FONT_ID_LABEL, font.GetFontId());
    AddModule(policy, font.location);
}

OString GetScreenFontText(const UControlHost& texts, const OptionalFont& font) {
    return GetStyledFaceName(texts, font.screenFont, {static_cast<u16>(font.weight), font.italic});
}

u32 GetFormatTextId(bool isBitmap) { return isBitmap ? IDS_FONT_BITMAP : IDS_FONT_SCALABLE; }

u32 GetCharacterSetLabelId(bool isBitmap) { return isBitmap ? IDS_FONT_CHARACTER_SET_LABEL : IDS_FONT_SCRIPT_LABEL; }
