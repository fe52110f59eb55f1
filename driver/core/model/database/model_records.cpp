#include "core/model/database/model_records.h"

#include "core/model/database/flag_words.h"
#include "core/model/database/model_database.h"
#include "core/settings/printer_settings.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr struct {
    const char* manufacturerCode;
    const char* name;
} kCompanies[] = {
    {"in", "Intermec Corporation"},
    {"tt", "Toshiba TEC Corporation"},
    {"dt", "Datamax Corporation"},
};

const char* GetCompanyOf(const OString& manufacturerCode) {
    for (const auto& company : kCompanies) {
        if (manufacturerCode == company.manufacturerCode) return company.name;
    }
    return "Tarnwick";
}

u16 ReadLimit(PropertySet& section, const OString& key) {
    return static_cast<u16>(std::min<i32>(section.GetInt(key), INT16_MAX));
}

Length FromMicrometres(u32 stored) { return Length(static_cast<i32>(stored)); }

void ReadStock(PropertySet& model, ModelData& data) {
    const auto read = [&model](const char* key) { return Length::FromText(model.GetValue(key)); };
    data.minimumWidth = read("Stock.Minimum.X");
    data.minimumLength = read("Stock.Minimum.Y");
    data.maximumWidth = read("Stock.Maximum.X");
    data.maximumLength = read("Stock.Maximum.Y");
    data.printableWidth = read("Stock.Printable.X");
    data.printableLength = read("Stock.Printable.Y");
    data.modelUnprintableWidth = read("Stock.UnprintableWidth");
    data.defaultWidth = read("Stock.Default.X");
    data.defaultLength = read("Stock.Default.Y");
    data.tracking = ModelDatabase::ParseTracking(model.GetValue("Stock.Tracking"));
}

void ReadColor(PropertySet& model, ModelData& data) {
    using namespace ColorFlag;
    data.defaultColorState = DMCOLOR_MONOCHROME;
    if (!model.GetBool("Color")) return;

    data.colorFlags =
        MatchWords(model.GetList("Color.Spot"), {{"2", kSpot2}, {"3", kSpot3}, {"4", kSpot4}}) |
        MatchWords(model.GetList("Color.Process"), {{"CMY", kCmy}, {"CMYK", kCmyk}}) |
        MatchWords(model.GetList("Color.Spectrum"), {{"16", kSpectrum16}, {"24", kSpectrum24}, {"32", kSpectrum32}});
    if (model.GetValue("Color.DefaultState").EqualsNoCase("Color")) data.defaultColorState = DMCOLOR_COLOR;
}

// "203" or "300x600".
Resolution ParseResolution(const OString& text) {
    const StringArray numbers = SplitString(text, "x");
    const OString x = numbers.GetAt(0);
    const OString y = numbers.GetSize() > 1 ? numbers[1] : x;
    return {static_cast<u16>(x.ToInt()), static_cast<u16>(y.ToInt())};
}

void ReadResolutions(PropertySet& model, ModelData& data) {
    const StringArray items = model.GetList("Resolution");
    const size_t count = std::min(items.size(), data.resolutions.size());
    std::transform(items.begin(), items.begin() + count, data.resolutions.begin(), ParseResolution);
}

u16 ReadPorts(PropertySet& section, const char* key) {
    using namespace PortFlag;
    return MatchWords(
        section.GetList(key),
        {{"Serial", kSerial}, {"Parallel", kParallel}, {"USB", kUsb}, {"TCP/IP", kTcpIp}, {"Firewire", kFirewire}});
}

TransformOrientation ToOrientation(i32 degrees) {
    switch (degrees) {
        case 90: return TransformOrientation::k90;
        case 180: return TransformOrientation::k180;
        case 270: return TransformOrientation::k270;
        default: return TransformOrientation::k0;
    }
}

StrokeData ReadStroke(PropertySet& drawing, const OString& shape) {
    return {
        .maximumThickness = ReadLimit(drawing, shape + ".Thickness.Maximum"),
        .thicknessAnchor = ModelDatabase::ParseThicknessAnchor(drawing.GetValue(shape + ".Thickness.Anchor")),
        .anchor = ModelDatabase::ParseAnchor(drawing.GetValue(shape + ".Anchor")),
    };
}

u16 ReadTextFlags(PropertySet& drawing) {
    using namespace TextFlag;
    const u32 scaling = drawing.ListContains("Text.Scaling", "None")
                            ? kNoScaling
                            : FlagIf(drawing.ListContains("Text.Scaling", "Anisotropic"), kAnisotropic);
    return scaling | FlagIf(!drawing.ListContains("Text.Rotation", "None"), kRotation) |
           FlagIf(drawing.ListContains("Text.Rotation", "Any"), kAnyAngle) |
           FlagIf(drawing.GetBool("Text.Vertical"), kVertical);
}

void ReadDrawing(PropertySet& drawing, ModelData& data) {
    data.orientation = ToOrientation(drawing.GetInt("Transform.Orientation"));
    data.flip180 = drawing.GetBool("Transform.Flip180");
    data.mapResolution = static_cast<u16>(drawing.GetInt("Transform.MapResolution"));
    data.line = ReadStroke(drawing, "Line");
    data.box = ReadStroke(drawing, "Box");
    data.boxFill = drawing.GetBool("Box.Fill");
    data.barCodeAnchor = ModelDatabase::ParseAnchor(drawing.GetValue("BarCode.Anchor"));
    data.barCodeAnchorRelative = drawing.GetBool("BarCode.Anchor.Relative");
    data.textAnchor = ModelDatabase::ParseAnchor(drawing.GetValue("Text.Anchor"));
    data.textAnchorRelative = drawing.GetBool("Text.Anchor.Relative");
    data.textWhiteOnBlackBackground = drawing.GetBool("Text.WhiteOnBlack.Background");
    data.textFlags = ReadTextFlags(drawing);
}

