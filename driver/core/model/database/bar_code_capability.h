// What a model can do with each bar-code symbology.
#pragma once

#include "core/library/win32.h"

// The numbers are stored in data fonts.
enum class Symbology : u16 {
    // Numbering starts at 0 and each name takes the next number, so kCode128 is 3. Inserting or
    // reordering names would change the meaning of stored numbers, so a new one belongs at the
    // end.
    kCode39,
    kCode39FullAscii,
    kCode93,
    kCode128,
    kCodabar,
    kInterleaved2Of5,
    kMsi,
    kUpcA,
    kUpcE,
    kEan13,
    kEan8,
    kSupplemental2,
    kSupplemental5,
    kPostnet,
    kCodeOne,
    kPdf417,
    kDataMatrix,
    kMaxiCode,
    kQrCode,
    kRoyalMail,
    kAustralianPost,
    kJapanPost,
    kKix,
    kFim,
    kCode11,
    kCode16K,
    kCode49,
    kCodablock,
    kMicroPdf417,
    kAztec,
    kAztecMesa,
    kRss,
    kComposite,
    kPlanet,
    kCpCode,
    kVericode,
    kTelepen,
    kMicroQrCode,
};
// Follows from the last name, here 37 + 1 = 38. When a symbology is added at the end, this line
// has to name it instead.
constexpr int kSymbologyCount = static_cast<int>(Symbology::kMicroQrCode) + 1;

// The 16-bit type is part of the record layout below. A zeroed record means kOptional.
enum class HumanReadableSupport : u16 { kOptional, kOffOnly, kOnOnly };

// A record of fixed layout. Which symbology it describes is not stored in it, yet the meaning of
// `options` depends on that, so the reader has to know it from elsewhere.
struct BarCodeCapability {
    static constexpr u16 kSupported = 0x01;
    static constexpr u16 kColor = 0x02;

    u16 present;
    HumanReadableSupport humanReadable;
    u32 options;  // The symbology's own options below, BarRatio and BarCodeRestriction.
    // Bits of HumanReadableFlag. Some of them also change meaning with the symbology.
    u32 humanReadableFlags;
    u16 fontWeight;
    u16 fontSize;
    char fontName[32];

    // Tests the whole word, so a value of 0x02 counts as well as 0x01.
    bool IsSupported() const { return present != 0; }
    // Each is true when any of the bits is set.
    bool HasOption(u32 mask) const { return (options & mask) != 0; }
    // With flags of 0x08, the mask kAbove | kBelow gives true. To require several bits at once,
    // ask for each separately.
    bool HasHumanReadableFlag(u32 mask) const { return (humanReadableFlags & mask) != 0; }
};
// The fields add up to 2 + 2 + 4 + 4 + 2 + 2 + 32 = 48 bytes, with no padding between them. A
// changed field type or a new field stops the build here.
static_assert(sizeof(BarCodeCapability) == 48);

namespace HumanReadableFlag {
constexpr u32 kVerticalOffset = 0x01;
constexpr u32 kHorizontalOffset = 0x02;
constexpr u32 kAbove = 0x04;
constexpr u32 kBelow = 0x08;
constexpr u32 kAlignLeft = 0x10;
constexpr u32 kAlignRight = 0x20;
constexpr u32 kAlignCenter = 0x40;
constexpr u32 kAlignBar = 0x80;
constexpr u32 kShowCheckDigit = 0x100;
constexpr u32 kHideCheckDigit = 0x200;
constexpr u32 kShowStartStop = 0x400;
constexpr u32 kHideStartStop = 0x800;
constexpr u32 kSelectFont = 0x8000;
// Code 39 only.
constexpr u32 kTranslationOn = 0x10000;
constexpr u32 kTranslationOff = 0x20000;
// UPC and EAN only.
constexpr u32 kSplitDigits = 0x10000;
// The same bits as the translation flags of Code 39: 0x10000 means kTranslationOn there and
// kSplitDigits here. Check the symbology before testing them.
constexpr u32 kUnsplitDigits = 0x20000;
constexpr u32 kSmallSplitDigits = 0x40000;
constexpr u32 kFullSplitDigits = 0x80000;
}  // namespace HumanReadableFlag

