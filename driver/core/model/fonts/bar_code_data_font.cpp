/*
 * Keeps the options of a bar-code font in one block that has two layouts, for one- and
 * two-dimensional symbologies. The font's kind says which layout holds, so shared fields are
 * reached through WithLayout and the kind must be right before any of them is touched. Changing
 * the symbology carries the shared settings over and then writes the defaults of the new one.
 * Widths are stored in dots but exchanged in thousandths of an inch, which ties them to the font's
 * resolution. The support checks compare the stored words with the option bits of the printer's
 * capability row.
 */
#include "core/model/fonts/bar_code_data_font.h"

#include "core/library/numbers.h"
#include "core/model/printer_model.h"

namespace {

using enum Symbology;

// In thousandths of an inch: 9 dots at 600 dpi.
constexpr i32 kDefaultModuleWidth = 15;
// In thousandths of an inch as well; Reset turns it into dots, 39 at 600 dpi.
constexpr u32 kDefaultGuardBarExtension = 65;

// What ApplySymbologyDefaults writes into the block. Members that a row leaves out are zero.
struct TwoDimensionalDefaults {
    Symbology symbology;
    u16 constant;
    TwoDimensionalOptions options;
};

constexpr Pdf417Words kPdf417Defaults{.securityLevel = Pdf417Words::kAutomaticSecurity, .rowHeight = 3};

// Every two-dimensional symbology has a row.
constexpr TwoDimensionalDefaults kTwoDimensionalSymbologies[] = {
    {kCodeOne},
    {kPdf417, 12, {.pdf417 = kPdf417Defaults}},
    {kDataMatrix, 20, {.dataMatrix = {.errorCorrection = DataMatrixWords::kEcc200}}},
    {kMaxiCode, 12, {.maxiCode = {.mode = 2}}},
    {kQrCode, 16, {.qrCode = {.model = 2, .mask = QrCodeWords::kAutomaticMask, .errorCorrection = 'L'}}},
    {kCode16K, 4, {.stacked = {.size = 10}}},
    {kCode49, 6, {.stacked = {.size = 10}}},
    {kMicroPdf417, 12, {.pdf417 = kPdf417Defaults}},
    {kAztec, 10},
    {kAztecMesa},
    {kRss, 8, {.rss = {.alwaysThree = 3}}},
    {kComposite, 26, {.rss = {.alwaysThree = 3}}},
    {kCpCode},
    {kVericode},
    {kMicroQrCode, 16, {.qrCode = {.mask = QrCodeWords::kAutomaticMask, .errorCorrection = 'L'}}},
};

// Null also means "one-dimensional": IsTwoDimensionalSymbology rests on this search, so a
// symbology without a row gets the one-dimensional layout.
const TwoDimensionalDefaults* FindTwoDimensional(Symbology symbology) {
    const auto* row = std::ranges::find(kTwoDimensionalSymbologies, symbology, &TwoDimensionalDefaults::symbology);
    return row == std::end(kTwoDimensionalSymbologies) ? nullptr : row;
}

// Runs `use` on the layout that holds; the fields that both layouts have are named alike.
template <typename Font, typename Use>
auto WithLayout(Font& font, Use use) {
    // The symbology lies at offset 6 in one layout and 32 in the other, so only the kind can
    // decide here. `use` is compiled for both layouts and must give the same type for both.
    return font.IsTwoDimensional() ? use(font.block.twoDimensional) : use(font.block.oneDimensional);
}

constexpr BarCodeChoice kMaxiCodeModes[] = {
    {2, MaxiCodeOption::kMode2}, {3, MaxiCodeOption::kMode3}, {4, MaxiCodeOption::kMode4},
    {5, MaxiCodeOption::kMode5}, {6, MaxiCodeOption::kMode6},
};
constexpr BarCodeChoice kQrCodeModels[] = {{1, QrCodeOption::kModel1}, {2, QrCodeOption::kModel2}};
constexpr u16 kManualCode128Modes[] = {1, 2, 3, 5};

// A value that is none of the choices needs no option.
bool AllowsChoice(const BarCodeCapability& row, std::span<const BarCodeChoice> choices, u16 value) {
    const auto choice = std::ranges::find(choices, value, &BarCodeChoice::value);
    return choice == choices.end() || row.HasOption(choice->option);
}

bool AllowsEncoding(const BarCodeCapability& row, const Code128Words& words) {
    // The option bit forbids modes 1, 2, 3 and 5; modes 0 and 4 pass even then.
    return !row.HasOption(Code128Option::kNoManualEncoding) ||
           std::ranges::count(kManualCode128Modes, words.encodingMode) == 0;
}

bool AllowsMask(const BarCodeCapability& row, const QrCodeWords& words) {
    // Masks 0 to 7 and kNoMask (8) count as manual; from 9 up the printer chooses.
    return words.mask >= QrCodeWords::kAutomaticMask || row.HasOption(QrCodeOption::kManualMask);
}

// A font has no word for the symbol's size, so the printer must choose that itself.
bool AllowsLevelAndSize(const BarCodeCapability& row, const DataMatrixWords& words) {
    return AllowsChoice(row, kDataMatrixLevels, words.errorCorrection) && !row.HasOption(DataMatrixOption::kNoAutoSize);
}

}  // namespace