StatusMonitoring ReadMonitoring(PropertySet& features) {
    if (features.ListContains("Status.Default.Monitoring", "On Demand")) return StatusMonitoring::kOnDemand;
    if (features.ListContains("Status.Default.Monitoring", "Continuous")) return StatusMonitoring::kContinuous;
    return StatusMonitoring::kNone;
}

u16 ReadStatusDisplay(PropertySet& features) {
    using namespace StatusDisplayFlag;
    const StringArray options = features.GetList("Status.Default.DisplayOptions");
    if (options.IsEmpty()) return kShowWindowOnError | kShowIcon;
    return MatchWords(
        options, {{"ShowWindow", kShowWindow}, {"ShowWindowOnError", kShowWindowOnError}, {"ShowIcon", kShowIcon}});
}

void ReadStatus(PropertySet& features, ModelData& data) {
    data.defaultMonitoring = ReadMonitoring(features);
    data.defaultStatusDisplay = ReadStatusDisplay(features);
    data.defaultVerifyComplete =
        MatchWords(features.GetList("Status.Default.VerifyComplete"),
                   {{"Page", VerifyFlag::kPage | VerifyFlag::kJob}, {"Job", VerifyFlag::kJob}});
    data.statusPorts = ReadPorts(features, "Status.Ports");
    // A print server puts a serial or parallel printer on the network.
    if (data.statusPorts & (PortFlag::kSerial | PortFlag::kParallel)) data.statusPorts |= PortFlag::kTcpIp;
}

u16 ReadDownloadFlags(PropertySet& font) {
    using namespace DownloadFlag;
    u16 flags = 0;
    if (font.GetBool("Download.TrueType")) {
        flags |= kTrueType | FlagIf(font.GetBool("Download.TrueType.SymbolFont"), kSymbolFont);
    }
    if (font.GetBool("Download.Bitmap")) {
        flags |=
            kBitmap | MatchWords(font.GetList("Download.Bitmap.Orientation"), {{"0", kBitmapAt0}, {"90", kBitmapAt90}});
    }
    return flags;
}

void ApplySpecifications(const PrinterSettings& settings, ModelData& data) {
    data.minimumWidth = FromMicrometres(settings.GetMinimumPageWidth());
    data.maximumWidth = FromMicrometres(settings.GetMaximumPageWidth());
    data.minimumLength = FromMicrometres(settings.GetMinimumPageLength());
    data.maximumLength = FromMicrometres(settings.GetMaximumPageLength());
    data.printableWidth = FromMicrometres(settings.GetPrintableWidth());
    data.tracking = static_cast<StockTracking>(settings.GetTracking());

    const Resolution specified{static_cast<u16>(settings.GetXResolution()),
                               static_cast<u16>(settings.GetYResolution())};
    if (specified != data.resolutions[0]) data.resolutions = {specified};
}

void ApplyPrinterSettings(const PrinterSettingsKey& printerKey, ModelData& data) {
    data.unprintableWidth =
        FromMicrometres(printerKey.GetDword(kUnprintableWidthKey, data.modelUnprintableWidth.GetMicrometres()));

    const PrinterSettings settings(printerKey);
    if (settings.GetSpecificationsOverride()) ApplySpecifications(settings, data);
    if (settings.GetDisableCopiesLimit()) data.copiesLimit = kNoCopiesLimit;
}

}  // namespace

ManufacturerInfo ModelDatabase::BuildManufacturerInfo() {
    ManufacturerInfo info{};
    OString::FromField(modelData.companyName).CopyTo(info.name);
    OString(GetCompanyOf(identity.manufacturerCode)).CopyTo(info.companyName);
    identity.manufacturerCode.CopyTo(info.manufacturerCode);
    return info;
}

DriverInfo ModelDatabase::BuildDriverInfo() {
    DriverInfo info;
    identity.modelCode.GetNarrowView().copy(info.modelCode, sizeof info.modelCode);
    return info;
}

ModelData ModelDatabase::BuildModelData() {
    ModelData data{};
    SelectLevel(ModelSectionLevel::kModel);
    ReadStock(*this, data);
    ReadColor(*this, data);
    ReadResolutions(*this, data);
    data.bidirectionalPorts = ReadPorts(*this, "Ports.Bidirectional") & (PortFlag::kParallel | PortFlag::kUsb);

    SelectLevel(ModelSectionLevel::kDrawing);
    ReadDrawing(*this, data);

    SelectLevel(ModelSectionLevel::kFeatures);
    ReadStatus(*this, data);

    SelectLevel(ModelSectionLevel::kMethod);
    const u16 copiesLimit = ReadLimit(*this, "Copies.Limit");
    data.copiesLimit = copiesLimit ? copiesLimit : kNoCopiesLimit;

    SelectLevel(ModelSectionLevel::kFont);
    data.downloadFlags = ReadDownloadFlags(*this);

    SelectLevel(ModelSectionLevel::kManufacturer);
    GetValue("CompanyName").CopyTo(data.companyName);
    GetValue("ProductName").CopyTo(data.productName);
    GetValue("Fonts.Prefix").CopyTo(data.fontsPrefix);

    ApplyPrinterSettings(printerKey, data);
    return data;
}
