// The records that are built from the model data. Flags are given as numbers, because the numbers are what is stored.
#include "support/model_bench.h"

namespace {

// A model's lines, and the number that one field of its records then has.
template <typename Record>
struct FieldCase {
    const char* lines;
    // A plain function pointer is enough, because the lambdas made by FIELD capture nothing and
    // convert to it.
    u32 (*read)(const Record&);
    u32 expected;
};
// The lambda is generic, so one macro serves different records, and the pointer type in FieldCase
// settles which one is meant. The cast brings enums, booleans and narrow numbers to the type of
// the expected value.
#define FIELD(expression) [](const auto& record) { return static_cast<u32>(record.expression); }

TEST(ModelData, ReadsFlagsAndLimits) {
    // Some lines count only together with another: spot colors set no flag without Color=true, and
    // the symbol font sets none without Download.TrueType. Degrees are stored as quarter turns, so
    // 270 becomes 3, while 45 is not a quarter turn and becomes 0. Limits of 40000 are held to
    // 32767, the largest signed 16-bit number. Where several values are listed their bits are
    // combined, so a new row needs the sum of its flags.
    const FieldCase<ModelData> rows[] = {
        {"Color.Spot=2\nColor.DefaultState=Color", FIELD(colorFlags), 0},
        {"Color=true\nColor.Spot=3\nColor.Process=cmyk\nColor.Spectrum=16,32", FIELD(colorFlags), 0xB2},
        {"Color=true\nColor.Spot=2,4\nColor.Process=CMY\nColor.Spectrum=24", FIELD(colorFlags), 0x4D},
        {"Color=true\nColor.DefaultState=color", FIELD(defaultColorState), DMCOLOR_COLOR},
        {"Stock.Tracking=Right", FIELD(tracking), 0},
        {"Transform.Orientation=270", FIELD(orientation), 3},
        {"Transform.Orientation=45", FIELD(orientation), 0},
        {"Line.Thickness.Maximum=40000", FIELD(line.maximumThickness), 32767},
        {"Box.Thickness.Anchor=Inner\nLine.Thickness.Anchor=Edge", FIELD(box.thicknessAnchor), 2},
        {"Text.Anchor=Baseline/Right", FIELD(textAnchor), 5},
        {"Text.Rotation=90", FIELD(textFlags), 0x01},
        {"Text.Rotation=Any\nText.Scaling=Anisotropic\nText.Vertical=1", FIELD(textFlags), 0x0F},
        {"Text.Rotation=None\nText.Scaling=Anisotropic,None", FIELD(textFlags), 0x10},
        {"Copies.Limit=40000", FIELD(copiesLimit), 32767},
        {"Download.TrueType.SymbolFont=true\nDownload.Bitmap.Orientation=0", FIELD(downloadFlags), 0},
        {"Download.TrueType=1\nDownload.TrueType.SymbolFont=1\nDownload.Bitmap=1\nDownload.Bitmap.Orientation=90",
         FIELD(downloadFlags), 0x1B},
        {"Ports.Bidirectional=Serial,Parallel,USB", FIELD(bidirectionalPorts), 0x06},
        {"Status.Ports=Serial", FIELD(statusPorts), 0x09},
        {"Status.Ports=USB,Firewire", FIELD(statusPorts), 0x14},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        EXPECT_EQ(row.read(model.GetModelData()), row.expected);
    });
}

