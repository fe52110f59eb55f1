/*
 * Turns one symbology's keys in a model's bar-code section into a BarCodeCapability record.
 * FillEntry sets the symbology and its key name, clears the shared entry and lets ReadCommon fill
 * in support, restrictions, ratios and human-readable text. If the symbology is supported, the
 * flags of its family are merged in; the two supplements get one more pass, supported or not. The
 * helpers either write to the member entry or return flags for the caller to merge, and they build
 * their keys from the member name, so they depend on FillEntry having set both.
 */
#include "core/model/database/bar_code_capability_reader.h"

#include "core/model/database/property_set.h"

namespace {

using enum Symbology;

// Indexed by the Symbology value, so the order must be that of the enum; the assertion below
// checks only the count. Code39 stands here twice, so two symbologies read the same keys.
constexpr const char* kNames[] = {
    "Code39",     "Code39",   "Code93", "Code128",       "Codabar",        "I-2/5",      "MSI",       "UPC-A",
    "UPC-E",      "EAN-13",   "EAN-8",  "Supplemental2", "Supplemental5",  "Postnet",    "CodeOne",   "PDF417",
    "DataMatrix", "MaxiCode", "QRCode", "RoyalMail",     "AustralianPost", "JapanPost",  "KIX",       "FIM",
    "Code11",     "Code16K",  "Code49", "Codablock",     "MicroPDF417",    "Aztec",      "AztecMesa", "RSS",
    "Composite",  "Planet",   "CPCode", "Vericode",      "Telepen",        "MicroQRCode"};
static_assert(std::size(kNames) == kSymbologyCount);

// ReadCommon looks at the Ratio list for these alone.
constexpr Symbology kWithRatio[] = {kCode39, kCode93, kCodabar, kInterleaved2Of5, kMsi, kCode11};
constexpr Symbology kWithCheckDigitDisplay[] = {kCode39, kCode93, kInterleaved2Of5, kMsi, kUpcA, kUpcE,
                                                kEan13,  kEan8,   kCode11};
// This group names the exceptions: a symbology that is not listed here has its HR keys read as
// soon as it is supported.
constexpr Symbology kWithoutHumanReadable[] = {kCodeOne, kPdf417,    kDataMatrix, kMaxiCode, kQrCode,     kMicroPdf417,
                                               kAztec,   kAztecMesa, kCpCode,     kVericode, kMicroQrCode};

constexpr i32 kDefaultFontWeight = FW_NORMAL;

bool IsAmong(Symbology id, std::span<const Symbology> group) { return std::ranges::find(group, id) != group.end(); }

// The whole text is compared, not its parts. "On,Off" gives kOptional and "On" gives kOnOnly,
// while an empty value or any other text, "Off,On" included, ends as kOffOnly.
HumanReadableSupport ParseHumanReadableSupport(const OString& value) {
    if (value == "On,Off") return HumanReadableSupport::kOptional;
    return value == "On" ? HumanReadableSupport::kOnOnly : HumanReadableSupport::kOffOnly;
}

}  // namespace

BarCodeCapability BarCodeCapabilityReader::FillEntry(Symbology symbology) {
    // MakeKey puts name in front of every option, so both members must be set before the first
    // read. With the name "QRCode", the option "Color" becomes the key "QRCode.Color".
    id = symbology;
    name = kNames[static_cast<size_t>(id)];
    // The same reader is used for one symbology after another, and most reads below only add bits,
    // so flags of the previous symbology would otherwise remain.
    entry = {};
    if (ReadCommon()) {
        // Merged rather than assigned, because ReadCommon has already put the restrictions and
        // ratios into the same word.
        entry.options |= ReadFamilyOptions();
        // These are added even if the text is kOffOnly and ReadHumanReadable stopped early: a
        // supported EAN-13 has its split-digit bits either way.
        entry.humanReadableFlags |= ReadFamilyHumanReadableFlags();
    }
    // A supplement may go with UPC and EAN codes without being a symbology of its own.
    if (id == kSupplemental2 || id == kSupplemental5) ReadSupplemental();
    return entry;
}