// The print methods with which a symbology cannot be used.
namespace BarCodeRestriction {
// The restrictions take the top four bits, which no option or ratio in this file uses, so they can
// be tested for any symbology.
constexpr u32 kTemplateFile = 0x10000000;
constexpr u32 kStatic = 0x20000000;
constexpr u32 kVariableData = 0x40000000;
constexpr u32 kSerialization = 0x80000000;
}  // namespace BarCodeRestriction

// Wide to narrow.
namespace BarRatio {
// The ratios take bits 12 to 23. Several options of other symbologies lie in the same range:
// 0x2000 is k2To1 here but kEcc200 for Data Matrix. Test a ratio only for a symbology that has
// ratios.
constexpr u32 kVariable = 0x1000;
// From here on the bits rise with the ratio: 2, then 2.2 for 11 to 5, 2.25 for 9 to 4, and so on
// up to 3.
constexpr u32 k2To1 = 0x2000;
constexpr u32 k11To5 = 0x4000;
constexpr u32 k9To4 = 0x8000;
constexpr u32 k7To3 = 0x10000;
constexpr u32 k12To5 = 0x20000;
constexpr u32 k5To2 = 0x40000;
constexpr u32 k13To5 = 0x80000;
constexpr u32 k8To3 = 0x100000;
constexpr u32 k11To4 = 0x200000;
constexpr u32 k14To5 = 0x400000;
constexpr u32 k3To1 = 0x800000;
// All twelve bits above together. As a mask for HasOption it asks whether there is any ratio at
// all.
constexpr u32 kAny = 0xFFF000;
}  // namespace BarRatio

namespace Code39Option {
// The options of each symbology start again at the lowest bit, so 0x01 is kNoFullAscii here and
// kAutoEncoding for Code 128. A constant fits only records of its own symbology.
constexpr u32 kNoFullAscii = 0x01;
constexpr u32 kStartStopRequired = 0x02;
constexpr u32 kCheckDigitRequired = 0x04;
constexpr u32 kVariableStartStop = 0x08;
}  // namespace Code39Option

namespace Code93Option {
constexpr u32 kNoFullAscii = 0x01;
}

namespace Code128Option {
constexpr u32 kAutoEncoding = 0x01;
constexpr u32 kNoManualEncoding = 0x02;
}  // namespace Code128Option

namespace CodabarOption {
constexpr u32 kStartStopRequired = 0x01;
constexpr u32 kUppercaseStartStop = 0x02;
}  // namespace CodabarOption

// Interleaved 2 of 5, and MSI.
namespace CheckDigitOption {
constexpr u32 kRequired = 0x01;
}

namespace UpcEanOption {
constexpr u32 kCheckDigitRequired = 0x01;
constexpr u32 kNumberSystem1 = 0x02;
constexpr u32 kVariableGuardBar = 0x04;
constexpr u32 kGuardBarWithoutText = 0x08;
}  // namespace UpcEanOption

// Set even when the model does not draw the supplement on its own.
namespace SupplementOption {
constexpr u32 kAttached1 = 0x01;
constexpr u32 kAttached2 = 0x02;
constexpr u32 kAttached3 = 0x04;
constexpr u32 kAttached4 = 0x08;
constexpr u32 kAttached5 = 0x10;
// The five bits above together: 0x01 + 0x02 + 0x04 + 0x08 + 0x10 = 0x1F.
constexpr u32 kAnyAttached = 0x1F;
}  // namespace SupplementOption

namespace Pdf417Option {
constexpr u32 kNoTruncated = 0x01;
constexpr u32 kAutoCorrectionLevel = 0x02;
constexpr u32 kAutoColumns = 0x04;
}  // namespace Pdf417Option

