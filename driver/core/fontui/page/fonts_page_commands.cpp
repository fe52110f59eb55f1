#include "core/fontui/optional/optional_fonts.h"
#include "core/fontui/page/fonts_page.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/model/printer_model.h"
#include "core/printer/font_download.h"
#include "core/printer/printer_channel.h"
#include "resources/fonts_ids.h"

namespace {

void DeleteFromPrinter(PrinterChannel& channel, FontInfo font) {
    font.command = FontCommand::kDelete;
    channel.StartJob("Delete Font");
    channel.SendFontCommand(font);
    channel.EndJob();
}

// Visits a FontRecord.
struct FontDeleter {
    void operator()(const PrinterFontEntry&) const {}
    void operator()(const DataFont* font) const { driver.GetDataFonts().Remove(font); }
    void operator()(const FontMapping* mapping) const { driver.GetFontMappings().Remove(mapping); }
    void operator()(const OptionalFont* font) const { driver.GetOptionalFonts().Remove(font); }
    void operator()(const DownloadedFont* font) const {
        if (font->status != DownloadedFont::Status::kMissing) DeleteFromPrinter(driver.GetChannel(), font->info);
        driver.GetDownloadedFonts().Remove(font);
        driver.GetDownloadedFonts().Save(driver.GetModel());
    }

    Driver& driver;
};

}  // namespace

void FontsPage::SaveDownloadedFonts() {
    driver->GetDownloadedFonts().Save(GetPrinterModel());
    Refresh();
}

void FontsPage::RunModelCommand() {
    if (driver->OnFontsPageCommand(window)) SaveDownloadedFonts();
}

void FontsPage::DownloadFont() {
    DownloadedFont font;
    if (!RunFontDownloadDialog(*this, font) || !FontDownloader(*driver).Download(font)) return;
    Reveal(driver->GetDownloadedFonts().Add(font), FontView::kDownloaded);
    SaveDownloadedFonts();
}

void FontsPage::DownloadAll() {
    FontDownloader downloader(*driver);
    for (const auto& font : driver->GetDownloadedFonts()) {
        if (font->status == DownloadedFont::Status::kPending) continue;
        if (downloader.Download(*font)) font->status = DownloadedFont::Status::kDownloaded;
    }
    SaveDownloadedFonts();
}

void FontsPage::AddBarCodeFont() {
    BarCodeDataFont font;
    font.resolution = GetPrinterModel().GetXResolution();
    if (const auto* selected = GetSelected<BarCodeDataFont>()) font = *selected;
    if (!RunBarCodeFontDialog(*this, font)) return;
    Reveal(driver->GetDataFonts().AddOrReplace(font.Clone())->AsBarCode(), FontView::kBarCodes);
}

void FontsPage::AddRfidFont() {
    RfidDataFont font;
    if (const auto* selected = GetSelected<RfidDataFont>()) font = *selected;
    if (!RunRfidFontDialog(*this, font)) return;
    Reveal(driver->GetDataFonts().AddOrReplace(font.Clone())->AsRfid(), FontView::kRfid);
}

void FontsPage::AddSubstitution() {
    FontMapping mapping;
    if (!RunSubstitutionDialog(*this, mapping, nullptr)) return;
    Reveal(driver->GetFontMappings().Add(mapping), FontView::kSubstitutions);
}

void FontsPage::AddAlias() {
    FontMapping mapping;
    if (!RunAliasDialog(*this, mapping, nullptr)) return;
    Reveal(driver->GetFontMappings().Add(mapping), FontView::kAliases);
}

void FontsPage::AddPredefinedFont() {
    OptionalFont font;
    if (!RunOptionalFontsDialog(*this, font) || !font.HasName()) return;
    Reveal(driver->GetOptionalFonts().Add(font), FontView::kOptional);
}

void FontsPage::AddUserDefinedFont() {
    OptionalFont font;
    if (!RunUserDefinedFontDialog(*this, font, nullptr)) return;
    Reveal(driver->GetOptionalFonts().Add(font), FontView::kOptional);
}

void FontsPage::EditSelection() {
    if (auto* barCode = GetSelected<BarCodeDataFont>()) {
        if (RunBarCodeFontDialog(*this, *barCode)) Reveal(barCode);
    } else if (auto* rfid = GetSelected<RfidDataFont>()) {
        if (RunRfidFontDialog(*this, *rfid)) Reveal(rfid);
    } else if (auto* mapping = GetSelected<FontMapping>()) {
        EditMapping(*mapping);
    } else if (auto* optional = GetSelected<OptionalFont>()) {
        EditOptionalFont(*optional);
    }
}

void FontsPage::EditMapping(FontMapping& listed) {
    // A kind that neither dialog knows is left alone.
    if (!listed.IsAlias() && listed.kind != FontMapping::Kind::kSubstitution) return;
    FontMapping copy = listed;
    const auto runDialog = listed.IsAlias() ? RunAliasDialog : RunSubstitutionDialog;
    if (!runDialog(*this, copy, &listed) || IsRestricted()) return;
    listed = copy;
    Reveal(&listed);
}

void FontsPage::EditOptionalFont(OptionalFont& listed) {
    OptionalFont copy = listed;
    const bool accepted = listed.IsCustom() ? RunUserDefinedFontDialog(*this, copy, &listed)
                                            : EditPredefinedOptionalFont(*this, userFontPolicy, copy);
    if (!accepted || IsRestricted()) return;
    listed = copy;
    Reveal(&listed);
}

void FontsPage::DeleteSelection() {
    if (MessageBox(IDS_DELETE_FONTS, IDS_DELETE_FONTS_CAPTION, MB_OKCANCEL) != IDOK) return;
    for (const FontRecord& record : GetSelectedRecords()) {
        std::visit(FontDeleter{*driver}, record);
        Refresh();
    }
}