// The flag may hold several bits, which are then set or left out together, as ReadCodabar does
// with two. Unless relies on this too: its exclusive-or turns the full flag into 0 and 0 into the
// full flag.
u32 BarCodeCapabilityReader::If(const char* option, u32 flag) { return FlagIf(section.GetBool(MakeKey(option)), flag); }

// The exact mode has to be passed, since MatchWords ignores case by default. A listed word that is
// not in the table adds nothing.
u32 BarCodeCapabilityReader::Listed(const char* option, FlagWords words) {
    return MatchWords(section.GetList(MakeKey(option)), words, WordCase::kExact);
}

// The flags passed here tell of something missing, so a Size list without "Auto" sets them.
u32 BarCodeCapabilityReader::UnlessAutoSize(u32 flag) {
    return FlagIf(!section.ListContains(MakeKey("Size"), "Auto"), flag);
}

bool BarCodeCapabilityReader::ReadCommon() {
    using namespace BarCodeRestriction;
    // The bare name is the key that tells whether the symbology is supported. On false the entry
    // stays as FillEntry cleared it, and the family readers are skipped.
    if (!section.GetBool(name)) return false;

    entry.present = BarCodeCapability::kSupported | If("Color", BarCodeCapability::kColor);
    // This assignment starts the options word, so it must come before the merges. Restrictions,
    // ratios and family options share its 32 bits; a new flag must not take a bit that means
    // something else for the same symbology.
    entry.options = Listed("RestrictedMethods", {{"Serialization", kSerialization},
                                                 {"VariableData", kVariableData},
                                                 {"Static", kStatic},
                                                 {"TemplateFile", kTemplateFile}});
    if (IsAmong(id, kWithRatio)) entry.options |= ReadRatios();
    if (!IsAmong(id, kWithoutHumanReadable)) ReadHumanReadable();
    return true;
}

u32 BarCodeCapabilityReader::ReadRatios() {
    using namespace BarRatio;
    // A model may list several ratios, and each adds its own bit: "2:1" and "3:1" give k2To1 |
    // k3To1.
    return Listed("Ratio", {{"Variable", kVariable},
                            {"2:1", k2To1},
                            {"11:5", k11To5},
                            {"9:4", k9To4},
                            {"7:3", k7To3},
                            {"12:5", k12To5},
                            {"5:2", k5To2},
                            {"13:5", k13To5},
                            {"8:3", k8To3},
                            {"11:4", k11To4},
                            {"14:5", k14To5},
                            {"3:1", k3To1}});
}

// May run twice for a supported supplement, from ReadCommon and then from ReadSupplemental. The
// second run reads the same keys and merges the same bits, so the result does not change.
void BarCodeCapabilityReader::ReadHumanReadable() {
    using namespace HumanReadableFlag;
    entry.humanReadable = ParseHumanReadableSupport(section.GetValue(MakeKey("HR")));
    // Without human-readable text, its layout and font keys are not looked at, and the font fields
    // keep their cleared state.
    if (entry.humanReadable == HumanReadableSupport::kOffOnly) return;

    u32& flags = entry.humanReadableFlags;
    flags |= Listed("HR.Offset", {{"Vertical", kVerticalOffset}, {"Horizontal", kHorizontalOffset}});
    flags |= Listed("HR.Placement", {{"Above", kAbove}, {"Below", kBelow}});
    flags |= Listed("HR.Alignment",
                    {{"Left", kAlignLeft}, {"Right", kAlignRight}, {"Center", kAlignCenter}, {"Bar", kAlignBar}});
    // For a symbology outside the group, HR.CheckDigit is ignored even if the section holds it.
    if (IsAmong(id, kWithCheckDigitDisplay)) {
        flags |= Listed("HR.CheckDigit", {{"Show", kShowCheckDigit}, {"Hide", kHideCheckDigit}});
    }
    flags |= Listed("HR.StartStop", {{"Show", kShowStartStop}, {"Hide", kHideStartStop}});
    flags |= If("HR.Font.Select", kSelectFont);
    ReadHumanReadableFont();
}

