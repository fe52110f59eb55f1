/*
 * Writes the chosen sections of a driver's settings to a text file, reads them back, and resets
 * them. The flags select sections throughout, and a CountsRecord reports what each pass handled.
 * Import looks at the first bytes to tell the older binary formats from text, then hands the file
 * to the reader of each chosen section. Reset deletes the stored sections, reloads the objects
 * that held them, and then imports the same sections from the defaults file, so it relies on the
 * import for the final values.
 */
#include "core/printer/settings_file.h"

#include "core/library/file.h"
#include "core/library/platform.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/printer_model.h"
#include "core/printer/driver_parts.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings.h"
#include "core/settings/setting_keys.h"

namespace {

// Export starts each file with this, but import does not test for it: a file without one of the
// older signatures is read as text.
constexpr char kFileHeader[] = "<driver version='6.6'>";

OString GetDefaultsPath() { return GetModuleDirectory() + "\\Defaults.tds"; }

int WriteDataFonts(Driver& driver, OutputStream& out) {
    const int barCodes = driver.GetDataFonts().WriteBarCodeText(out);
    // RFID fonts are written only for a model that has RFID, whereas ReadDataFonts looks for both
    // kinds and leaves the model to the reader.
    return barCodes + (driver.GetModel().HasRfid() ? driver.GetDataFonts().WriteRfidText(out) : 0);
}

CountsRecord WriteSections(Driver& driver, OutputStream& out, u32 flags) {
    CountsRecord counts;
    if (flags & kSectionStocks) counts.stocks = driver.GetStockList().WriteText(out);
    if (flags & kSectionDefaultPreset) {
        driver.ExportDefaultPreset(out);
        counts.defaultPreset = true;
    }
    if (flags & kSectionPresets) counts.presets = driver.GetPresetList().WriteText(out);
    if (flags & kSectionDataFonts) counts.dataFonts = WriteDataFonts(driver, out);
    if (flags & kSectionAliasFonts) counts.aliasFonts = driver.GetFontMappings().WriteAliasText(out);
    if (flags & kSectionSubstitutionFonts)
        counts.substitutionFonts = driver.GetFontMappings().WriteSubstitutionText(out);
    if (flags & kSectionDownloadedFonts) counts.downloadedFonts = driver.GetDownloadedFonts().WriteText(out);
    if (flags & kSectionOptionalFonts) counts.optionalFonts = driver.GetOptionalFonts().WriteText(out);
    if (flags & kSectionOptions) {
        PrinterSettings(driver.GetModel().GetSettingsKey()).Export(out, driver.GetModel().GetModelName());
        counts.options = true;
    }
    if (flags & kSectionNetwork) counts.network = driver.ExportNetworkSettings(out);
    return counts;
}

int ReadDataFonts(Driver& driver, OFile& file) {
    const int barCodes = driver.GetDataFonts().ReadBarCodeText(file, driver.GetModel());
    return barCodes + driver.GetDataFonts().ReadRfidText(file, driver.GetModel());
}

bool ReadOptions(PrinterModel& model, OFile& file) {
    if (!PrinterSettings(model.GetSettingsKey()).Import(file, model.GetModelName(), model.GetModelCode())) return false;
    // The import changes the stored settings beneath the model, so values it has cached may be out
    // of date.
    model.InvalidateCache();
    return true;
}

// Each reader scans the whole file, so the order of the sections in it does not matter.
CountsRecord ReadSections(Driver& driver, OFile& file, u32 flags) {
    PrinterModel& model = driver.GetModel();
    FontMappingList& mappings = driver.GetFontMappings();
    CountsRecord counts;
    if (flags & kSectionStocks) counts.stocks = driver.GetStockList().ReadText(file, &model);
    if (flags & kSectionPresets) counts.presets = driver.GetPresetList().ReadText(file, &model);
    if (flags & kSectionDataFonts) counts.dataFonts = ReadDataFonts(driver, file);
    if (flags & kSectionAliasFonts) counts.aliasFonts = mappings.ReadAliasText(file, model);
    if (flags & kSectionSubstitutionFonts) counts.substitutionFonts = mappings.ReadSubstitutionText(file, model);
    if (flags & kSectionDownloadedFonts) counts.downloadedFonts = driver.GetDownloadedFonts().ReadText(file, model);
    if (flags & kSectionOptionalFonts) counts.optionalFonts = driver.GetOptionalFonts().ReadText(file, model);
    if (flags & kSectionOptions) counts.options = ReadOptions(model, file);
    if (flags & kSectionDefaultPreset) counts.defaultPreset = driver.ImportDefaultPreset(file);
    if (flags & kSectionNetwork) counts.network = driver.ImportNetworkSettings(file);
    return counts;
}

// Three older binary formats hold one list each. Anything else is text.
CountsRecord ReadSettingsFile(Driver& driver, OFile& file, u32 flags) {
    char start[4];
    // A file of fewer than four bytes changes nothing and gives zero counts.
    if (file.Read(start, sizeof start) != sizeof start) return {};
    // The readers need the signature too, so they start again from the first byte.
    file.Seek(0);

    const std::string_view magic(start, sizeof start);
    CountsRecord counts;
    // This signature has two characters, the others four. A binary file whose one section was not
    // asked for is left unread: a "DM" file with only kSectionStocks set gives zero counts.
    if (magic.starts_with("DM")) {
        if (flags & kSectionPresets) counts.presets = driver.GetPresetList().ReadLegacyFile(file, &driver.GetModel());
    } else if (magic == "TBF1") {
        if (flags & kSectionDataFonts) counts.dataFonts = driver.GetDataFonts().ReadLegacyFile(file, driver.GetModel());
    } else if (magic == "TFM1") {
        if (flags & kSectionStocks) counts.stocks = driver.GetStockList().ReadLegacyFile(file);
    } else {
        file.SetCodePage(kCodePageUtf8);
        counts = ReadSections(driver, file, flags);
    }
    return counts;
}

// Downloaded and optional fonts describe what is in the printer, so they stay.
void ClearSections(Driver& driver, u32 flags) {
    PrinterModel& model = driver.GetModel();
    // Deletes the node of a chosen section and tells whether it was chosen. The reload in each
    // branch must follow the delete, or the object would pick up the old entries again.
    const auto clear = [&](u32 section, const wchar_t* node) {
        if (flags & section) model.GetSettingsKey().Delete(node, true);
        return (flags & section) != 0;
    };
    if (clear(kSectionStocks, kStockNode)) driver.ReloadStock();
    if (clear(kSectionPresets, kPresetsNode)) {
        driver.ReloadPresets();
        // The reload reads a node that has just been deleted, so the built-in presets have to be
        // added again.
        driver.AddBuiltInPresets();
    }
    if (clear(kSectionDataFonts, kDataFontsNode)) driver.GetDataFonts().Load(model);
    if (clear(kSectionOptions, kSettingsNode)) model.InvalidateCache();
    if (flags & kSectionDefaultPreset) DevModeRef(driver.GetDevMode()).BuildDefault(model);
    if (clear(kSectionAliasFonts, kAliasFontsNode)) driver.GetFontMappings().Load(model);
    if (clear(kSectionSubstitutionFonts, kFontSubstitutionsNode)) driver.GetFontMappings().Load(model);
}

}  // namespace