TEST(ModelData, ReadsSizesResolutionsAndNames) {
    // The eight lengths run from 1 to 8 mm and are all different, so that a mix-up of axes or of
    // limits shows.
    ModelBench bench(
        {"Stock.Minimum.X=1 mm\nStock.Minimum.Y=2 mm\nStock.Maximum.X=3 mm\nStock.Maximum.Y=4 mm\n"
         "Stock.Printable.X=5 mm\nStock.Printable.Y=6 mm\nStock.Default.X=7 mm\nStock.Default.Y=8 mm\n"
         "Resolution=203,300x600,3,4,5,6,7,8,9\nFonts.Prefix=Far too long a prefix\n"
         "Download.Bitmap=true\nDownload.Bitmap.Orientation=0,180\nCompanyName=" +
         std::string(40, 'c')});
    const PrinterModel& model = bench.Use();
    const ModelData& data = model.GetModelData();
    i32 micrometres = 0;
    // The getters stand in the order of the lines above, because the check itself raises the
    // expected value by 1000 micrometres at each step. A getter put elsewhere in the list would
    // fail.
    for (const Length length : {model.GetMinimumStockWidth(), model.GetMinimumStockLength(),
                                model.GetMaximumStockWidth(), model.GetMaximumStockLength(), model.GetPrintableWidth(),
                                data.printableLength, model.GetDefaultStockWidth(), model.GetDefaultStockLength()}) {
        EXPECT_EQ(length.GetMicrometres(), micrometres += 1000);
    }
    // A single number stands for both directions.
    EXPECT_EQ(data.resolutions[0], (Resolution{203, 203}));
    EXPECT_EQ(data.resolutions[1], (Resolution{300, 600}));
    // Nine resolutions are given and there is room for eight, so the 8 comes last and the 9 is
    // dropped.
    EXPECT_EQ(data.resolutions.back(), (Resolution{8, 8}));
    // Text that is too long is cut and not refused: the prefix keeps 11 characters, and the
    // company name keeps 31 of its 40.
    EXPECT_EQ(model.GetFontsPrefix(), "Far too lon");
    EXPECT_EQ(model.GetCompanyName().GetLength(), 31);
    EXPECT_TRUE(model.CanDownloadBitmapOrientation(0));
    EXPECT_FALSE(model.CanDownloadBitmapOrientation(1) || model.CanDownloadBitmapOrientation(2));
}

TEST(Capabilities, ReadsDrawingMethodsAndActions) {
    // A restriction for TemplateFile is kept apart from the other methods: in the Dispense row
    // only StaticPage leaves a bit in restrictedMethods, and in the Pause row
    // restrictsTemplateFile is set instead. Action.None stays without modes even if the data lists
    // some. The serialization count, unlike the copies limit of ModelData, is not held to 32767. A
    // diagonal line has flags of its own, which do not need Line=true.
    const FieldCase<CapabilitiesData> rows[] = {
        {"Line=true\nLine.Pen=Color,Inverse", FIELD(lineFlags), 0x43},
        {"Line.Diagonal=true\nLine.Pen=white\nLine.Diagonal.Pen=White,Inverse", FIELD(lineFlags), 0xB4},
        {"Box=true\nBox.Pen=White\nBox.Shape=Rounded,Circle", FIELD(boxFlags), 0x71},
        {"Box.Pen=Color,Inverse\nBox.Shape=Ellipse", FIELD(boxFlags), 0x8A},
        {"Box.Shape.Filled=Rounded,Circle", FIELD(filledShapeFlags), 0x05},
        {"BarCode.DrawUnsupported.1D=NoLines", FIELD(unsupported1D.linesMentioned), true},
        {"BarCode.DrawUnsupported.1D=NoLines", FIELD(unsupported1D.drawnAsLines), false},
        {"BarCode.DrawUnsupported.2D=lines", FIELD(unsupported2D.linesMentioned), false},
        {"BarCode.DrawUnsupported.2D=lines", FIELD(unsupported2D.drawnAsLines), true},
        {"Transform.Inverse=true", FIELD(transformFlags), 0xA0},
        {"Cache.Graphic=true\nSerialization=true\nStaticGraphics=true", FIELD(methodFlags), 0xA9},
        {"Cache.Format=1\nVariableData=1\nStaticFields=1\nStaticGraphics=1\nStaticGraphics.Restrictions="
         "NoVariableGraphics",
         FIELD(methodFlags), 0xD6},
        {"Serialization.Count.Limit=99999", FIELD(serializationCountLimit), 99999},
        {"DefaultFont.BarCode.Size=9", FIELD(defaultFonts[1].size), 9},
        {"Action.Cut=Batch,Single", FIELD(GetAction(ModelAction::kCut).modes), 0x12},
        {"Action.None=Batch", FIELD(GetAction(ModelAction::kNone).modes), 0},
        {"Action.Dispense.RestrictedMethods=StaticPage,TemplateFile",
         FIELD(GetAction(ModelAction::kDispense).restrictedMethods), 0x02},
        {"Action.Pause.RestrictedMethods=TemplateFile", FIELD(GetAction(ModelAction::kPause).restrictsTemplateFile),
         true},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        EXPECT_EQ(row.read(model.GetCapabilities()), row.expected);
    });
}