void BarCodeCapabilityReader::ReadHumanReadableFont() {
    const OString font = section.GetValue(MakeKey("HR.Font.Name"));
    // The name decides whether there is a font at all: without it, size and weight are not read.
    // The stored name is the prefix, a space and the value, so the prefix "Acme" and the value
    // "Font 2" give "Acme Font 2".
    if (font.IsEmpty()) return;
    (fontsPrefix + ' ' + font).CopyTo(entry.fontName);
    entry.fontSize = static_cast<u16>(section.GetInt(MakeKey("HR.Font.Size")));
    entry.fontWeight = static_cast<u16>(section.GetInt(MakeKey("HR.Font.Weight"), kDefaultFontWeight));
}

u32 BarCodeCapabilityReader::ReadFamilyOptions() {
    switch (id) {
        case kCode39:
        case kCode39FullAscii: return ReadCode39();
        // The flag marks the lack of full ASCII, so it is set when the option is not true.
        case kCode93: return Unless("FullASCII", Code93Option::kNoFullAscii);
        case kCode128: return ReadCode128();
        case kCodabar: return ReadCodabar();
        case kInterleaved2Of5:
        case kMsi: return If("CheckDigit.Required", CheckDigitOption::kRequired);
        case kUpcA:
        case kUpcE:
        case kEan13:
        case kEan8: return ReadUpcEan();
        case kPdf417: return ReadPdf417();
        case kDataMatrix: return ReadDataMatrix();
        case kMaxiCode: return ReadMaxiCode();
        case kQrCode: return ReadQrCode();
        case kJapanPost: return If("HighPriority", JapanPostOption::kHighPriority);
        case kCodablock: return ReadCodablock();
        case kMicroPdf417: return UnlessAutoSize(MicroPdf417Option::kNoAutoSize);
        case kAztec: return ReadAztec();
        case kRss: return ReadRss();
        case kComposite: return ReadComposite();
        case kPlanet: return ReadPlanet();
        case kTelepen: return ReadTelepen();
        case kMicroQrCode: return ReadMicroQrCode();
        // Symbologies without a case, such as the Aztec mesa, keep just the options that
        // ReadCommon found.
        default: return 0;
    }
}

u32 BarCodeCapabilityReader::ReadFamilyHumanReadableFlags() {
    using namespace HumanReadableFlag;
    // The full and small styles each carry the general split bit, so a test of kSplitDigits alone
    // finds either one.
    constexpr u32 kFull = kSplitDigits | kFullSplitDigits;
    constexpr u32 kSmall = kSplitDigits | kSmallSplitDigits;
    switch (id) {
        case kCode39:
        case kCode39FullAscii: return Listed("HR.Translation", {{"On", kTranslationOn}, {"Off", kTranslationOff}});
        // Styles can be combined: "Full" and "Small" together give kSplitDigits, kFullSplitDigits
        // and kSmallSplitDigits.
        case kUpcA: return Listed("SplitDigit", {{"Full", kFull}, {"Small", kSmall}, {"None", kUnsplitDigits}});
        // The general split bit is set whatever the list holds, even if it names neither style.
        case kUpcE: return Listed("SplitDigit", {{"Full", kFull}, {"Small", kSmall}}) | kSplitDigits;
        // EAN-13 and EAN-8 have fixed answers; no key is read for them.
        case kEan13: return kFull;
        case kEan8: return kUnsplitDigits;
        default: return 0;
    }
}

