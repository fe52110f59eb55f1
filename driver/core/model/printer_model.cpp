/*
 * Answers questions about one printer by passing them on to a single ModelDatabase, which supplies
 * the typed records and the loose keys. Initialize has to run first: it binds the database to the
 * printer, and the identity, the codes and the records all come from there. Typed questions read a
 * field of a record. Questions by section and key go through Select, which moves the one shared
 * database to that section, so each lookup selects anew.
 */
#include "core/model/printer_model.h"

#include "core/model/database/model_database.h"
#include "core/settings/printer_settings.h"

namespace {

constexpr Length kSideMargin = Length::FromCount(Length::kPerInch / 20);

}  // namespace

// The header only declares ModelDatabase, so the constructor and destructor stand here, where its
// full type is known to the unique_ptr.
PrinterModel::PrinterModel() : database(std::make_unique<ModelDatabase>()) {}

PrinterModel::~PrinterModel() = default;

// Bind comes first because the codes and the model data depend on the printer. The codes are
// copied into the model's own fields, to which GetOemCode and GetModelCode return pointers.
void PrinterModel::Initialize(const OPrinterInfo& printer) {
    database->Bind(printer);
    database->GetOemCode().CopyTo(oemCode);
    database->GetIdentity().modelCode.CopyTo(modelCode);
    database->LoadModelData();
}

void PrinterModel::InvalidateCache() { database->InvalidateRecords(); }

PrinterSettingsKey& PrinterModel::GetSettingsKey() const { return database->GetSettingsKey(); }
const OString& PrinterModel::GetPrinterName() const { return database->GetIdentity().printerName; }
const OString& PrinterModel::GetModelName() const { return database->GetIdentity().driverName; }
ZipArchive& PrinterModel::GetArchive() const { return database->EnsureArchives(); }

const ModelData& PrinterModel::GetModelData() const { return database->GetModelData(); }
const DriverInfo& PrinterModel::GetDriverInfo() const { return database->LoadDriverInfo(); }
const ManufacturerInfo& PrinterModel::GetManufacturerInfo() const { return database->LoadManufacturerInfo(); }
const CapabilitiesData& PrinterModel::GetCapabilities() const { return database->LoadCapabilities(); }
const RfidCapabilities& PrinterModel::GetRfidCapabilities() const { return database->LoadRfidCapabilities(); }
Bytes PrinterModel::GetCustomData() const { return database->LoadCustomData(); }

Length PrinterModel::GetSideMargin() const { return kSideMargin; }

// Adds in micrometres: a stock of 101600 with margins of 1270 gives 104140. The margin comes from
// the virtual function, so a plug-in's own margin counts here too.
Length PrinterModel::GetDefaultPaperWidth() const {
    return Length(GetDefaultStockWidth().GetMicrometres() + 2 * GetSideMargin().GetMicrometres());
}

bool PrinterModel::SupportsBarCodes() const {
    return std::ranges::any_of(GetCapabilities().barCodes, &BarCodeCapability::IsSupported);
}

// A model without this key counts as using the command.
bool PrinterModel::UsesPrinterCommandFont() const { return GetBool("Method", "PrinterCommand.Font", true); }

// Continuous monitoring sets both of the first two settings; a default other than none or
// continuous sets only the first.
void PrinterModel::WriteDefaultStatusSettings() {
    const ModelData& data = GetModelData();
    PrinterSettings settings(GetSettingsKey());
    settings.SetMonitorStatus(data.defaultMonitoring != StatusMonitoring::kNone);
    settings.SetMonitorContinuously(data.defaultMonitoring == StatusMonitoring::kContinuous);
    settings.SetVerifyJobComplete(data.defaultVerifyComplete & VerifyFlag::kJob);
    settings.SetVerifyPageComplete(data.defaultVerifyComplete & VerifyFlag::kPage);
    settings.SetShowOnError(data.defaultStatusDisplay & StatusDisplayFlag::kShowWindowOnError);
    settings.SetShowIcon(data.defaultStatusDisplay & StatusDisplayFlag::kShowIcon);
    settings.Save();
}

// Only no turn and one quarter turn can succeed; other values give false whatever the flags say.
bool PrinterModel::CanDownloadBitmapOrientation(i32 quarterTurns) const {
    const u16 flags = GetModelData().downloadFlags;
    return (quarterTurns == 0 && (flags & DownloadFlag::kBitmapAt0)) ||
           (quarterTurns == 1 && (flags & DownloadFlag::kBitmapAt90));
}

bool PrinterModel::RfidSupportsWriteProtect(u32 tagType) const {
    return GetRfidCapabilities().GetTableRow(tagType).flags & RfidTagTypeRow::kWriteProtect;
}

bool PrinterModel::RfidSupportsStartBlock(u32 tagType) const {
    return GetRfidCapabilities().GetTableRow(tagType).flags & RfidTagTypeRow::kStartBlock;
}

// The result is the database itself, not a copy of the section. A later Select or GetFontGroup
// moves it elsewhere, so read what is needed before calling anything that selects.
PropertySet& PrinterModel::Select(const OString& section) const {
    database->SelectByName(section);
    return *database;
}

OString PrinterModel::GetString(const OString& section, const OString& key, const OString& fallback) const {
    return Select(section).GetValue(key, fallback);
}

bool PrinterModel::GetBool(const OString& section, const OString& key, bool fallback) const {
    return Select(section).GetBool(key, fallback);
}

i32 PrinterModel::GetInt(const OString& section, const OString& key, i32 fallback) const {
    return Select(section).GetInt(key, fallback);
}