// "#Ratio=2:1" stands for the option of the named symbology.
std::string Supported(const std::string& name, const char* options = "") {
    // For example, the name "MSI" with "#HR=On#HR.Offset=Horizontal" gives the lines MSI=true,
    // MSI.HR=On and MSI.HR.Offset=Horizontal. The replacement starts with the line break, so the
    // result needs none after "=true" and has none at its end; callers add one before further
    // lines.
    OString lines = options;
    lines.Replace("#", ('\n' + name + '.').c_str());
    return name + "=true" + lines.GetNarrow();
}

TEST(Capabilities, ReadsEachSymbologysOptions) {
    // Code39 fills two entries, 0 and 1, and the same lines leave different flags in them. Both
    // are therefore checked with this one text.
    const std::string code39 =
        Supported("Code39", "#Ratio=2:1,3:1#HR=On,Off#HR.CheckDigit=Show#HR.Placement=Below,above#HR.Translation=Off");
    // A missing option can set a flag as well: Code128 without an Encoding line gives 0x02, just
    // as "Manual,Manual" does, while a list that includes Auto gives 0x01. An option that a
    // symbology does not have, such as the Ratio of Code128, leaves no flag.
    const struct {
        std::string lines;
        // The index of the entry in the capability table.
        int id;
        u32 options;
        // A row that leaves this out still checks it: no human-readable flag may then be set.
        u32 humanReadable = 0;
    } rows[] = {
        {code39, 0, 0x802001, 0x20108},
        {code39, 1, 0x01, 0x20008},
        {Supported("Code39", "#FullASCII=1#StartStop.Required=1#CheckDigit.Required=1#StartStop.Variable=1"), 1, 0x0E},
        {Supported("Code93", "#HR=Off#HR.Placement=Above#RestrictedMethods=Static,VariableData"), 2, 0x60000001},
        {Supported("Code128"), 3, 0x02},
        {Supported("Code128", "#Encoding=Auto,Manual#Ratio=2:1"), 3, 0x01},
        {Supported("Code128", "#Encoding=Manual,Manual"), 3, 0x02},
        {Supported("Codabar", "#StartStop.Required=true#StartStop.Uppercase=true"), 4, 0x80000003},
        {Supported("I-2/5", "#CheckDigit.Required=true#Ratio=Variable,5:2,14:5"), 5, 0x441001},
        {Supported("MSI", "#HR=On#HR.Offset=Horizontal#HR.Alignment=Left,Bar#HR.StartStop=Hide#HR.Font.Select=1"), 6, 0,
         0x8892},
        {Supported("UPC-A", "#SplitDigit=Small,None#NumberSystem=1#GuardBar.Variable=1"), 7, 0x04, 0x70000},
        {Supported("UPC-E", "#SplitDigit=None#NumberSystem=0,1#GuardBar.WithoutHR=1"), 8, 0x0A, 0x10000},
        {Supported("EAN-13", "#SplitDigit=None#CheckDigit.Required=1"), 9, 0x01, 0x90000},
        {Supported("EAN-8", "#SplitDigit=Full"), 10, 0, 0x20000},
        {Supported("PDF417", "#Columns=Auto"), 15, 0x05},
        {Supported("DataMatrix", "#ECC=000,140,200#Rectangle=Manual#Size=auto#FormatID=Auto"), 16, 0x6B001},
        {Supported("DataMatrix", "#Rectangle=No#WhiteOnBlack=1#FunctionCodes=None#StructuredAppend=1"), 16, 0x194000},
        {Supported("MaxiCode", "#Mode=2,6#ContrastBlock=1"), 17, 0x51},
        {Supported("QRCode", "#Model=2#Mode=Manual#Mask=Auto#HR=On#HR.Placement=Above"), 18, 0x26},
        {Supported("JapanPost", "#HighPriority=1"), 21, 0x01},
        {Supported("Codablock", "#Type=A,F"), 27, 0x05},
        {Supported("MicroPDF417"), 28, 0x01},
        {Supported("Aztec", "#FinderPattern=Auto,Full#Layers=Auto#StructuredAppend=1"), 29, 0x65},
        {Supported("RSS", "#Type=RSS14,ExpandedStacked,EAN8#SegmentsPerRow=Manual"), 31, 0x10041},
        {Supported("Composite", "#Type=Limited,EAN8,128_CC_C"), 32, 0x2110},
        {Supported("Planet", "#Digits=14"), 33, 0x02},
        {Supported("Telepen", "#Mode=Numeric"), 36, 0x02},
        {Supported("MicroQRCode", "#Model=1#Mode=Auto#Mask=Manual#StructuredAppend=1"), 37, 0x18},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        const BarCodeCapability& entry = model.GetCapabilities().barCodes[row.id];
        EXPECT_TRUE(entry.IsSupported());
        EXPECT_EQ(entry.options, row.options);
        EXPECT_EQ(entry.humanReadableFlags, row.humanReadable);
    });
}