void BarCodeCapabilityReader::ReadSupplemental() {
    using namespace SupplementOption;
    // FillEntry calls this even if ReadCommon returned false. The Attached key then lets a
    // supplement have options and human-readable flags while its present field lacks kSupported.
    if (!section.HasValue(MakeKey("Attached"))) return;
    entry.options |= Listed(
        "Attached", {{"1", kAttached1}, {"2", kAttached2}, {"3", kAttached3}, {"4", kAttached4}, {"5", kAttached5}});
    ReadHumanReadable();
}

u32 BarCodeCapabilityReader::ReadCode39() {
    using namespace Code39Option;
    return Unless("FullASCII", kNoFullAscii) | If("StartStop.Required", kStartStopRequired) |
           If("CheckDigit.Required", kCheckDigitRequired) | If("StartStop.Variable", kVariableStartStop);
}

u32 BarCodeCapabilityReader::ReadCode128() {
    using namespace Code128Option;
    // Begins with manual encoding ruled out, and the word "Manual" takes that bit away. "Auto"
    // alone gives kNoManualEncoding | kAutoEncoding, "Auto" with "Manual" gives kAutoEncoding, and
    // an empty list leaves kNoManualEncoding.
    u32 options = kNoManualEncoding;
    for (const OString& item : section.GetList(MakeKey("Encoding"))) {
        if (item == "Auto") options |= kAutoEncoding;
        if (item == "Manual") options ^= kNoManualEncoding;
    }
    return options;
}

u32 BarCodeCapabilityReader::ReadCodabar() {
    using namespace CodabarOption;
    // Required start and stop characters also rule out serialization.
    return If("StartStop.Required", kStartStopRequired | BarCodeRestriction::kSerialization) |
           If("StartStop.Uppercase", kUppercaseStartStop);
}

u32 BarCodeCapabilityReader::ReadUpcEan() {
    using namespace UpcEanOption;
    // All four UPC and EAN codes share these keys. NumberSystem is looked up for each of them, as
    // arguments are evaluated before FlagIf runs, but the result counts only for UPC-E.
    return If("GuardBar.Variable", kVariableGuardBar) | If("GuardBar.WithoutHR", kGuardBarWithoutText) |
           If("CheckDigit.Required", kCheckDigitRequired) |
           FlagIf(id == kUpcE, Listed("NumberSystem", {{"1", kNumberSystem1}}));
}

u32 BarCodeCapabilityReader::ReadPdf417() {
    using namespace Pdf417Option;
    return Unless("Truncated", kNoTruncated) | Listed("CorrectionLevel", {{"Auto", kAutoCorrectionLevel}}) |
           Listed("Columns", {{"Auto", kAutoColumns}});
}

u32 BarCodeCapabilityReader::ReadDataMatrix() {
    using namespace DataMatrixOption;
    const u32 levels = Listed("ECC", {{"000", kEcc000},
                                      {"010", kEcc010},
                                      {"040", kEcc040},
                                      {"050", kEcc050},
                                      {"060", kEcc060},
                                      {"070", kEcc070},
                                      {"080", kEcc080},
                                      {"090", kEcc090},
                                      {"100", kEcc100},
                                      {"110", kEcc110},
                                      {"120", kEcc120},
                                      {"130", kEcc130},
                                      {"140", kEcc140},
                                      {"200", kEcc200}});
    const OString rectangle = section.GetValue(MakeKey("Rectangle"));
    // "Manual" sets both bits, since it is neither empty nor "No". Any other text sets kRectangle
    // alone, and an empty value or "No" sets none.
    const u32 shapes =
        FlagIf(!rectangle.IsEmpty() && rectangle != "No", kRectangle) | FlagIf(rectangle == "Manual", kManualRectangle);
    return levels | shapes | If("WhiteOnBlack", kWhiteOnBlack) | Listed("FunctionCodes", {{"None", kNoFunctionCodes}}) |
           Listed("FormatID", {{"Auto", kAutoFormatId}}) | If("StructuredAppend", kStructuredAppend) |
           UnlessAutoSize(kNoAutoSize);
}