namespace DataMatrixOption {
// Each error correction level has its own bit, so one record can list several of them.
constexpr u32 kEcc000 = 0x01;
constexpr u32 kEcc010 = 0x02;
constexpr u32 kEcc040 = 0x04;
constexpr u32 kEcc050 = 0x08;
constexpr u32 kEcc060 = 0x10;
constexpr u32 kEcc070 = 0x20;
constexpr u32 kEcc080 = 0x40;
constexpr u32 kEcc090 = 0x80;
constexpr u32 kEcc100 = 0x100;
constexpr u32 kEcc110 = 0x200;
constexpr u32 kEcc120 = 0x400;
constexpr u32 kEcc130 = 0x800;
constexpr u32 kEcc140 = 0x1000;
constexpr u32 kEcc200 = 0x2000;
constexpr u32 kWhiteOnBlack = 0x4000;
constexpr u32 kRectangle = 0x8000;
constexpr u32 kNoFunctionCodes = 0x10000;
constexpr u32 kAutoFormatId = 0x20000;
constexpr u32 kManualRectangle = 0x40000;
// This name has a different value in each namespace that has it, except that QR Code and Aztec
// share 0x40. MaxiCode has 0x80, so the constants cannot be exchanged.
constexpr u32 kStructuredAppend = 0x80000;
constexpr u32 kNoAutoSize = 0x100000;
}  // namespace DataMatrixOption

namespace MaxiCodeOption {
// Mode n is the bit 1 << (n - 2), so mode 6 is 1 << 4 = 0x10.
constexpr u32 kMode2 = 0x01;
constexpr u32 kMode3 = 0x02;
constexpr u32 kMode4 = 0x04;
constexpr u32 kMode5 = 0x08;
constexpr u32 kMode6 = 0x10;
constexpr u32 kZipperBlock = 0x20;
constexpr u32 kContrastBlock = 0x40;
constexpr u32 kStructuredAppend = 0x80;
}  // namespace MaxiCodeOption

// Micro QR Code has the modes and masks only.
namespace QrCodeOption {
constexpr u32 kModel1 = 0x01;
constexpr u32 kModel2 = 0x02;
// Manual and automatic have separate bits, for the mode as for the mask, so a record can state
// either, both or neither.
constexpr u32 kManualMode = 0x04;
constexpr u32 kAutoMode = 0x08;
constexpr u32 kManualMask = 0x10;
constexpr u32 kAutoMask = 0x20;
constexpr u32 kStructuredAppend = 0x40;
}  // namespace QrCodeOption

namespace JapanPostOption {
constexpr u32 kHighPriority = 0x01;
}

namespace CodablockOption {
constexpr u32 kTypeA = 0x01;
constexpr u32 kTypeE = 0x02;
constexpr u32 kTypeF = 0x04;
}  // namespace CodablockOption

namespace MicroPdf417Option {
constexpr u32 kNoAutoSize = 0x01;
}

namespace AztecOption {
constexpr u32 kAutoFinder = 0x01;
constexpr u32 kCompactFinder = 0x02;
constexpr u32 kFullFinder = 0x04;
constexpr u32 kWhiteOnBlack = 0x08;
constexpr u32 kAutoErrorCorrection = 0x10;
constexpr u32 kAutoLayers = 0x20;
constexpr u32 kStructuredAppend = 0x40;
}  // namespace AztecOption

// RSS and Composite.
namespace RssOption {
constexpr u32 kRss14 = 0x01;
constexpr u32 kTruncated = 0x02;
constexpr u32 kStacked = 0x04;
constexpr u32 kOmnidirectional = 0x08;
constexpr u32 kLimited = 0x10;
constexpr u32 kExpanded = 0x20;
constexpr u32 kExpandedStacked = 0x40;
// Lies above the Composite options, which fill 0x100 to 0x2000.
constexpr u32 kManualSegmentsPerRow = 0x10000;
}  // namespace RssOption

namespace CompositeOption {
// Starts above the RSS options, whose low bits end at 0x40, so a Composite record can hold both
// sets in one word.
constexpr u32 kEan8 = 0x100;
constexpr u32 kEan13 = 0x200;
constexpr u32 kUpcA = 0x400;
constexpr u32 kUpcE = 0x800;
constexpr u32 kCode128CcAB = 0x1000;
constexpr u32 kCode128CcC = 0x2000;
}  // namespace CompositeOption

namespace PlanetOption {
// Separate bits, so 0x03 states both lengths.
constexpr u32 kDigits12 = 0x01;
constexpr u32 kDigits14 = 0x02;
}  // namespace PlanetOption

namespace TelepenOption {
// Not the value of the same name for Code 39, which is 0x04.
constexpr u32 kCheckDigitRequired = 0x01;
constexpr u32 kNumericMode = 0x02;
}  // namespace TelepenOption
