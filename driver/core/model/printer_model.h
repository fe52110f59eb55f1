// Everything that the model data says about one printer.
#pragma once

#include <memory>

#include "core/library/array.h"
#include "core/library/handles.h"
#include "core/model/database/capability_records.h"
#include "core/model/database/model_records.h"
#include "core/model/database/rfid_capabilities.h"

class ModelDatabase;
class OPrinterInfo;
class PrinterSettingsKey;
class PropertySet;
class ZipArchive;

struct FontGroupInfo {
    StringArray fonts;
    bool scaleToResolution = false;
    OString encodingClass;
    u32 restrictedMethods = 0;
};

struct DitherOptions {
    bool offersExtraMethod;  // The graphics page enables its last dithering choice only then.
    u32 defaultMethod;
};

// The numbers by which a plug-in identifies itself.
using ModelValues = std::array<u32, 3>;

// No question fails: what the model data lacks reads as zero, empty or the stated default. A model belongs to one
// thread. The records that it hands out are its own copies and live as long as it does.
class PrinterModel : NonCopyable {
public:
    PrinterModel();
    virtual ~PrinterModel();

    // Binds the model to its printer, once.
    void Initialize(const OPrinterInfo& printer);
    // To be called after changing a setting on which the answers depend. This model reloads its ModelData; later
    // models, in any process, build all their records anew.
    void InvalidateCache();

    // On each side of the default form.
    virtual Length GetSideMargin() const;
    virtual void FillModelValues(ModelValues&) const {}
    virtual DitherOptions GetDitherOptions() const { return {.offersExtraMethod = false, .defaultMethod = 2}; }

    // Identity.
    PrinterSettingsKey& GetSettingsKey() const;
    const OString& GetPrinterName() const;
    const OString& GetModelName() const;                    // The name of the printer's driver.
    const char* GetOemCode() const { return oemCode; }      // "o" and the two letters of the manufacturer.
    const char* GetModelCode() const { return modelCode; }  // Up to three letters, in a zero-filled field of four.
    ZipArchive& GetArchive() const;
    OString GetCompanyName() const { return OString::FromField(GetModelData().companyName); }
    OString GetFontsPrefix() const { return OString::FromField(GetModelData().fontsPrefix); }
    const char* GetProductName() const { return GetModelData().productName; }

    // Records. All but the first are loaded on first use.
    const ModelData& GetModelData() const;
    const DriverInfo& GetDriverInfo() const;
    const ManufacturerInfo& GetManufacturerInfo() const;
    const CapabilitiesData& GetCapabilities() const;
    const RfidCapabilities& GetRfidCapabilities() const;
    Bytes GetCustomData() const;

    // Paper.
    Length GetDefaultStockWidth() const { return GetModelData().defaultWidth; }
    Length GetDefaultStockLength() const { return GetModelData().defaultLength; }
    Length GetMinimumStockWidth() const { return GetModelData().minimumWidth; }
    Length GetMinimumStockLength() const { return GetModelData().minimumLength; }
    Length GetMaximumStockWidth() const { return GetModelData().maximumWidth; }
    Length GetMaximumStockLength() const { return GetModelData().maximumLength; }
    Length GetPrintableWidth() const { return GetModelData().printableWidth; }
    Length GetUnprintableWidth() const { return GetModelData().unprintableWidth; }
    Length GetModelUnprintableWidth() const { return GetModelData().modelUnprintableWidth; }
    // The default width with both side margins.
    Length GetDefaultPaperWidth() const;
    StockTracking GetStockTracking() const { return GetModelData().tracking; }
    bool IsCenterTracking() const { return GetStockTracking() == StockTracking::kCenter; }

    // Colour, resolution and drawing.
    u8 GetDefaultColorState() const { return GetModelData().defaultColorState; }
    // True when the model has any of these ColorFlag bits.
    bool SupportsColor(u16 mask) const { return GetModelData().colorFlags & mask; }
    u16 GetXResolution() const { return GetModelData().resolutions[0].x; }
    u16 GetYResolution() const { return GetModelData().resolutions[0].y; }
    // Fills in x and y of each resolution, and gives the number of pairs.
    i32 GetResolutions(DWordArray& values) const;
    u16 GetMapResolution() const { return GetModelData().mapResolution; }
    TransformOrientation GetTransformOrientation() const { return GetModelData().orientation; }
    bool CanFlip180() const { return GetModelData().flip180; }
    bool CanMirror() const { return GetCapabilities().transformFlags & TransformFlag::kMirror; }
    bool CanInvert() const { return GetCapabilities().transformFlags & TransformFlag::kInverse; }
    u16 GetMaximumLineThickness() const { return GetModelData().line.maximumThickness; }
    u16 GetMaximumBoxThickness() const { return GetModelData().box.maximumThickness; }
    bool CanRotateTextAnyAngle() const { return GetModelData().textFlags & TextFlag::kAnyAngle; }
    bool CanScaleText() const { return !(GetModelData().textFlags & TextFlag::kNoScaling); }
    bool SupportsBarCodes() const;

