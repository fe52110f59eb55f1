#include "core/fontui/page/font_rows.h"

#include "core/fontui/detail_lines.h"
#include "core/fontui/font_queries.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/fonts/font_enumerator.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/symbology_name.h"
#include "core/ui/framework/page.h"
#include "resources/font_details_ids.h"

namespace {

class RowBuilder {
public:
    explicit RowBuilder(const UPage& owner) : page(owner), driver(owner.GetDriver()) {}

    void AddPrinterFonts() {
        FontEnumerator fonts;
        fonts.SelectDeviceFonts(driver.GetPrinterName());
        const UniqueDC dc = CreatePrinterDC();
        for (const OString& family : fonts.GetFamilies()) {
            const FontFace* face = fonts.GetFirstFace(family);
            const auto description = face ? QueryPrinterFont(dc.Get(), face->GetLogFont()) : std::nullopt;
            if (!description || description->kind != PrinterFontDescription::Kind::kResident) continue;

            const PrinterFontEntry entry{face->GetFaceName(), description->IsBitmap()};
            Add(entry, StripPrefix(entry.faceName), IDS_FONT_RESIDENT, GetFormatTextId(entry.isBitmap));
        }
    }

    void AddDownloadedFonts() {
        for (const auto& font : driver.GetDownloadedFonts()) {
            Add(font.get(), GetSizedName(*font), IDS_FONT_DOWNLOADED, GetStatusText(font->status));
        }
    }

    void AddSubstitutions() { AddMappings(FontMapping::Kind::kSubstitution, IDS_FONT_SUBSTITUTION); }
    void AddAliases() { AddMappings(FontMapping::Kind::kAlias, IDS_FONT_ALIAS); }

    void AddBarCodeFonts() {
        for (const auto& listed : driver.GetDataFonts()) {
            if (BarCodeDataFont* font = listed->AsBarCode()) {
                Add(font, font->GetName(), IDS_FONT_BAR_CODE, GetSymbologyNameId(font->GetSymbology()));
            }
        }
    }

    void AddRfidFonts() {
        std::optional<Array<RfidTagTypeName>> tagTypes;  // Asked for only when there is such a font.
        for (const auto& listed : driver.GetDataFonts()) {
            RfidDataFont* font = listed->AsRfid();
            if (!font) continue;
            if (!tagTypes) tagTypes = QueryRfidTagTypes(CreatePrinterDC().Get());
            Add(font, font->GetName(), IDS_FONT_RFID, GetRfidTagTypeName(*tagTypes, font->GetTagType()));
        }
    }

    void AddOptionalFonts() {
        for (const auto& font : driver.GetOptionalFonts()) {
            Add(font.get(), font->GetName(), IDS_FONT_OPTIONAL, font->GetDescription());
        }
    }

    FontRowArray TakeRows() { return std::move(rows); }

private:
    void Add(FontRecord record, const OString& name, u32 typeTextId, const UText& description) {
        rows.Add({std::move(record), name, page.LoadString(typeTextId), description.Resolve(page)});
    }

    void AddMappings(FontMapping::Kind kind, u32 typeTextId) {
        for (const auto& mapping : driver.GetFontMappings()) {
            if (mapping->kind != kind) continue;
            Add(mapping.get(), mapping->GetName(), typeTextId, StripPrefix(mapping->targetName));
        }
    }

    UniqueDC CreatePrinterDC() const {
        return UniqueDC(CreateDCW(nullptr, driver.GetPrinterName().GetWide(), nullptr, nullptr));
    }

    OString StripPrefix(const OString& name) const {
        return StripFontsPrefix(name, driver.GetModel().GetFontsPrefix());
    }

    // "Arial 12.5 (150%)" for a bitmap font.
    OString GetSizedName(const DownloadedFont& font) const {
        if (!font.IsBitmap()) return font.GetFullName();

        OString size = FormatPointSize(font.pointSize);
        if (font.scaleFactor != kFixedOne) size += " (" + FormatPercent(FixedToFactor(font.scaleFactor)) + ')';
        size.Replace(".", page.GetDecimalSeparator());
        return font.GetFullName() + ' ' + size;
    }

    static UText GetStatusText(DownloadedFont::Status status) {
        switch (status) {
            case DownloadedFont::Status::kPending: return IDS_FONT_PENDING;
            case DownloadedFont::Status::kMissing: return IDS_FONT_MISSING;
            default: return {};
        }
    }

    const UPage& page;
    Driver& driver;
    FontRowArray rows;
};

struct RowSource {
    u32 view;
    void (RowBuilder::*addRows)();
};
constexpr RowSource kRowSources[] = {
    {FontView::kResident, &RowBuilder::AddPrinterFonts},       {FontView::kDownloaded, &RowBuilder::AddDownloadedFonts},
    {FontView::kSubstitutions, &RowBuilder::AddSubstitutions}, {FontView::kAliases, &RowBuilder::AddAliases},
    {FontView::kBarCodes, &RowBuilder::AddBarCodeFonts},       {FontView::kRfid, &RowBuilder::AddRfidFonts},
    {FontView::kOptional, &RowBuilder::AddOptionalFonts},
};

int CompareRows(const FontRow& a, const FontRow& b, FontColumn column) {
    int order = 0;
    if (column == FontColumn::kType) order = a.type.CompareNoCase(b.type);
    if (column == FontColumn::kDescription) order = a.description.CompareNoCase(b.description);
    if (order == 0) order = a.name.CompareNoCase(b.name);
    return order != 0 ? order : a.type.CompareNoCase(b.type);
}

}  // namespace

FontRowArray BuildRows(const UPage& page, u32 viewType) {
    RowBuilder builder(page);
    for (const RowSource& source : kRowSources) {
        if (viewType & source.view) (builder.*source.addRows)();
    }
    return builder.TakeRows();
}

void SortRows(FontRowArray& rows, FontColumn column, bool reverse) {
    std::ranges::stable_sort(rows, [&](const FontRow& a, const FontRow& b) {
        return (reverse ? CompareRows(b, a, column) : CompareRows(a, b, column)) < 0;
    });
}

OString StripFontsPrefix(const OString& name, const OString& prefix) {
    if (prefix.IsEmpty() || !name.StartsWith(prefix)) return name;
    return OString(name.GetWide() + prefix.GetWideView().size()).TrimLeft(" -");
}
