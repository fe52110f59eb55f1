// One printer's view of the model data.
#pragma once

#include <optional>

#include "core/model/database/capability_records.h"
#include "core/model/database/model_records.h"
#include "core/model/database/model_words.h"
#include "core/model/database/property_set.h"
#include "core/model/database/rfid_capabilities.h"
#include "core/model/database/zip_archive.h"
#include "core/settings/printer_settings_key.h"

class ModelObjectCacheGuard;

// The links of the section chain. Driver is its start; Manufacturer and Model hang on it, Encodings on Font, and the
// others on Model.
enum class ModelSectionLevel {
    kDriver,
    kManufacturer,
    kModel,
    kBarCode,
    kEncodings,
    kDrawing,
    kFeatures,
    kFont,
    kMethod,
    kRfid,
    kCustomData,
};

// What selects a printer's model data.
struct ModelIdentity {
    OString printerName;
    OString driverName;        // Names the driver's section.
    OString modelCode;         // Three letters, lower case.
    OString manufacturerCode;  // Two letters, lower case.
};

// Walks from the driver's section to those of the manufacturer, the model and its abilities. All the inherited readers
// prefer a non-empty "Key(XX)" to "Key", where XX is the manufacturer code in upper case. Belongs to one thread.
class ModelDatabase : public PropertySet {
public:
    // Binds the database and its settings key to a printer, once. Opens nothing yet.
    void Bind(const OPrinterInfo& printer);
    const ModelIdentity& GetIdentity() const { return identity; }
    // "o" and the manufacturer code.
    OString GetOemCode() const { return "o" + identity.manufacturerCode; }
    PrinterSettingsKey& GetSettingsKey() { return printerKey; }

    // The manufacturer's base archive and the model's archive, opened at the first call.
    ZipArchive& EnsureArchives();

    void SelectLevel(ModelSectionLevel level);
    // A selector with ":", one of "Driver", "Manufacturer", "Model" and "Encodings", or a link of the model's section.
    void SelectByName(const OString& name);
    // The selector that a link of the present section names, unless "Settings:Table/" + key replaces it.
    OString ResolveSection(const OString& key);

    // The value of a key of the encodings section, kept in the printer's "MODEL:" settings.
    OString GetFontEncodings(const OString& font);
    // The text font, then the bar-code font. Their names begin with the manufacturer's fonts prefix.
    std::array<DefaultFontEntry, 2> GetDefaultFonts(const OString& fontsPrefix);

    static ModelAnchor ParseAnchor(const OString& word);
    static ThicknessAnchor ParseThicknessAnchor(const OString& word);
    static StockTracking ParseTracking(const OString& word);

    // The key of one of this printer's records ("ModelData") in the object cache.
    OString GetRecordKey(const OString& recordName) const;
    // Has the link to the model's section resolved anew at its next use.
    void ForgetModelSection() { modelSection = OString(); }

    // Takes the model record from the object cache, or builds it. A changed "MODEL:Synchronization" empties the cache.
    void LoadModelData();
    const ModelData& GetModelData() const { return modelData; }
    // Deletes the printer's cached answers, writes a new synchronization stamp and loads the model record again.
    void InvalidateRecords();
    // Each of these is loaded once, and is this object's own copy from then on.
    const ManufacturerInfo& LoadManufacturerInfo();
    const DriverInfo& LoadDriverInfo();
    const CapabilitiesData& LoadCapabilities();
    const RfidCapabilities& LoadRfidCapabilities();
    Bytes LoadCustomData();

protected:
    const OString* FindValue(const OString& key) override;

private:
    template <typename Record>
    Record LoadRecord(const char* name, Record (ModelDatabase::*build)());
    void ShareRecord(ModelObjectCacheGuard& cache, const OString& key, Bytes record) const;
    ModelData BuildModelData();
    ManufacturerInfo BuildManufacturerInfo();
    DriverInfo BuildDriverInfo();
    CapabilitiesData BuildCapabilities();
    RfidCapabilities BuildRfidCapabilities();
    ByteBuffer BuildCustomData();

    ModelIdentity identity;
    OString keySuffix;
    PrinterSettingsKey printerKey;
    ZipArchive* archives = nullptr;
    OString modelSection;

    u32 stamp = 0;  // Under which the model record was loaded.
    ModelData modelData{};
    std::optional<ManufacturerInfo> manufacturerInfo;
    std::optional<DriverInfo> driverInfo;
    std::optional<CapabilitiesData> capabilities;
    std::optional<RfidCapabilities> rfidCapabilities;
    std::optional<ByteBuffer> customData;
};