    // Print methods.
    u16 GetCopiesLimit() const { return GetModelData().copiesLimit; }
    bool CanCacheFormats() const { return GetCapabilities().methodFlags & MethodFlag::kCacheFormat; }
    bool CanCacheGraphics() const { return GetCapabilities().methodFlags & MethodFlag::kCacheGraphic; }
    bool UsesPrinterCommandFont() const;

    // Ports and status monitoring.
    bool IsParallelBidirectional() const { return GetModelData().bidirectionalPorts & PortFlag::kParallel; }
    bool IsUsbBidirectional() const { return GetModelData().bidirectionalPorts & PortFlag::kUsb; }
    u16 GetStatusPorts() const { return GetModelData().statusPorts; }
    StatusMonitoring GetDefaultMonitoring() const { return GetModelData().defaultMonitoring; }
    u16 GetDefaultStatusDisplay() const { return GetModelData().defaultStatusDisplay; }
    void WriteDefaultStatusSettings();

    // Font download.
    bool CanDownloadFonts() const { return CanDownloadTrueType() || CanDownloadBitmapFonts(); }
    bool CanDownloadTrueType() const { return GetModelData().downloadFlags & DownloadFlag::kTrueType; }
    bool CanDownloadSymbolFonts() const { return GetModelData().downloadFlags & DownloadFlag::kSymbolFont; }
    bool CanDownloadBitmapFonts() const { return GetModelData().downloadFlags & DownloadFlag::kBitmap; }
    bool CanDownloadBitmapOrientation(i32 quarterTurns) const;

    // RFID. The argument is one RfidTagType.
    bool HasRfid() const { return GetRfidTagTypeMask(GetRfidCapabilities()) != 0; }
    bool RfidSupportsWriteProtect(u32 tagType) const;
    bool RfidSupportsStartBlock(u32 tagType) const;
    u16 GetRfidSegments(u32 tagType) const { return GetRfidCapabilities().GetTableRow(tagType).segments; }
    u16 GetRfidDefaultSegment(u32 tagType) const { return GetRfidCapabilities().GetTableRow(tagType).defaultSegment; }

    // Any key. A section is "Driver", "Manufacturer", "Model", "Encodings", a link of the model's section ("Font",
    // "RFID"), or "File:Section".
    OString GetString(const OString& section, const OString& key, const OString& fallback = {}) const;
    bool GetBool(const OString& section, const OString& key, bool fallback = false) const;
    i32 GetInt(const OString& section, const OString& key, i32 fallback = 0) const;

    // Optional fonts.
    bool AllowsCustomFonts() const;
    bool AllowsPredefinedFonts() const;
    StringArray GetFontProviders() const;
    // The fonts of a provider.
    StringArray GetFontOptionKeys(const OString& provider) const;
    OString GetFontOption(const OString& provider, const OString& font, const OString& attribute) const;

    // Font groups: the model's own, with those that the user added and without those that the user removed.
    StringArray GetFontGroups() const;
    bool HasFontGroups() const { return !GetFontGroups().IsEmpty(); }
    // False for a group without fonts.
    [[nodiscard]] bool GetFontGroup(const OString& group, FontGroupInfo& info) const;
    StringArray GetExpansionFonts() const;
    StringArray GetExcludedFonts() const;
    void SetExpansionFonts(const StringArray& groups);
    void SetExcludedFonts(const StringArray& groups);
    // RestrictedMethod bits.
    static u32 ParseRestrictedMethods(const StringArray& words);

    // The encodings of the model's fonts, the most useful on this system first.
    const StringArray& GetEncodings() const;
    OString GetDescription(const OString& encoding) const;
    bool SupportsUnicodeEncoding() const;
    const ByteArray& GetCharacterSets() const;
    // True when the only character set is DEFAULT_CHARSET, which stands for all.
    bool UsesUnicodeCharacterSet() const;
    OString GetTrueTypeEncodingClass() const;
    OString GetSymbolFontEncodingClass() const;
    // The ANSI code pages among the names, the system's own first.
    static StringArray FilterAnsiEncodings(const StringArray& names, u32 ansiCodePage);
    static StringArray SortEncodings(const StringArray& names, const StringArray& preferred, u32 ansiCodePage,
                                     u32 oemCodePage);

    // The answer to a DC_ question of DeviceCapabilities; -1 when there is none.
    i32 GetDeviceCapability(u16 capability, void* output, const DEVMODEW* devMode) const;

private:
    PropertySet& Select(const OString& section) const;
    // The keys of the section that a key of the font section names.
    StringArray GetLinkedKeys(const OString& fontLink) const;
    StringArray GetEncodingClasses() const;
    StringArray GetEncodingNames() const;
    StringArray GetPreferredEncodings(const StringArray& names) const;
    StringArray BuildEncodings() const;
    ByteArray BuildCharacterSets() const;

    const std::unique_ptr<ModelDatabase> database;
    char oemCode[4] = {};
    char modelCode[4] = {};
    // Built on first use.
    mutable StringArray encodings;
    mutable ByteArray characterSets;
};