// Reset comes first because it clears the whole block and sets the kind by which the two setters
// find their fields.
BarCodeDataFont::BarCodeDataFont() : DataFont(DataFontKind::kOneDimensional) {
    Reset(kCode39);
    SetModuleWidth(kDefaultModuleWidth);
    SetHumanReadable(HumanReadable::kBelow);
}

// One class serves both kinds, so a stored record may switch the font from one layout to the
// other.
bool BarCodeDataFont::AcceptsKind(DataFontKind recordKind) const {
    return recordKind == DataFontKind::kOneDimensional || recordKind == DataFontKind::kTwoDimensional;
}

void BarCodeDataFont::Reset(Symbology symbology) {
    block = {};
    // Must precede WithLayout, which would otherwise fill in the fields of the old layout.
    kind = IsTwoDimensionalSymbology(symbology) ? DataFontKind::kTwoDimensional : DataFontKind::kOneDimensional;
    WithLayout(*this, [&](auto& layout) {
        // PackBlock copies only as many bytes as this word claims: 96 or 72.
        layout.size = sizeof layout;
        layout.symbology = symbology;
    });
    if (IsTwoDimensional()) return;

    OneDimensionalBlock& layout = block.oneDimensional;
    layout.secondCheckDigitWord = 1;
    std::ranges::fill(layout.alwaysOne, 1);
    layout.guardBarExtension = MulDivRoundUnsigned(kDefaultGuardBarExtension, resolution, kThousandthsPerInch);
}

Symbology BarCodeDataFont::GetSymbology() const {
    return WithLayout(*this, [](const auto& layout) { return layout.symbology; });
}

void BarCodeDataFont::SetSymbology(Symbology symbology) {
    // These are read through the old layout, before Reset can clear them.
    const u16 commonOption = GetCommonOption();
    const i32 moduleWidth = GetModuleWidth();
    const HumanReadable humanReadable = GetHumanReadable();

    // A two-dimensional symbology on either side forces a fresh block, even when both are
    // two-dimensional, since the option words mean something else for each symbology.
    if (IsTwoDimensional() || IsTwoDimensionalSymbology(symbology)) {
        Reset(symbology);
    } else {
        block.oneDimensional.size = sizeof block.oneDimensional;
        block.oneDimensional.symbology = symbology;
    }

    // Written back through the layout that now holds. The defaults follow last, so that Reset
    // cannot wipe them.
    SetCommonOption(commonOption);
    SetModuleWidth(moduleWidth);
    SetHumanReadable(humanReadable);
    ApplySymbologyDefaults(symbology);
}

void BarCodeDataFont::ApplySymbologyDefaults(Symbology symbology) {
    if (const TwoDimensionalDefaults* defaults = FindTwoDimensional(symbology)) {
        block.twoDimensional.symbologyConstant = defaults->constant;
        block.twoDimensional.options = defaults->options;
    } else if (symbology == kCode128) {
        // Code 128 and Codabar share these bytes. Without this, a Codabar start character 'a'
        // would be read as encoding mode 97.
        block.oneDimensional.code128 = {.encodingMode = Code128Words::kAutomatic};
    } else if (symbology == kCodabar) {
        block.oneDimensional.codabar = {'a', 'a'};
    }
}