TEST(Capabilities, ReadsHumanReadableLinesAndAttachedSupplements) {
    ModelBench bench({"Fonts.Prefix=XY\n" + Supported("Code39", "#Color=1#HR=On#HR.Font.Name=Bold#HR.Font.Size=8") +
                      "\nCode93=1\nQRCode=1\nSupplemental5.Attached=2,5\nSupplemental5.HR=On\nCode128.Encoding=Auto"});
    const CapabilitiesData& data = bench.Use().GetCapabilities();
    const BarCodeCapability& code39 = data.GetBarCode(Symbology::kCode39);
    // This is a set of bits and not a plain yes or no, so it is compared with a number.
    EXPECT_EQ(code39.present, 3);
    EXPECT_EQ(code39.humanReadable, HumanReadableSupport::kOnOnly);
    // The prefix of the model's fonts is put before the name, with a space between them.
    EXPECT_STREQ(code39.fontName, "XY Bold");
    EXPECT_EQ(code39.fontSize, 8);
    // No line gives a weight, so this is the default, which equals FW_NORMAL.
    EXPECT_EQ(code39.fontWeight, 400);
    // Neither Code93 nor QRCode has an HR line, yet they differ: what a missing line means depends
    // on the symbology.
    EXPECT_EQ(data.GetBarCode(Symbology::kCode93).humanReadable, HumanReadableSupport::kOffOnly);
    EXPECT_EQ(data.GetBarCode(Symbology::kQrCode).humanReadable, HumanReadableSupport::kOptional);
    // The Encoding line has no effect, because nothing says that Code128 is supported.
    EXPECT_EQ(data.GetBarCode(Symbology::kCode128).options, 0);
    // An id beyond the known symbologies still gives an entry to ask, and that entry is not
    // supported.
    EXPECT_FALSE(data.GetBarCode(static_cast<Symbology>(38)).IsSupported());

    // A supplement can be printed attached to another code without being supported by itself. Its
    // options and human-readable setting are therefore read even without a line
    // Supplemental5=true, unlike those of Code128 above.
    const BarCodeCapability& supplement = data.GetBarCode(Symbology::kSupplemental5);
    EXPECT_FALSE(supplement.IsSupported());
    EXPECT_EQ(supplement.options, 0x12);
    EXPECT_EQ(supplement.humanReadable, HumanReadableSupport::kOnOnly);
}

