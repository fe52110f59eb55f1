/*
 * Turns the option words of a bar code font into the controls of its dialog panel. A table pairs
 * symbologies with a dialog template and a describing function, which fills an OptionForm with
 * lists, check boxes and lengths that refer to words in the font. What a control offers can depend
 * on the model's options and on other words of the same font, so a description holds only until
 * the next change and is then made again. For the same reason a describing function settles a word
 * before it derives anything from it, and merely describing a font can change it.
 */
#include "core/fontui/data_fonts/symbology_options.h"

#include "core/model/database/capability_records.h"
#include "resources/common_ids.h"
#include "resources/symbology_ids.h"
#include "resources/symbology_panel_ids.h"

namespace {

using enum Symbology;
using Choices = std::span<const OptionChoice>;

// What a description is made from. Only the layout of the font's kind holds.
struct Subject {
    Symbology symbology;
    // Both references lead into the font itself, so an assignment through them changes the font
    // and not a copy.
    OneDimensionalBlock& linear;
    TwoDimensionalOptions& options;
    const CapabilitiesData& capabilities;
};

// Zero is automatic only where it is not a real value. PDF417 security and the QR mask have
// constants of their own, because their lists offer 0 as a level or a mask.
constexpr u16 kAutomatic = 0;
constexpr OptionChoice kAutomaticChoice = Worded(kAutomatic, IDS_AUTOMATIC);
constexpr OptionChoice kAutomaticOnly[] = {kAutomaticChoice};
constexpr const char* kModuleWidths = " X";

// --- Check digits, and the symbologies with one or two plain lists ---

void DescribeNothing(OptionForm&, const Subject&) {}

// The box is shown ticked but has no word behind it, so nothing in the font follows from it.
void DescribeFixedCheckDigit(OptionForm& form, const Subject&) {
    form.AddFixed(OptionControl::Kind::kCheck, IDC_CHECK_DIGIT).Show(true);
}

void DescribeCheckDigit(OptionForm& form, const Subject& subject) {
    OneDimensionalBlock& words = subject.linear;
    // One box drives two words and shows the first. If they differ in the font, they stay so until
    // the user's next choice. The handler captures the block in the font, not the Subject, which
    // is gone by the time a choice is made.
    form.AddCheck(IDC_CHECK_DIGIT, words.checkDigit).OnChoice([&words](u16 checked) {
        words.checkDigit = words.secondCheckDigitWord = checked;
    });
}

void DescribeMsi(OptionForm& form, const Subject& subject) {
    // Where the model insists on the check digit there is nothing to choose, and the words stay as
    // they are.
    if (form.HasOption(CheckDigitOption::kRequired)) return DescribeFixedCheckDigit(form, subject);
    DescribeCheckDigit(form, subject);
}

// The word holds the character code of the lower-case letter, so "a" is stored as 97.
constexpr OptionChoice kCodabarCharacters[] = {Spelled('a', "a"), Spelled('b', "b"), Spelled('c', "c"),
                                               Spelled('d', "d")};

void DescribeCodabar(OptionForm& form, const Subject& subject) {
    form.AddList(IDC_CODABAR_START, subject.linear.codabar.startCharacter, kCodabarCharacters);
    form.AddList(IDC_CODABAR_STOP, subject.linear.codabar.stopCharacter, kCodabarCharacters);
}

constexpr OptionChoice kJapanPostOptions[] = {Worded(0, IDS_JAPAN_POST_STANDARD), Worded(1, IDS_JAPAN_POST_PRIORITY)};

void DescribeJapanPost(OptionForm& form, const Subject& subject) {
    form.AddList(IDC_JAPAN_POST_OPTION, subject.linear.japanPostOption, kJapanPostOptions);
    DescribeFixedCheckDigit(form, subject);
}

constexpr OptionChoice kStackedSizes[] = {Numbers(1, 20, kModuleWidths)};

void DescribeStackedCode(OptionForm& form, const Subject& subject) {
    // Both symbologies keep their size in the same word, but their templates have different list
    // controls.
    const int id = subject.symbology == kCode49 ? IDC_CODE49_SIZE : IDC_CODE16K_SIZE;
    form.AddList(id, subject.options.stacked.size, kStackedSizes);
    DescribeFixedCheckDigit(form, subject);
}

// The word holds a running number and not the name: H is 8, S10 is 9 and T48 is 14.
constexpr OptionChoice kCodeOneVersions[] = {
    kAutomaticChoice,   Spelled(1, "A"),    Spelled(2, "B"),    Spelled(3, "C"),    Spelled(4, "D"),
    Spelled(5, "E"),    Spelled(6, "F"),    Spelled(7, "G"),    Spelled(8, "H"),    Spelled(9, "S10"),
    Spelled(10, "S20"), Spelled(11, "S30"), Spelled(12, "T16"), Spelled(13, "T32"), Spelled(14, "T48"),
};

void DescribeCodeOne(OptionForm& form, const Subject& subject) {
    form.AddList(IDC_CODE_ONE_VERSION, subject.options.codeOne.version, kCodeOneVersions);
}

// --- Code 128 ---

constexpr u16 kManualEncoding = 5;
constexpr OptionChoice kCode128Encodings[] = {
    kAutomaticChoice,
    Worded(1, IDS_CODE128_SUBSET_A),
    Worded(2, IDS_CODE128_SUBSET_B),
    Worded(3, IDS_CODE128_SUBSET_C),
    Worded(4, IDS_CODE128_UCC_EAN),
    Worded(kManualEncoding, IDS_MANUAL),
};

void DescribeCode128(OptionForm& form, const Subject& subject) {
    Code128Words& words = subject.linear.code128;
    const Choices encodings =
        form.HasOption(Code128Option::kNoManualEncoding) ? Choices(kAutomaticOnly) : Choices(kCode128Encodings);
    // Without manual encoding the list has just the automatic entry, and DisableIfSingle greys it.
    form.AddList(IDC_CODE128_ENCODING, words.encodingMode, encodings)
        .Label(IDC_CODE128_ENCODING_LABEL)
        .KeepListed()
        .DisableIfSingle();

    // Read only after the list is described, since KeepListed may have replaced an encoding that
    // the model does not offer.
    const bool manual = words.encodingMode == kManualEncoding;
    // Manual encoding excludes the flag. It is cleared in the font and not just greyed, so it is
    // still off when the user goes back to another encoding.
    if (manual) words.flag = false;
    form.AddCheck(IDC_CODE128_FLAG, words.flag).EnableIf(!manual);
    DescribeFixedCheckDigit(form, subject);
}

// --- UPC and EAN ---

Array<OptionChoice> ListSupplements(const CapabilitiesData& capabilities) {
    Array<OptionChoice> choices;
    const auto offer = [&](u16 supplement, u32 textId) {
        // The entries appear in the order of the calls below, less those that the model rules out,
        // so the list may shrink to a single entry.
        if (IsSupplementAllowed(capabilities, supplement)) choices.Add(Worded(supplement, textId));
    };
    offer(OneDimensionalBlock::kAutomaticSupplement, IDS_AUTOMATIC);
    offer(OneDimensionalBlock::kNoSupplement, IDS_NONE);
    offer(OneDimensionalBlock::kTwoDigitSupplement, IDS_SUPPLEMENT_TWO_DIGITS);
    offer(OneDimensionalBlock::kFiveDigitSupplement, IDS_SUPPLEMENT_FIVE_DIGITS);
    return choices;
}

void DescribeUpcEan(OptionForm& form, const Subject& subject) {
    form.AddList(IDC_UPC_SUPPLEMENT, subject.linear.supplement, ListSupplements(subject.capabilities))
        .Label(IDC_UPC_SUPPLEMENT_LABEL)
        .KeepListed()
        .DisableIfSingle();
    // The length can be edited only on models with a variable guard bar; on others the control is
    // tied to no word. Either way it is the same dialog control, so the label is attached once for
    // both.
    OptionControl& guardBar = form.HasOption(UpcEanOption::kVariableGuardBar)
                                  ? form.AddLength(IDC_UPC_GUARD_BAR, subject.linear.guardBarExtension)
                                  : form.AddFixed(OptionControl::Kind::kLength, IDC_UPC_GUARD_BAR);
    guardBar.Label(IDC_UPC_GUARD_BAR_LABEL);
    DescribeFixedCheckDigit(form, subject);
}

// --- PDF417 and MicroPDF417 ---

// What takes the place of "automatic" on a model without it.
constexpr u16 kUsualSecurityLevel = 2;
constexpr u16 kUsualColumns = 1;
constexpr u16 kUsualMicroColumns = 2;

// An entry that names an option is offered only by models with that option. Here that is the
// automatic entry, while levels 0 to 8 are offered by all.
constexpr OptionChoice kSecurityLevels[] = {
    Worded(Pdf417Words::kAutomaticSecurity, IDS_AUTOMATIC, Pdf417Option::kAutoCorrectionLevel), Numbers(0, 8)};
constexpr OptionChoice kColumns[] = {Worded(kAutomatic, IDS_AUTOMATIC, Pdf417Option::kAutoColumns), Numbers(1, 30)};
constexpr OptionChoice kMicroColumns[] = {kAutomaticChoice, Numbers(1, 4)};
constexpr OptionChoice kRowHeights[] = {Numbers(1, 10, kModuleWidths)};

void DescribePdf417(OptionForm& form, const Subject& subject) {
    Pdf417Words& words = subject.options.pdf417;
    // Both replacements must come before the lists, which would otherwise show no selection for an
    // automatic value that the model lacks. With columns at 0 and no automatic columns, for
    // example, the word becomes 1. Other values outside the lists, such as 31 columns, are left
    // alone.
    if (words.securityLevel == Pdf417Words::kAutomaticSecurity && !form.HasOption(Pdf417Option::kAutoCorrectionLevel)) {
        words.securityLevel = kUsualSecurityLevel;
    }
    if (words.columns == kAutomatic && !form.HasOption(Pdf417Option::kAutoColumns)) words.columns = kUsualColumns;

    form.AddList(IDC_PDF417_SECURITY, words.securityLevel, kSecurityLevels);
    form.AddList(IDC_PDF417_COLUMNS, words.columns, kColumns);
    form.AddList(IDC_PDF417_ROW_HEIGHT, words.rowHeight, kRowHeights);
    form.AddCheck(IDC_PDF417_TRUNCATED, words.truncated).EnableIf(!form.HasOption(Pdf417Option::kNoTruncated));
}

// The row counts that MicroPDF417 allows for one to four columns; zeros fill the lines.
constexpr u16 kMicroRowCounts[][11] = {
    {11, 14, 17, 20, 24, 28},
    {8, 11, 14, 17, 20, 23, 26},
    {6, 8, 10, 12, 15, 20, 26, 32, 38, 44},
    {4, 6, 8, 10, 12, 15, 20, 26, 32, 38, 44},
};

Array<OptionChoice> ListMicroRows(u16 columns) {
    // Besides giving the single automatic entry, this keeps 0 away from the table below, where it
    // would become index -1.
    if (columns == kAutomatic) return {kAutomaticChoice};
    // The table has four lines. A larger column count has no rows to offer and must not be used as
    // an index.
    if (columns > std::size(kMicroRowCounts)) return {};
    Array<OptionChoice> choices;
    for (const u16 rows : kMicroRowCounts[columns - 1]) {
        if (rows) choices.Add(Numbers(rows, rows));
    }
    return choices;
}

void DescribeMicroPdf417(OptionForm& form, const Subject& subject) {
    Pdf417Words& words = subject.options.pdf417;
    const bool needsSize = form.HasOption(MicroPdf417Option::kNoAutoSize);
    // The row list below is chosen by the column count, so automatic has to be replaced first. On
    // a model without automatic size, 0 columns become 2, and the rows on offer run from 8 to 26.
    if (needsSize && words.columns == kAutomatic) words.columns = kUsualMicroColumns;

    // Leaving out the first entry drops "automatic", which therefore has to stay at the head of
    // kMicroColumns.
    form.AddList(IDC_MICRO_PDF417_COLUMNS, words.columns, Choices(kMicroColumns).subspan(needsSize ? 1 : 0));
    // The choice of rows changes with the columns: 44 rows exist for four columns but not for one.
    // KeepListed brings a row count that no longer fits back into the list.
    form.AddList(IDC_MICRO_PDF417_ROWS, words.rows, ListMicroRows(words.columns))
        .Label(IDC_MICRO_PDF417_ROWS_LABEL)
        .KeepListed()
        .EnableIf(words.columns != kAutomatic);
    form.AddList(IDC_PDF417_ROW_HEIGHT, words.rowHeight, kRowHeights);
}

// --- Data Matrix ---

constexpr u16 kFnc1Format = 1;
constexpr u16 kSquare = 0;
constexpr u16 kRectangle = 1;

constexpr OptionChoice kDataMatrixFormats[] = {
    kAutomaticChoice,
    Worded(1, IDS_DATA_MATRIX_DIGITS),
    Worded(2, IDS_DATA_MATRIX_CAPITALS),
    Worded(3, IDS_DATA_MATRIX_PUNCTUATION),
    Worded(4, IDS_DATA_MATRIX_CAPITALS_AND_DIGITS),
    Worded(5, IDS_DATA_MATRIX_ASCII),
    Worded(6, IDS_DATA_MATRIX_BYTES),
};
constexpr OptionChoice kFunctionFormats[] = {
    Worded(kFnc1Format, IDS_DATA_MATRIX_FNC1),
    Worded(5, IDS_DATA_MATRIX_MACRO_05),
    Worded(6, IDS_DATA_MATRIX_MACRO_06),
    Worded(3, IDS_DATA_MATRIX_READER_PROGRAMMING),
};
constexpr OptionChoice kShapes[] = {Worded(kSquare, IDS_DATA_MATRIX_SQUARE),
                                    Worded(kRectangle, IDS_DATA_MATRIX_RECTANGLE)};

Array<OptionChoice> ListDataMatrixLevels() {
    Array<OptionChoice> choices;
    u32 textId = IDS_DATA_MATRIX_ECC_000;
    // The text ids are counted up from the first one, so they must be consecutive in the resources
    // and in the order of kDataMatrixLevels. Levels that the model lacks are added too, with their
    // option, which keeps the count in step.
    for (const BarCodeChoice& level : kDataMatrixLevels) choices.Add(Worded(level.value, textId++, level.option));
    return choices;
}

// A check box and a list share the one word.
void DescribeFunctionCodes(OptionForm& form, u16& word, bool ecc200) {
    // The low byte of the word holds the format and kOn is a flag beside it, so the flag must lie
    // outside the low byte.
    constexpr u16 kOn = DataMatrixWords::kFunctionCodesOn;
    const bool allowed = ecc200 && !form.HasOption(DataMatrixOption::kNoFunctionCodes);
    const bool on = allowed && (word & kOn);
    // A word without a format counts as FNC1, so that the list has something to select.
    const u16 format = LOBYTE(word) ? LOBYTE(word) : kFnc1Format;

    OptionControl& formats = form.AddList(IDC_DATA_MATRIX_FUNCTION_FORMAT, word, kFunctionFormats);
    formats.Show(ecc200 ? std::optional(format) : std::nullopt).EnableIf(on);
    // A plain store would write the format alone and lose the flag, which would clear the check
    // box.
    formats.OnChoice([&word](u16 chosen) { word = chosen | kOn; });
    // A format that is not in the list, such as 2, must not be written back. It becomes 0 here, so
    // ticking the box stores just the flag, and the next description reads that as FNC1.
    const u16 selected = formats.GetShownIndex() < 0 ? 0 : format;

    // The box shows the flag and not the word, which is nonzero as soon as it has a format.
    // Clearing the box drops only the flag: a word with format 5 and the flag becomes 5, and
    // ticking it again brings macro 05 back.
    form.AddCheck(IDC_DATA_MATRIX_FUNCTION_CODES, word)
        .Show(on)
        .EnableIf(allowed)
        .OnChoice([&word, selected](u16 checked) { word = checked ? selected | kOn : selected; });
}

void DescribeDataMatrix(OptionForm& form, const Subject& subject) {
    DataMatrixWords& words = subject.options.dataMatrix;
    form.AddList(IDC_DATA_MATRIX_LEVEL, words.errorCorrection, ListDataMatrixLevels()).KeepListed();

    // Taken after KeepListed has settled the level, because the controls for format, function
    // codes and shape depend on it.
    const bool ecc200 = words.errorCorrection == DataMatrixWords::kEcc200;
    // ECC 200 has no format to choose, so the list shows no selection, but the word keeps its
    // value for a return to another level.
    form.AddList(IDC_DATA_MATRIX_FORMAT, words.format, kDataMatrixFormats)
        .Label(IDC_DATA_MATRIX_FORMAT_LABEL)
        .Show(ecc200 ? std::nullopt : std::optional(words.format))
        .EnableIf(!ecc200);
    DescribeFunctionCodes(form, words.functionCodes, ecc200);
    // Outside ECC 200 the list shows square whatever the word holds. Within it, any word other
    // than square shows as rectangle. Only the display is adjusted here.
    form.AddList(IDC_DATA_MATRIX_SHAPE, words.shape, kShapes)
        .Label(IDC_DATA_MATRIX_SHAPE_LABEL)
        .Show(ecc200 && words.shape != kSquare ? kRectangle : kSquare)
        .EnableIf(ecc200 && form.HasOption(DataMatrixOption::kRectangle))
        .EnableIf(!form.HasOption(DataMatrixOption::kManualRectangle));
    form.AddCheck(IDC_DATA_MATRIX_WHITE_ON_BLACK, words.whiteOnBlack)
        .EnableIf(form.HasOption(DataMatrixOption::kWhiteOnBlack));
}

// --- MaxiCode ---

constexpr OptionChoice kMaxiCodeModes[] = {
    Worded(2, IDS_MAXICODE_MODE_2, MaxiCodeOption::kMode2),
    Worded(3, IDS_MAXICODE_MODE_3, MaxiCodeOption::kMode3),
    Worded(4, IDS_MAXICODE_MODE_4, MaxiCodeOption::kMode4),
    Worded(6, IDS_MAXICODE_MODE_6, MaxiCodeOption::kMode6),
};

void DescribeMaxiCode(OptionForm& form, const Subject& subject) {
    MaxiCodeWords& words = subject.options.maxiCode;
    // Models differ in the modes they offer, so a mode that is not offered is replaced by a listed
    // one.
    form.AddList(IDC_MAXICODE_MODE, words.mode, kMaxiCodeModes).KeepListed();
    form.AddCheck(IDC_MAXICODE_ZIPPER, words.zipperBlock).EnableIf(form.HasOption(MaxiCodeOption::kZipperBlock));
    form.AddCheck(IDC_MAXICODE_CONTRAST, words.contrastBlock).EnableIf(form.HasOption(MaxiCodeOption::kContrastBlock));
}

// --- QR Code and Micro QR Code ---

constexpr u16 kAlphanumeric = 'A';

constexpr OptionChoice kQrModels[] = {Spelled(1, "1", QrCodeOption::kModel1), Spelled(2, "2", QrCodeOption::kModel2)};
// Masks 0 to 7 are real patterns. "None" goes with manual masks, and only the automatic entry
// hangs on its own option.
constexpr OptionChoice kQrMasks[] = {
    Numbers(0, 7, "", QrCodeOption::kManualMask),
    Worded(QrCodeWords::kNoMask, IDS_NONE, QrCodeOption::kManualMask),
    Worded(QrCodeWords::kAutomaticMask, IDS_AUTOMATIC, QrCodeOption::kAutoMask),
};
// Apart from automatic, the word holds a letter as its character code, for example 'N' for
// numeric.
constexpr OptionChoice kQrModes[] = {
    Worded(kAutomatic, IDS_AUTOMATIC, QrCodeOption::kAutoMode),
    Worded('N', IDS_QR_NUMERIC, QrCodeOption::kManualMode),
    Worded(kAlphanumeric, IDS_QR_ALPHANUMERIC, QrCodeOption::kManualMode),
    Worded('K', IDS_QR_KANJI, QrCodeOption::kManualMode),
    Worded('B', IDS_QR_BINARY, QrCodeOption::kManualMode),
    Worded('M', IDS_QR_MIXED, QrCodeOption::kManualMode),
};
constexpr OptionChoice kQrLevels[] = {Worded('L', IDS_QR_LEVEL_L), Worded('M', IDS_QR_LEVEL_M),
                                      Worded('Q', IDS_QR_LEVEL_Q), Worded('H', IDS_QR_LEVEL_H)};
// Micro QR Code has no level H. It is cut off as the last entry, so H must stay at the end of
// kQrLevels.
constexpr Choices kMicroQrLevels = Choices(kQrLevels).first(std::size(kQrLevels) - 1);

void DescribeQrCode(OptionForm& form, const Subject& subject) {
    QrCodeWords& words = subject.options.qrCode;
    const bool micro = subject.symbology == kMicroQrCode;
    // Micro QR Code has no models to choose from, so the list is tied to no word and the model in
    // the font stays untouched.
    OptionControl& model = micro ? form.AddFixed(OptionControl::Kind::kList, IDC_QR_MODEL)
                                 : form.AddList(IDC_QR_MODEL, words.model, kQrModels).KeepListed();
    model.Label(IDC_QR_MODEL_LABEL);
    form.AddList(IDC_QR_LEVEL, words.errorCorrection, micro ? kMicroQrLevels : Choices(kQrLevels)).KeepListed();
    // The fallback must itself be on offer: automatic where the model has it, otherwise
    // alphanumeric.
    form.AddList(IDC_QR_MODE, words.mode, kQrModes)
        .Label(IDC_QR_MODE_LABEL)
        .KeepListed(form.HasOption(QrCodeOption::kAutoMode) ? kAutomatic : kAlphanumeric)
        .DisableIfSingle();
    form.AddList(IDC_QR_MASK, words.mask, kQrMasks).Label(IDC_QR_MASK_LABEL).KeepListed().DisableIfSingle();
}

// --- Aztec ---

// Symbols of four layers exist in both types; smaller ones are compact, larger ones full.
constexpr u16 kMostCompactLayers = 4;

constexpr OptionChoice kAztecCorrections[] = {kAutomaticChoice, Numbers(1, 99, "%")};
constexpr OptionChoice kAztecLayers[] = {kAutomaticChoice, Numbers(1, 32)};
constexpr OptionChoice kAztecTypes[] = {kAutomaticChoice, Worded(AztecWords::kCompact, IDS_AZTEC_COMPACT),
                                        Worded(AztecWords::kFull, IDS_AZTEC_FULL)};

// The size follows either from the error correction, or from layers and type.
void ChooseAztecCorrection(AztecWords& words, u16 percent) {
    if (percent == words.errorCorrection) return;
    words.errorCorrection = percent;
    // A percentage takes over the size: choosing 23 for a full symbol of 10 layers sets layers and
    // type back to automatic. Going back to automatic correction leaves both alone.
    if (percent != kAutomatic) words.layers = words.type = kAutomatic;
}

void ChooseAztecLayers(AztecWords& words, u16 layers) {
    // Choosing the present entry again must change nothing. Without this, picking automatic layers
    // a second time would wipe a chosen error correction.
    if (layers == words.layers) return;
    words.layers = layers;
    words.errorCorrection = kAutomatic;
    // Layers and type are either both automatic or both set. 3 layers give compact and 5 give
    // full, while 4 keep a type already chosen and turn an automatic one into compact.
    if (layers == kAutomatic) {
        words.type = kAutomatic;
    } else if (layers > kMostCompactLayers) {
        words.type = AztecWords::kFull;
    } else if (layers < kMostCompactLayers || words.type == kAutomatic) {
        words.type = AztecWords::kCompact;
    }
}

void ChooseAztecType(AztecWords& words, u16 type) {
    if (type == words.type) return;
    words.type = type;
    words.errorCorrection = kAutomatic;
    if (type == kAutomatic) {
        words.layers = kAutomatic;
    } else if (type == AztecWords::kCompact) {
        // Automatic is 0 and would pass the upper limit, so it is tested apart. 10 layers become
        // 1, while 1 to 4 stay.
        if (words.layers == kAutomatic || words.layers > kMostCompactLayers) words.layers = 1;
    } else if (words.layers < kMostCompactLayers) {
        words.layers = kMostCompactLayers + 1;
    }
}

void DescribeAztec(OptionForm& form, const Subject& subject) {
    AztecWords& words = subject.options.aztec;
    // The three handlers change each other's words, so they need std::ref: bind_front would
    // otherwise keep a copy of the block, and the choices would not reach the font.
    form.AddList(IDC_AZTEC_CORRECTION, words.errorCorrection, kAztecCorrections)
        .OnChoice(std::bind_front(ChooseAztecCorrection, std::ref(words)));
    form.AddList(IDC_AZTEC_LAYERS, words.layers, kAztecLayers)
        .OnChoice(std::bind_front(ChooseAztecLayers, std::ref(words)));
    form.AddList(IDC_AZTEC_TYPE, words.type, kAztecTypes).OnChoice(std::bind_front(ChooseAztecType, std::ref(words)));
    form.AddCheck(IDC_AZTEC_FLAG, words.flag);
}

// --- RSS and Composite ---

constexpr u16 kRssExpanded = 5;

// One list serves both RSS and Composite, whose types start at 16. The options of the symbology on
// the model decide which entries appear.
constexpr OptionChoice kRssTypes[] = {
    Worded(0, IDS_RSS_14, RssOption::kRss14),
    Worded(1, IDS_RSS_TRUNCATED, RssOption::kTruncated),
    Worded(2, IDS_RSS_STACKED, RssOption::kStacked),
    Worded(3, IDS_RSS_OMNIDIRECTIONAL, RssOption::kOmnidirectional),
    Worded(4, IDS_RSS_LIMITED, RssOption::kLimited),
    Worded(kRssExpanded, IDS_RSS_EXPANDED, RssOption::kExpanded),
    Worded(6, IDS_RSS_EXPANDED_STACKED, RssOption::kExpandedStacked),
    Worded(16, IDS_SYMBOLOGY_EAN8, CompositeOption::kEan8),
    Worded(17, IDS_SYMBOLOGY_EAN13, CompositeOption::kEan13),
    Worded(18, IDS_SYMBOLOGY_UPC_A, CompositeOption::kUpcA),
    Worded(19, IDS_SYMBOLOGY_UPC_E, CompositeOption::kUpcE),
    Worded(20, IDS_COMPOSITE_128_CC_AB, CompositeOption::kCode128CcAB),
    Worded(21, IDS_COMPOSITE_128_CC_C, CompositeOption::kCode128CcC),
};
// The last argument is the step, so the counts are 2, 4, 6 and so on up to 22.
constexpr OptionChoice kSegmentCounts[] = {kAutomaticChoice, Numbers(2, 22, "", RssOption::kManualSegmentsPerRow, 2)};

void DescribeRss(OptionForm& form, const Subject& subject) {
    RssWords& words = subject.options.rss;
    const bool manual = form.HasOption(RssOption::kManualSegmentsPerRow);
    // Must come before the segment list, whose state depends on the type that KeepListed leaves in
    // the word.
    form.AddList(IDC_RSS_TYPE, words.type, kRssTypes).KeepListed();
    // Without manual segments the list shows automatic even if the word holds a count, and the
    // word is not changed.
    form.AddList(IDC_RSS_SEGMENTS, words.segmentsPerRow, kSegmentCounts)
        .Label(IDC_RSS_SEGMENTS_LABEL)
        .Show(manual ? words.segmentsPerRow : kAutomatic)
        .EnableIf(manual && words.type == kRssExpanded);
    form.AddFixed(OptionControl::Kind::kList, IDC_RSS_SEPARATOR).Label(IDC_RSS_SEPARATOR_LABEL);
}

// --- The panel of each symbology ---

struct Panel {
    const char* templateItem;
    void (*describe)(OptionForm&, const Subject&);
    // An initializer_list only points to its elements. They last here because the table is static;
    // a Panel built inside a function could not be handed out by copy.
    std::initializer_list<Symbology> symbologies;
};

// Borrows the template with the check digit box; the panel hides that box when the form comes out
// empty.
constexpr Panel kPanelWithoutOptions = {"CODE39", DescribeNothing};
constexpr Panel kPanels[] = {
    {"CODE39", DescribeCheckDigit, {kCode39, kCode39FullAscii, kInterleaved2Of5, kCode11}},
    {"CODE39", DescribeMsi, {kMsi}},
    {"CODE39",
     DescribeFixedCheckDigit,
     {kCode93, kSupplemental2, kSupplemental5, kPostnet, kRoyalMail, kAustralianPost, kKix, kPlanet, kTelepen}},
    {"CODABAR", DescribeCodabar, {kCodabar}},
    {"CODABLOCK", DescribeNothing, {kCodablock}},
    {"CODE128", DescribeCode128, {kCode128}},
    {"UPC", DescribeUpcEan, {kUpcA, kUpcE, kEan13, kEan8}},
    {"JAPANPOST", DescribeJapanPost, {kJapanPost}},
    {"CODE16K", DescribeStackedCode, {kCode16K}},
    {"CODE49", DescribeStackedCode, {kCode49}},
    {"CODEONE", DescribeCodeOne, {kCodeOne}},
    {"PDF417", DescribePdf417, {kPdf417}},
    {"MICROPDF417", DescribeMicroPdf417, {kMicroPdf417}},
    {"DATAMATRIX", DescribeDataMatrix, {kDataMatrix}},
    {"MAXICODE", DescribeMaxiCode, {kMaxiCode}},
    {"QRCODE", DescribeQrCode, {kQrCode, kMicroQrCode}},
    {"AZTEC", DescribeAztec, {kAztec}},
    {"RSS", DescribeRss, {kRss, kComposite}},
};

// The first row that names the symbology wins, so each should stand in one row only. One that is
// in no row gets the panel without options, so there is always a result.
const Panel& GetPanel(Symbology symbology) {
    for (const Panel& panel : kPanels) {
        if (std::ranges::count(panel.symbologies, symbology)) return panel;
    }
    return kPanelWithoutOptions;
}

}  // namespace

OString GetSymbologyPanelTemplate(Symbology symbology) {
    return OString("*:FONTS/^BARCODE/") + GetPanel(symbology).templateItem;
}

OptionForm DescribeSymbologyOptions(BarCodeDataFont& font, const CapabilitiesData& capabilities) {
    const Symbology symbology = font.GetSymbology();
    OptionForm form(capabilities.GetBarCode(symbology).options);
    // The Subject lives only for this call, but the form goes on referring to the words in the
    // font, which must outlive it.
    GetPanel(symbology).describe(
        form, {symbology, font.block.oneDimensional, font.block.twoDimensional.options, capabilities});
    return form;
}