u16 BarCodeDataFont::GetCommonOption() const {
    return WithLayout(*this, [](const auto& layout) { return layout.commonOption; });
}

void BarCodeDataFont::SetCommonOption(u16 option) {
    WithLayout(*this, [&](auto& layout) { layout.commonOption = option; });
}

u16 BarCodeDataFont::GetModuleWidthDots() const {
    return WithLayout(*this, [](const auto& layout) { return layout.moduleWidth; });
}

i32 BarCodeDataFont::GetModuleWidth() const {
    const u16 dots = GetModuleWidthDots();
    // 0 dots stays 0, but a real width never reads as 0, which SetModuleWidth would take for no
    // width: 1 dot at 2400 dpi is 0.4 and reads as 1.
    return dots == 0 ? 0 : std::max<i32>(MulDivRoundUnsigned(dots, kThousandthsPerInch, resolution), 1);
}

void BarCodeDataFont::SetModuleWidth(i32 thousandths) {
    // The limits keep a narrow module visible and the result within a word: 1 thousandth at 300
    // dpi is 0.3 dots and becomes 1.
    const i32 dots = thousandths <= 0 ? 0
                                      : Clamp(MulDivRound(thousandths, SaturateToInt(resolution), kThousandthsPerInch),
                                              1, UINT16_MAX);
    WithLayout(*this, [&](auto& layout) { layout.moduleWidth = static_cast<u16>(dots); });
}

void BarCodeDataFont::ConvertToResolution(u32 dpi) {
    // Read before the resolution changes, because the dots are converted with it: 9 dots at 600
    // dpi are 15 thousandths, which become 18 dots at 1200 dpi.
    const i32 moduleWidth = GetModuleWidth();
    resolution = dpi;
    SetModuleWidth(moduleWidth);
}

u32 BarCodeDataFont::GetRatio() const {
    // A ratio of 2.5 is stored as 2 and 50 and reads as 250.
    return IsTwoDimensional() ? 0 : block.oneDimensional.ratioWhole * 100 + block.oneDimensional.ratioHundredths;
}

void BarCodeDataFont::SetRatio(u32 hundredths) {
    // In the two-dimensional layout the hundredths would land on symbologyConstant, at offset 44.
    if (IsTwoDimensional()) return;
    block.oneDimensional.ratioWhole = static_cast<u16>(hundredths / 100);
    block.oneDimensional.ratioHundredths = static_cast<u16>(hundredths % 100);
}

HumanReadable BarCodeDataFont::GetHumanReadable() const {
    const HumanReadableWords words = WithLayout(*this, [](const auto& layout) { return layout.humanReadable; });
    if (!words.enabled) return HumanReadable::kNone;
    return words.above ? HumanReadable::kAbove : HumanReadable::kBelow;
}

void BarCodeDataFont::SetHumanReadable(HumanReadable mode) {
    HumanReadableWords& words = *WithLayout(*this, [](auto& layout) { return &layout.humanReadable; });
    switch (mode) {
        // Leaves `above` as it was; GetHumanReadable ignores it while the line is off.
        case HumanReadable::kNone: words.enabled = false; break;
        case HumanReadable::kAbove: words = {.enabled = true, .above = true}; break;
        case HumanReadable::kBelow: words = {.enabled = true, .above = false}; break;
    }
}

