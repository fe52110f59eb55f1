/*
 * Turns a FontRecord into the labelled lines of a details text. GetDetailsText lets std::visit
 * pick the overload of FontDescriber for the kind of font that the record holds; the overload adds
 * its lines to one shared DetailLines, and GetText joins them afterwards. The lines pile up, so
 * each describer serves a single record.
 */
#include "core/fontui/page/font_details.h"

#include "core/fontui/detail_lines.h"
#include "core/fontui/font_queries.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/printer/printer_channel.h"
#include "core/printer/resources/symbology_name.h"
#include "core/ui/framework/page.h"
#include "resources/common_ids.h"
#include "resources/font_details_ids.h"

namespace {

UText GetFontTypeText(FontType type) {
    switch (type) {
        case FontType::kUnknown: return IDS_FONT_UNKNOWN_TYPE;
        case FontType::kTrueType: return IDS_FONT_TRUETYPE;
        case FontType::kBitmap: return IDS_FONT_BITMAP;
        case FontType::kSpeedo: return IDS_FONT_SPEEDO;
        // A type without a text of its own gives an empty one.
        default: return {};
    }
}

// Visits a FontRecord.
class FontDescriber {
public:
    explicit FontDescriber(const UPage& owner) : page(owner), driver(owner.GetDriver()), lines(owner) {}

    void operator()(const PrinterFontEntry& font) {
        // An asterisk at the end of the face name marks a downloaded font; a name without it
        // counts as resident.
        const OString origin = page.LoadString(font.faceName.EndsWith("*") ? IDS_FONT_DOWNLOADED : IDS_FONT_RESIDENT);
        lines.Add(IDS_FONT_TYPE_LABEL, origin + ' ' + page.LoadString(GetFormatTextId(font.isBitmap)));
    }

    void operator()(const DownloadedFont* font) {
        const OString type = GetFontTypeText(font->type).Resolve(page);
        lines.Add(IDS_FONT_TYPE_LABEL, page.FormatText(IDS_FONT_DOWNLOADED_AS, type));
        lines.AddModule(driver.GetDownloadFontPolicy(font->type), font->info.location);
        lines.AddUnlessEmpty(IDS_FONT_ID_LABEL, font->GetFileId());
        // The path is shown in place of the bare file name when there is one, so the two never
        // appear together.
        if (font->GetFilePath().IsEmpty()) {
            lines.AddUnlessEmpty(IDS_FONT_FILE_NAME_LABEL, font->GetFileName());
        } else {
            lines.Add(IDS_FONT_PATH_LABEL, font->GetFilePath());
        }
        // A size of 0 gives no line.
        if (font->info.dataSize > 0) lines.Add(IDS_FONT_DATA_SIZE_LABEL, OString::FromUnsigned(font->info.dataSize));
    }

    void operator()(const BarCodeDataFont* font) {
        lines.Add(IDS_FONT_TYPE_LABEL, IDS_FONT_BAR_CODE);
        lines.Add(IDS_FONT_SYMBOLOGY_LABEL, GetSymbologyNameId(font->GetSymbology()));
        lines.Add(IDS_FONT_MODULE_WIDTH_LABEL, page.FormatDotLength(font->GetModuleWidthDots(), font->resolution));
        AddCodePage(*font);
    }

    void operator()(const RfidDataFont* font) {
        // The names of the tag types are asked from the printer's device context each time, and a
        // tag type without a name gets no line.
        const Array<RfidTagTypeName> tagTypes = QueryRfidTagTypes(driver.GetChannel().GetDeviceContext());
        lines.Add(IDS_FONT_TYPE_LABEL, "RFID");
        lines.AddUnlessEmpty(IDS_FONT_TAG_TYPE_LABEL, GetRfidTagTypeName(tagTypes, font->GetTagType()));
        AddCodePage(*font);
    }