u32 BarCodeCapabilityReader::ReadMaxiCode() {
    using namespace MaxiCodeOption;
    return Listed("Mode", {{"2", kMode2}, {"3", kMode3}, {"4", kMode4}, {"5", kMode5}, {"6", kMode6}}) |
           If("ZipperBlock", kZipperBlock) | If("ContrastBlock", kContrastBlock) |
           If("StructuredAppend", kStructuredAppend);
}

u32 BarCodeCapabilityReader::ReadQrCode() {
    using namespace QrCodeOption;
    // Mode and Mask are options of both QR kinds, so the Micro QR reader is reused. It still reads
    // the keys of the current symbology: with the name "QRCode" it looks at "QRCode.Mode", not at
    // "MicroQRCode.Mode".
    return ReadMicroQrCode() | Listed("Model", {{"1", kModel1}, {"2", kModel2}}) |
           If("StructuredAppend", kStructuredAppend);
}

u32 BarCodeCapabilityReader::ReadMicroQrCode() {
    using namespace QrCodeOption;
    // Manual and automatic are separate bits, so a model can offer both, one or neither.
    return Listed("Mode", {{"Manual", kManualMode}, {"Auto", kAutoMode}}) |
           Listed("Mask", {{"Manual", kManualMask}, {"Auto", kAutoMask}});
}

u32 BarCodeCapabilityReader::ReadCodablock() {
    using namespace CodablockOption;
    return Listed("Type", {{"A", kTypeA}, {"E", kTypeE}, {"F", kTypeF}});
}

u32 BarCodeCapabilityReader::ReadAztec() {
    using namespace AztecOption;
    return Listed("FinderPattern", {{"Auto", kAutoFinder}, {"Compact", kCompactFinder}, {"Full", kFullFinder}}) |
           If("WhiteOnBlack", kWhiteOnBlack) | Listed("ErrorCorrection", {{"Auto", kAutoErrorCorrection}}) |
           Listed("Layers", {{"Auto", kAutoLayers}}) | If("StructuredAppend", kStructuredAppend);
}

u32 BarCodeCapabilityReader::ReadRss() {
    using namespace RssOption;
    // ReadComposite calls this as well, and the keys then begin with "Composite". A new word here
    // is therefore accepted for both symbologies.
    const u32 types = Listed("Type", {{"RSS14", kRss14},
                                      {"Truncated", kTruncated},
                                      {"Stacked", kStacked},
                                      {"Omnidirectional", kOmnidirectional},
                                      {"Limited", kLimited},
                                      {"Expanded", kExpanded},
                                      {"ExpandedStacked", kExpandedStacked}});
    return types | Listed("SegmentsPerRow", {{"Manual", kManualSegmentsPerRow}});
}

u32 BarCodeCapabilityReader::ReadComposite() {
    // The same Type list is matched against two tables, and each skips the words of the other.
    // "RSS14" and "EAN13" give kRss14 from the first and kEan13 from the second, so the bits of
    // the two sets must not overlap.
    return ReadRss() | Listed("Type", {{"EAN8", CompositeOption::kEan8},
                                       {"EAN13", CompositeOption::kEan13},
                                       {"UPCA", CompositeOption::kUpcA},
                                       {"UPCE", CompositeOption::kUpcE},
                                       {"128_CC_AB", CompositeOption::kCode128CcAB},
                                       {"128_CC_C", CompositeOption::kCode128CcC}});
}

u32 BarCodeCapabilityReader::ReadPlanet() {
    return Listed("Digits", {{"12", PlanetOption::kDigits12}, {"14", PlanetOption::kDigits14}});
}

u32 BarCodeCapabilityReader::ReadTelepen() {
    using namespace TelepenOption;
    return If("CheckDigit.Required", kCheckDigitRequired) | Listed("Mode", {{"Numeric", kNumericMode}});
}