bool BarCodeDataFont::IsSupportedBy(const CapabilitiesData& capabilities) const {
    const BarCodeCapability& row = capabilities.GetBarCode(GetSymbology());
    if (!row.IsSupported()) return false;

    // Meaningful only in the two-dimensional cases below; in a one-dimensional block these bytes
    // belong to other fields.
    const TwoDimensionalOptions& options = block.twoDimensional.options;
    switch (GetSymbology()) {
        case kCode128: return AllowsEncoding(row, block.oneDimensional.code128);
        case kUpcA:
        case kUpcE:
        case kEan13:
        case kEan8: return IsSupplementAllowed(capabilities, block.oneDimensional.supplement);
        // The option bit is a prohibition, so it matters only when the font asks for the truncated
        // form.
        case kPdf417: return !options.pdf417.truncated || !row.HasOption(Pdf417Option::kNoTruncated);
        case kMaxiCode: return AllowsChoice(row, kMaxiCodeModes, options.maxiCode.mode);
        case kQrCode: return AllowsChoice(row, kQrCodeModels, options.qrCode.model) && AllowsMask(row, options.qrCode);
        case kMicroQrCode: return AllowsMask(row, options.qrCode);
        case kMicroPdf417:
            if (options.pdf417.columns == 0 && row.HasOption(MicroPdf417Option::kNoAutoSize)) return false;
            [[fallthrough]];
        case kDataMatrix: return AllowsLevelAndSize(row, options.dataMatrix);
        // For the other symbologies a supported row is enough.
        default: return true;
    }
}

bool BarCodeDataFont::IsSupportedByModel(const PrinterModel& model) const {
    return IsSupportedBy(model.GetCapabilities());
}

bool IsTwoDimensionalSymbology(Symbology symbology) { return FindTwoDimensional(symbology) != nullptr; }

bool IsSupplementAllowed(const CapabilitiesData& capabilities, u16 supplement) {
    // The answer comes from the rows of the two supplement symbologies, not from the row of the
    // UPC or EAN code itself.
    const bool two = capabilities.GetBarCode(kSupplemental2).HasOption(SupplementOption::kAnyAttached);
    const bool five = capabilities.GetBarCode(kSupplemental5).HasOption(SupplementOption::kAnyAttached);
    switch (supplement) {
        case OneDimensionalBlock::kTwoDigitSupplement: return two;
        case OneDimensionalBlock::kFiveDigitSupplement: return five;
        // Either length may turn up in the data, so the printer must manage both.
        case OneDimensionalBlock::kAutomaticSupplement: return two && five;
        default: return true;
    }
}

bool IsBarRatioAllowed(u32 narrow, u32 wide, u32 options) {
    struct Ratio {
        u32 option;
        u64 wide;
        u64 narrow;
    };
    static constexpr Ratio kRatios[] = {
        {BarRatio::k2To1, 2, 1},   {BarRatio::k11To5, 11, 5}, {BarRatio::k9To4, 9, 4},   {BarRatio::k7To3, 7, 3},
        {BarRatio::k12To5, 12, 5}, {BarRatio::k5To2, 5, 2},   {BarRatio::k13To5, 13, 5}, {BarRatio::k8To3, 8, 3},
        {BarRatio::k11To4, 11, 4}, {BarRatio::k14To5, 14, 5}, {BarRatio::k3To1, 3, 1},
    };
    // Without a kAny bit the symbology sets no limit on the ratio, and kVariable accepts every
    // ratio.
    if (!(options & BarRatio::kAny) || (options & BarRatio::kVariable)) return true;
    return std::ranges::any_of(kRatios, [&](const Ratio& ratio) {
        // Cross-multiplying compares exactly, without rounding: 10 to 4 dots meets 5:2 because 10
        // * 2 equals 4 * 5. The table's 64-bit members keep the products from wrapping.
        return (options & ratio.option) && wide * ratio.narrow == narrow * ratio.wide;
    });
}

std::span<const Symbology> ListBarCodeSymbologies() {
    // Static, because the returned span only points at the array.
    static constexpr Symbology kOffered[] = {
        kAustralianPost, kAztec,         kAztecMesa, kCodeOne,
        kCode11,         kCode16K,       kCode39,    kCode39FullAscii,
        kCode49,         kCode93,        kCode128,   kCodabar,
        kComposite,      kDataMatrix,    kEan8,      kEan13,
        kSupplemental2,  kSupplemental5, kFim,       kInterleaved2Of5,
        kJapanPost,      kKix,           kMaxiCode,  kMicroPdf417,
        kMicroQrCode,    kMsi,           kPdf417,    kQrCode,
        kRoyalMail,      kRss,           kTelepen,   kUpcA,
        kUpcE,           kPlanet,        kPostnet,   kVericode,
    };
    return kOffered;
}