bool Driver::ExportSettings(const OString& path, u32 flags, CountsRecord* counts) {
    // Cleared at once, so that a failed export reports nothing instead of what the caller had
    // there.
    if (counts) *counts = {};
    OFile file;
    if (!file.Open(path, OFile::kCreate | OFile::kWrite)) return false;
    file.SetCodePage(kCodePageUtf8);
    file << kFileHeader << EndLine << EndLine;
    const CountsRecord written = WriteSections(*this, file, flags);
    // The export counts as done only when the file has closed without an error; until then the
    // caller's counts stay zero.
    if (!file.Close()) return false;
    if (counts) *counts = written;
    return true;
}

void Driver::ImportSettings(const OString& path, u32 flags, CountsRecord* counts) {
    OFile file(path, OFile::kRead);
    const CountsRecord read = ReadSettingsFile(*this, file, flags);
    // The custom size is one of the options, and the list would save its old one over it.
    if (read.options && parts->stock) parts->stock->ReloadUserForm();
    if (counts) *counts = read;
}

void Driver::LoadInstallDefaults() { ImportSettings(GetDefaultsPath(), kAllSections); }

void Driver::SendFile(const OString& path) { SendFileToPrinter(path); }

// The order matters: the old sections go first, then the defaults are read into the emptied
// places. A section that the defaults file lacks keeps the state that the clearing left.
void Driver::ResetSettings(u32 flags) {
    ClearSections(*this, flags);
    // Needed here as well as in ImportSettings, which reloads the custom size only if the defaults
    // file holds options.
    if ((flags & kSectionOptions) && parts->stock) parts->stock->ReloadUserForm();
    // Read before the network node is deleted, since afterwards there is no old port left to
    // compare with.
    const u32 portBefore = monitor.GetTcpPort();
    if (flags & kSectionNetwork) model->GetSettingsKey().WithoutShadow().Delete(kNetworkNode, true);

    // The import of these two sections does the following itself.
    CountsRecord defaults;
    ImportSettings(GetDefaultsPath(), flags, &defaults);
    // The flag is also false when the default preset was not among the chosen sections, so the
    // present DevMode is written to the printer then too.
    if (IsNtPlatform() && !defaults.defaultPreset) OPrinterInfo(printerHandle).SetDevMode(GetDevMode());
    // Deleting the network settings need not change the port: if it already had its default value,
    // both readings agree and the monitor keeps running.
    if (!defaults.network && monitor.GetTcpPort() != portBefore) monitor.RequestRestart();
}
