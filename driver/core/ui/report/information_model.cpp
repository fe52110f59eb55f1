// The tabs about the printer model: its capabilities, its stocks and its bar codes.

#include "core/library/platform.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/media/stock_list.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/symbology_name.h"
#include "core/settings/printer_settings.h"
#include "core/ui/report/information_sections.h"
#include "resources/graphics_ids.h"

namespace {

// An item of a list, by text id or literal text. It is listed when its bit is set, or, if `whenClear`, when it is not.
struct Item {
    u32 bit;
    u32 textId;
    const char* literal = nullptr;
    bool whenClear = false;
};
using Items = std::span<const Item>;

constexpr Item Literal(u32 bit, const char* text) { return {bit, 0, text}; }
constexpr Item Unless(u32 bit, u32 textId) { return {bit, textId, nullptr, true}; }
constexpr Item Always(u32 textId) { return Unless(0, textId); }

constexpr Item kLinePens[] = {Always(IDS_INFO_BLACK),
                              {LineFlag::kWhitePen, IDS_INFO_WHITE},
                              {LineFlag::kInversePen, IDS_INFO_INVERSE},
                              {LineFlag::kColorPen, IDS_INFO_COLOR}};
constexpr Item kDiagonalPens[] = {{LineFlag::kDiagonal, IDS_INFO_BLACK},
                                  {LineFlag::kDiagonalWhitePen, IDS_INFO_WHITE},
                                  {LineFlag::kDiagonalInversePen, IDS_INFO_INVERSE}};
constexpr Item kBoxStyles[] = {Always(IDS_INFO_BLACK),
                               {BoxFlag::kWhitePen, IDS_INFO_WHITE},
                               {BoxFlag::kInversePen, IDS_INFO_INVERSE},
                               {BoxFlag::kColorPen, IDS_INFO_COLOR},
                               {BoxFlag::kRounded, IDS_INFO_ROUNDED}};

template <u32 kBit>
constexpr Item kYesWhenSet[2] = {{kBit, IDS_YES}, Unless(kBit, IDS_NO)};
template <u32 kBit>
constexpr Item kYesWhenClear[2] = {{kBit, IDS_NO}, Unless(kBit, IDS_YES)};

constexpr Item kCode128Encodings[] = {Unless(Code128Option::kNoManualEncoding, IDS_MANUAL),
                                      {Code128Option::kAutoEncoding, IDS_AUTOMATIC}};
constexpr Item kDataMatrixEccs[] = {
    Literal(DataMatrixOption::kEcc000, "000"), Literal(DataMatrixOption::kEcc010, "010"),
    Literal(DataMatrixOption::kEcc040, "040"), Literal(DataMatrixOption::kEcc050, "050"),
    Literal(DataMatrixOption::kEcc060, "060"), Literal(DataMatrixOption::kEcc070, "070"),
    Literal(DataMatrixOption::kEcc080, "080"), Literal(DataMatrixOption::kEcc090, "090"),
    Literal(DataMatrixOption::kEcc100, "100"), Literal(DataMatrixOption::kEcc110, "110"),
    Literal(DataMatrixOption::kEcc120, "120"), Literal(DataMatrixOption::kEcc130, "130"),
    Literal(DataMatrixOption::kEcc140, "140"), Literal(DataMatrixOption::kEcc200, "200")};
constexpr Item kMaxiCodeModes[] = {Literal(MaxiCodeOption::kMode2, "2"), Literal(MaxiCodeOption::kMode3, "3"),
                                   Literal(MaxiCodeOption::kMode4, "4"), Literal(MaxiCodeOption::kMode5, "5"),
                                   Literal(MaxiCodeOption::kMode6, "6")};
constexpr Item kQrModels[] = {Literal(QrCodeOption::kModel1, "1"), Literal(QrCodeOption::kModel2, "2")};
constexpr Item kQrModes[] = {{QrCodeOption::kManualMode, IDS_MANUAL}, {QrCodeOption::kAutoMode, IDS_AUTOMATIC}};
constexpr Item kQrMasks[] = {{QrCodeOption::kManualMask, IDS_MANUAL}, {QrCodeOption::kAutoMask, IDS_AUTOMATIC}};
constexpr Item kAztecFinders[] = {{AztecOption::kAutoFinder, IDS_AUTOMATIC},
                                  {AztecOption::kCompactFinder, IDS_AZTEC_COMPACT},
                                  {AztecOption::kFullFinder, IDS_AZTEC_FULL}};
constexpr Item kCompositeTypes[] = {{RssOption::kRss14, IDS_RSS_14},
                                    {RssOption::kTruncated, IDS_RSS_TRUNCATED},
                                    {RssOption::kStacked, IDS_RSS_STACKED},
                                    {RssOption::kOmnidirectional, IDS_RSS_OMNIDIRECTIONAL},
                                    {RssOption::kLimited, IDS_RSS_LIMITED},
                                    {RssOption::kExpanded, IDS_RSS_EXPANDED},
                                    {RssOption::kExpandedStacked, IDS_RSS_EXPANDED_STACKED},
                                    {CompositeOption::kEan8, IDS_INFO_COMPOSITE_EAN8},
                                    {CompositeOption::kEan13, IDS_INFO_COMPOSITE_EAN13},
                                    {CompositeOption::kUpcA, IDS_INFO_COMPOSITE_UPC_A},
                                    {CompositeOption::kUpcE, IDS_INFO_COMPOSITE_UPC_E},
                                    {CompositeOption::kCode128CcAB, IDS_COMPOSITE_128_CC_AB},
                                    {CompositeOption::kCode128CcC, IDS_COMPOSITE_128_CC_C}};
constexpr Items kRssTypes = Items(kCompositeTypes).first(7);
constexpr Item kRestrictions[] = {{BarCodeRestriction::kSerialization, IDS_INFO_WITH_SERIALIZATION},
                                  {BarCodeRestriction::kVariableData, IDS_INFO_WITH_VARIABLE_DATA},
                                  {BarCodeRestriction::kTemplateFile, IDS_INFO_WITH_TEMPLATES}};

struct OptionRow {
    Symbology symbology;
    u32 labelId;
    Items items;
    const char* literalLabel = nullptr;
};

constexpr OptionRow kOptionRows[] = {
    {Symbology::kCode128, IDS_INFO_ENCODING, kCode128Encodings},
    {Symbology::kPdf417, IDS_INFO_TRUNCATED, kYesWhenClear<Pdf417Option::kNoTruncated>},
    {Symbology::kDataMatrix, 0, kDataMatrixEccs, "ECC"},
    {Symbology::kMaxiCode, IDS_INFO_MODES, kMaxiCodeModes},
    {Symbology::kMaxiCode, IDS_INFO_ZIPPER_BLOCK, kYesWhenSet<MaxiCodeOption::kZipperBlock>},
    {Symbology::kMaxiCode, IDS_INFO_CONTRAST_BLOCK, kYesWhenSet<MaxiCodeOption::kContrastBlock>},
    {Symbology::kQrCode, IDS_INFO_QR_MODELS, kQrModels},
    {Symbology::kQrCode, IDS_INFO_MODES, kQrModes},
    {Symbology::kQrCode, IDS_INFO_MASKS, kQrMasks},
    {Symbology::kMicroQrCode, IDS_INFO_MODES, kQrModes},
    {Symbology::kMicroQrCode, IDS_INFO_MASKS, kQrMasks},
    {Symbology::kAztec, IDS_INFO_WHITE_ON_BLACK, kYesWhenSet<AztecOption::kWhiteOnBlack>},
    {Symbology::kAztec, IDS_INFO_FINDERS, kAztecFinders},
    {Symbology::kRss, 0, kRssTypes, "Types"},
    {Symbology::kComposite, 0, kCompositeTypes, "Types"},
};

UText IdOrLiteral(u32 textId, const char* literal) { return literal ? UText(literal) : UText(textId); }

OString ListItems(const ReportPage& report, Items items, u32 bits, const char* separator) {
    StringArray texts;
    for (const Item& item : items) {
        if (((bits & item.bit) == 0) == item.whenClear)
            texts.Add(IdOrLiteral(item.textId, item.literal).Resolve(report));
    }
    return texts.Join(separator);
}

void AddSupportRow(ReportPage& report, u32 labelId, bool supported) {
    report.AddRow(labelId, supported ? IDS_INFO_SUPPORTED : IDS_INFO_NOT_SUPPORTED);
}

void AddMeasureRow(ReportPage& report, u32 labelId, u32 number, u32 unitId) {
    report.AddRow(labelId, OString::FromUnsigned(number) + ' ' + report.LoadString(unitId));
}

void AddLengthRow(ReportPage& report, u32 labelId, i32 micrometres) {
    report.AddRow(labelId, report.FormatLength(micrometres));
}

UText GetTrackingName(StockTracking tracking) {
    switch (tracking) {
        case StockTracking::kRight: return IDS_TRACKING_RIGHT;
        case StockTracking::kLeft: return IDS_TRACKING_LEFT;
        case StockTracking::kCenter: return IDS_TRACKING_CENTER;
    }
    return {};
}

void AddSpecificationRows(ReportPage& report, const PrinterModel& model) {
    OString heading = report.LoadString(IDS_INFO_SPECIFICATIONS);
    if (PrinterSettings(report.GetSettings()).GetSpecificationsOverride()) {
        heading += " " + report.LoadString(IDS_INFO_OVERRIDDEN);
    }
    const u16 mapResolution = model.GetMapResolution() ? model.GetMapResolution() : model.GetYResolution();

    report.AddSubheading(heading);
    report.AddRow(IDS_INFO_TRACKING, GetTrackingName(model.GetStockTracking()));
    report.AddRow(IDS_INFO_ORIENTATION, IDS_ROTATION_0 + static_cast<u32>(model.GetTransformOrientation()));
    AddLengthRow(report, IDS_INFO_PRINTABLE_WIDTH, model.GetPrintableWidth().GetMicrometres());
    AddLengthRow(report, IDS_INFO_MAXIMUM_LENGTH, model.GetMaximumStockLength().GetMicrometres());
    AddLengthRow(report, IDS_INFO_UNPRINTABLE_WIDTH, model.GetUnprintableWidth().GetMicrometres());
    AddMeasureRow(report, IDS_INFO_X_RESOLUTION, model.GetXResolution(), IDS_UNIT_DOTS_PER_INCH);
    AddMeasureRow(report, IDS_INFO_Y_RESOLUTION, model.GetYResolution(), IDS_UNIT_DOTS_PER_INCH);
    AddMeasureRow(report, IDS_INFO_MAP_RESOLUTION, mapResolution, IDS_UNIT_DOTS_PER_INCH);
    AddSupportRow(report, IDS_INFO_FLIP, model.CanFlip180());
    AddSupportRow(report, IDS_INFO_MIRROR, model.CanMirror());
    AddSupportRow(report, IDS_INFO_INVERT, model.CanInvert());
    report.AddRow(IDS_INFO_COLOR, model.SupportsColor(ColorFlag::kAny) ? UText("CMYK") : UText(IDS_MONOCHROME));
}

void AddDrawingRows(ReportPage& report, const PrinterModel& model) {
    const auto addShape = [&](u32 labelId, Items styles, u8 flags, u32 thicknessLabelId, u16 thickness) {
        if (!flags) return AddSupportRow(report, labelId, false);
        report.AddRow(labelId, ListItems(report, styles, flags, ","));
        if (thickness) AddMeasureRow(report, thicknessLabelId, thickness, IDS_INFO_DOTS);
    };
    const u8 lines = model.GetCapabilities().lineFlags;
    const u8 boxes = model.GetCapabilities().boxFlags;

    report.AddSubheading(IDS_INFO_DRAWING);
    addShape(IDS_INFO_LINES, kLinePens, lines, IDS_INFO_LINE_THICKNESS, model.GetMaximumLineThickness());
    report.AddRowIfSet(IDS_INFO_DIAGONAL_LINES, ListItems(report, kDiagonalPens, lines, ","));
    addShape(IDS_INFO_BOXES, kBoxStyles, boxes, IDS_INFO_BOX_THICKNESS, model.GetMaximumBoxThickness());
    AddSupportRow(report, IDS_INFO_CIRCLES, boxes & BoxFlag::kCircle);
    AddSupportRow(report, IDS_INFO_ELLIPSES, boxes & BoxFlag::kEllipse);
}

u32 GetStaticFieldSupport(u8 methods) {
    if (methods & MethodFlag::kStaticFields) return IDS_INFO_SUPPORTED;
    if (methods & MethodFlag::kStaticGraphics) return IDS_INFO_STATIC_GRAPHICS;
    return methods & MethodFlag::kRestrictedStaticGraphics ? IDS_INFO_STATIC_GRAPHICS_ALONE : IDS_INFO_NOT_SUPPORTED;
}

void AddMethodRows(ReportPage& report, const PrinterModel& model) {
    const u8 methods = model.GetCapabilities().methodFlags;
    report.AddSubheading(IDS_INFO_PRINT_METHODS);
    report.AddNumberRow(IDS_INFO_MAXIMUM_COPIES, model.GetDeviceCapability(DC_COPIES, nullptr, nullptr));
    AddSupportRow(report, IDS_INFO_SERIALIZATION, methods & MethodFlag::kSerialization);
    AddSupportRow(report, IDS_INFO_VARIABLE_DATA, methods & MethodFlag::kVariableData);
    report.AddRow(IDS_INFO_STATIC_FIELDS, GetStaticFieldSupport(methods));
    AddSupportRow(report, IDS_INFO_GRAPHIC_CACHE, model.CanCacheGraphics());
    AddSupportRow(report, IDS_INFO_FORMAT_CACHE, model.CanCacheFormats());
    AddSupportRow(report, IDS_INFO_TEMPLATE_EXPORT, model.GetCapabilities().templateExport);
}

void AddModelIdentityRows(ReportPage& report, const PrinterModel& model) {
    const DriverInfo& driver = model.GetDriverInfo();
    const ManufacturerInfo& maker = model.GetManufacturerInfo();
    report.AddSubheading(IDS_INFO_MODEL_DATA);
    report.AddRow(IDS_INFO_DRIVER_KIND, IsNtPlatform() ? "32-bit" : "16-bit");
    report.AddRow(IDS_INFO_INTERFACE_VERSION, OString::FromInt(driver.interfaceMajorVersion) + '.' +
                                                  OString::FromInt(driver.interfaceMinorVersion));
    report.AddRow(IDS_INFO_BRAND, OString::FromField(maker.name));
    report.AddRow(IDS_INFO_BRAND_COMPANY, OString::FromField(maker.companyName));
    report.AddRow(IDS_INFO_MANUFACTURER_CODE, OString::FromField(maker.manufacturerCode));
    report.AddRow(IDS_INFO_MODEL_CODE, OString::FromField(driver.modelCode));
}

void AddSymbologyRows(ReportPage& report, Symbology symbology, const BarCodeCapability& capability) {
    report.AddSubheading(GetSymbologyNameId(symbology));

    const bool lacksFullAscii =
        symbology == Symbology::kCode39FullAscii && capability.HasOption(Code39Option::kNoFullAscii);
    if (!capability.IsSupported() || lacksFullAscii) {
        const bool isSupplement = symbology == Symbology::kSupplemental2 || symbology == Symbology::kSupplemental5;
        const bool attaches = isSupplement && capability.HasOption(SupplementOption::kAnyAttached);
        return report.AddRow(IDS_INFO_SUPPORTED, attaches ? IDS_INFO_ATTACHED_ONLY : IDS_NO);
    }

    report.AddRow(IDS_INFO_SUPPORTED, IDS_YES);
    for (const OptionRow& row : kOptionRows) {
        if (row.symbology != symbology) continue;
        report.AddRow(IdOrLiteral(row.labelId, row.literalLabel),
                      ListItems(report, row.items, capability.options, ", "));
    }
    report.AddRowIfSet(IDS_INFO_NOT_USABLE_WITH, ListItems(report, kRestrictions, capability.options, ", "));
}

}  // namespace

void AddModelSection(ReportPage& report) {
    for (const auto add : {AddSpecificationRows, AddDrawingRows, AddMethodRows, AddModelIdentityRows}) {
        add(report, report.GetPrinterModel());
    }
}

void AddStockSection(ReportPage& report) {
    for (const FormItem& stock : report.GetDriver().GetStockList()) {
        if (!stock.IsListed()) continue;
        report.AddSubheading(stock.GetName());
        AddLengthRow(report, IDS_INFO_STOCK_WIDTH, stock.GetData().width);
        AddLengthRow(report, IDS_INFO_STOCK_LENGTH, stock.GetData().length);
        AddLengthRow(report, IDS_INFO_LEFT_MARGIN, stock.GetData().leftMargin);
        AddLengthRow(report, IDS_INFO_RIGHT_MARGIN, stock.GetData().rightMargin);
    }
}

void AddBarCodeSection(ReportPage& report) {
    const CapabilitiesData& capabilities = report.GetPrinterModel().GetCapabilities();
    for (const Symbology symbology : ListBarCodeSymbologies()) {
        AddSymbologyRows(report, symbology, capabilities.GetBarCode(symbology));
    }
}