    void operator()(const FontMapping* mapping) {
        if (mapping->IsAlias()) {
            lines.Add(IDS_FONT_TYPE_LABEL, IDS_FONT_ALIAS);
            lines.Add(IDS_FONT_ALIAS_OF_LABEL, mapping->targetName);
            // GetFormatTextId takes whether the font is a bitmap, so method 0 is described as
            // bitmap and every other value as scalable.
            lines.Add(IDS_FONT_LISTED_AS_LABEL, GetFormatTextId(mapping->enumerationMethod == 0));
            lines.Add(IDS_FONT_NOMINAL_WIDTH_LABEL, FormatPercent(mapping->nominalWidth));
        } else {
            lines.Add(IDS_FONT_TYPE_LABEL, IDS_FONT_SUBSTITUTION);
            lines.Add(IDS_FONT_PRINTED_WITH_LABEL, mapping->targetName);
        }
        // Both an alias and a substitution can stretch the target font, so the ratios follow in
        // either case.
        AddRatios(mapping->horizontalRatio, mapping->verticalRatio);
    }

    void operator()(const OptionalFont* font) {
        lines.Add(IDS_FONT_TYPE_LABEL, IDS_FONT_OPTIONAL);
        lines.AddWithColon(IDS_PROVIDER, font->provider);
        lines.AddDescription(*font);
        lines.AddWithColon(IDS_FONT_FORMAT, GetFormatTextId(font->IsBitmap()));
        // A predefined font gets the label of the bitmap fonts whatever its format is; only a
        // custom scalable font gets the other one.
        lines.Add(GetCharacterSetLabelId(font->IsBitmap() || !font->IsCustom()), font->characterSet);
        // Only a custom bitmap font has one fixed size to show.
        if (font->IsCustom() && font->IsBitmap()) {
            lines.Add(IDS_FONT_POINT_SIZE_LABEL, FormatOneDecimal(font->GetBaseSize()));
        }
        lines.AddPrinterNames(driver.GetUserFontPolicy(FontType::kUnknown), *font);
        // The screen font, the width and the ratios are set in the dialog for user-defined fonts;
        // ReadPredefinedFont fills in none of them.
        if (!font->IsCustom()) return;

        lines.Add(IDS_FONT_SCREEN_FONT_LABEL, GetScreenFontText(page, *font));
        lines.Add(IDS_FONT_NOMINAL_WIDTH_LABEL, FormatPercent(font->GetNominalWidth()));
        AddRatios(font->GetHorizontalRatio(), font->GetVerticalRatio());
    }

    OString GetText() const { return lines.GetText(); }

private:
    void AddCodePage(const DataFont& font) {
        const u32 codePage = font.GetCodePage();
        if (font.IsUtfCodePage()) {
            lines.Add(IDS_FONT_CHARACTER_SET_LABEL, "Unicode");
            // Any UTF code page other than CP_UTF8 is shown as UTF-7, so this holds only while
            // IsUtfCodePage accepts just these two.
            lines.Add(IDS_FONT_CODE_PAGE_LABEL, codePage == CP_UTF8 ? "UTF-8" : "UTF-7");
        } else {
            // Outside Unicode the character set comes from the font's face and the code page is
            // shown as a number, for example 1252.
            lines.Add(IDS_FONT_CHARACTER_SET_LABEL, page.GetCharsetName(font.face.charset));
            lines.Add(IDS_FONT_CODE_PAGE_LABEL, OString::FromUnsigned(codePage));
        }
    }

    void AddRatios(float horizontal, float vertical) {
        lines.Add(IDS_FONT_HORIZONTAL_LABEL, FormatPercent(horizontal));
        lines.Add(IDS_FONT_VERTICAL_LABEL, FormatPercent(vertical));
    }

    const UPage& page;
    Driver& driver;
    DetailLines lines;
};

}  // namespace

OString GetDetailsText(const UPage& page, const FontRecord& record) {
    FontDescriber describer(page);
    // The describer is passed as a named object and not as a temporary, because its lines are read
    // after the visit.
    std::visit(describer, record);
    return describer.GetText();
}