TEST(RfidCapabilities, ReadsTagTypesWithTheirDefaults) {
    // The tag types are bits, and the mask combines those the model offers: TagIt with both
    // EPCGen2 classes gives 0x40000 + 0x20000 + 0x4 = 0x60004. In the last row TagIt has segments
    // but is not enabled itself, so both the mask and the segments stay 0.
    const struct {
        const char* lines;
        u32 mask;
        // One bit of the mask, or 0 if the mask is empty. It is neither simply the lowest nor the
        // highest: 0x48 gives 0x40, but 0x30 gives 0x10.
        u32 defaultType;
        // The type whose table row is queried. It need not be offered: the second row has an empty
        // mask and still gets segments for 0x1000.
        u32 asked;
        u16 segments;
        // Without a line the start block depends on the type, 3 for 0x20 and 5 for 0x10.
        // StartBlock.Default overrides it, as the 18 shows.
        u16 startBlock = 0;
    } rows[] = {
        {"TagIt=1\nEPCGen2=1\nEPCGen2.Types=Class2,Class1", 0x60004, 0x40000, 0x20000, 0x100},
        {"EPC=1\nEPC.Types=class1", 0, 0, 0x1000, 0x04},
        {"EPC=1\nEPC.Types=Class0+\nEPC.Segments=All,user", 0x800, 0x800, 0x2, 0x401},
        {"ISO15693=1\nISO15693.Types=my-d,generic", 0x48, 0x40, 0x8, 0x01},
        {"ISO15693=1\nISO18000=1\nISO18000.Types=6b", 0x400, 0x400, 0x8, 0},
        {"Picotag=1\nICode1=1", 0x30, 0x10, 0x20, 0x01, 3},
        {"ICode1=1\nUCODE_EPC119=1", 0x10010, 0x10000, 0x10, 0x01, 5},
        {"TagSys=1\nUCODE_HSL=1\nUCODE_HSL.StartBlock.Default=18", 0x100200, 0x200, 0x100000, 0x04, 18},
        {"TagIt.Segments=All", 0, 0, 0x4, 0},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        const RfidCapabilities& rfid = model.GetRfidCapabilities();
        EXPECT_EQ(GetRfidTagTypeMask(rfid), row.mask);
        EXPECT_EQ(model.HasRfid(), row.mask != 0);
        EXPECT_EQ(rfid.defaultTagType, row.defaultType);
        EXPECT_EQ(model.GetRfidSegments(row.asked), row.segments);
        EXPECT_EQ(rfid.GetTableRow(row.asked).defaultStartBlock, row.startBlock);
    });
}

TEST(RfidCapabilities, ReadsATagTypesAbilities) {
    ModelBench bench({Supported("TagIt", "#WriteProtect=1#Segments.Default=TID#RestrictedMethods=FormatPage") + '\n' +
                      Supported("TagSys", "#StartBlock=1#Segments.Default=TID,EPC")});
    const PrinterModel& model = bench.Use();
    EXPECT_TRUE(model.RfidSupportsWriteProtect(RfidTagType::kTagIt));
    EXPECT_FALSE(model.RfidSupportsWriteProtect(RfidTagType::kTagSys));
    EXPECT_TRUE(model.RfidSupportsStartBlock(RfidTagType::kTagSys));
    EXPECT_EQ(model.GetRfidCapabilities().GetTableRow(RfidTagType::kTagIt).flags, 0x40000001);
    EXPECT_EQ(model.GetRfidDefaultSegment(RfidTagType::kTagIt), RfidSegment::kTid);
    // Two segments are listed as the default, which leaves no single one to choose, so the result
    // is 0.
    EXPECT_EQ(model.GetRfidDefaultSegment(RfidTagType::kTagSys), 0);
    // Type 0, which is no tag type, leads to the EPC row, so a lookup with it still lands in the
    // table.
    EXPECT_EQ(RfidTagTypeToRow(0), RfidFamily::kEpc);
}

TEST(CustomData, HasTheStatedLength) {
    // The stated length decides, not the data: 4 cuts longer data to "abcd" and fills "ab" up with
    // two zero bytes. A missing or negative length gives no data at all. A huge one is held to
    // 0x10000 bytes, so "ab" is followed by 65534 zeros.
    const struct {
        const char* lines;
        // This is a std::string because the expected data contains zero bytes, at which a plain C
        // string would end.
        std::string expected;
    } rows[] = {
        {"Data=YWJjZGVm\nData.Length=4", "abcd"},
        {"Data=YWI=\nData.Length=4", {'a', 'b', 0, 0}},
        {"Data=YWI=", ""},
        {"Data=YWI=\nData.Length=-1", ""},
        {"Data=YWI=\nData.Length=2147483647", "ab" + std::string(0x10000 - 2, '\0')},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        EXPECT_EQ(ToText(model.GetCustomData()), row.expected);
    });
}

}  // namespace
