// Brings the DPL part of a DEVMODE in line with the model and with what is installed in the printer.

#include "core/settings/settings_key.h"
#include "dpl/dpl_devmode_part.h"
#include "dpl/dpl_setting_keys.h"
#include "dpl/dpl_speed.h"

namespace {

// In hundredths of an inch.
constexpr i32 kLongestOffset = 9999;
// A lower bound for the record's base plus the offset, so ValidateLengths subtracts the base from
// it. With a base of 120 the offset may go down to 50 - 120 = -70, that is -0.70 inch.
constexpr i32 kEarliestStartOfPrint = 50;
constexpr struct {
    DplDevModePart::LengthIndex length;
    // Applies only where HasShortStopOffsetLimits() holds; other models share kLongestOffset. A
    // limit of 200 is 2 inches, which the DEVMODE holds as 50800 micrometres.
    i32 shortLimit;
} kStopOffsets[] = {
    {DplDevModePart::kCutStopOffset, 200},  {DplDevModePart::kNoActionStopOffset, 200},
    {DplDevModePart::kTearStopOffset, 170}, {DplDevModePart::kRewindStopOffset, 170},
    {DplDevModePart::kPeelStopOffset, 150},
};

char LimitSpeed(char letter, const DplSpeedRange& range, const DplModelRecord& record) {
    ClampValue(&letter, range.lowest, record.hasExtraSpeed ? DplSpeed::kExtra : range.highest);
    // This has to follow the clamp, because the limit it yields may itself be a half step. On the
    // record's scale 'D' is 2.5 in/s, so a model without half steps gets 'C', 2 in/s.
    return DplSpeed::IsHalfStep(letter) && !record.hasHalfStepSpeeds ? static_cast<char>(letter - 1) : letter;
}

void ValidateSpeeds(DplDevModePart& part, const DplModelRecord& record) {
    // These are references into the part, so the assignments below change the DEVMODE in place.
    auto& [first, second, third, fourth] = part.speedLetters;
    first = LimitSpeed(first, record.firstSpeed, record);
    second = LimitSpeed(second, record.secondSpeed, record);
    third = LimitSpeed(third, record.secondSpeed, record);
    // Zero means not set. The default must be filled in before the clamp, which would otherwise
    // turn zero into the lowest letter. Without a fourth speed list the field ends as zero, so a
    // later validation for a model with such a list starts from that model's default.
    if (!fourth) fourth = record.fourthSpeed.defaultLetter;
    fourth = record.hasFourthSpeedList ? LimitSpeed(fourth, record.fourthSpeed, record) : '\0';
}

void ValidateLengths(DplDevModePart& part, const DplPrinterModel& model) {
    const DplModelRecord& record = model.GetRecord();
    const i32 longest = HundredthsToMicrometres(kLongestOffset);
    // Subtracting in 64 bits keeps an extreme base in the record from overflowing. Models without
    // the command get 0 as the lower bound, so their offset cannot be negative.
    const i64 earliest = model.UsesStartOfPrintCommand() ? i64{kEarliestStartOfPrint} - record.startOfPrintBase : 0;
    ClampValue(&part.startOfPrintBase, 0, longest);
    ClampValue(&part.startOfPrintOffset, HundredthsToMicrometres(earliest), longest);
    for (const auto& offset : kStopOffsets) {
        const i32 limit = record.HasShortStopOffsetLimits() ? HundredthsToMicrometres(offset.shortLimit) : longest;
        part.SetLength(offset.length, Clamp(part.GetLength(offset.length), 0, limit));
    }
}

// The cutter is looked up in the store because it can be fitted later; rewinding and peeling are
// ruled out by the record alone. Tearing and no action fall to the default and are accepted for
// every model.
bool CanPerform(DplPostPrintAction action, const DplModelRecord& record, const SettingsKey& store) {
    switch (action) {
        case DplPostPrintAction::kCut: return IsCutterInstalled(record, store);
        case DplPostPrintAction::kExternalRewind: return !record.noExternalRewind;
        case DplPostPrintAction::kPeel: return !record.noPeel;
        default: return true;
    }
}

// Each choice is written back unchanged when the model offers it and replaced by its neutral value
// when not, so running this twice gives the same result as running it once.
void ValidateActionFlags(DplDevModePart& part, const DplPrinterModel& model, const SettingsKey& store) {
    const DplModelRecord& record = model.GetRecord();
    const DplPostPrintAction action = part.GetPostPrintAction();
    part.SetPostPrintAction(CanPerform(action, record, store) ? action : DplPostPrintAction::kNone);
    part.SetFeedChoice(record.hasFeedChoice ? part.GetFeedChoice() : 0);
    part.SetPrintMethod(model.UsesPrintMethod() ? part.GetPrintMethod() : 0);
    if (!record.hasExtraOption) part.SetExtraOption(false);
}

void ValidateStockFlags(DplDevModePart& part, const DplModelRecord& record, const SettingsKey& store) {
    if (!record.hasStockOption && !record.HasFixedStockOption()) part.SetStockOption(false);
    if (!IsRibbonSaverInstalled(record, store)) part.SetRibbonSaver(false);
    if (!IsPresentSensorInstalled(record, store)) part.SetPresentSensor(false);
    if (!record.HasOptionsChoice()) part.SetOptionsChoice(0);
    if (record.noStockKind1 && part.stockFlags.spareChoice == 1) part.SetSpareChoice(0);

    constexpr u16 kHighestCutModeCode = 3;
    // Zero is not kept as a code: 0 becomes 1, and 7 becomes 3.
    part.stockFlags.cutModeCode = Clamp(part.stockFlags.cutModeCode, 1, kHighestCutModeCode);

    const DplDevModePart::StockKind kind = part.GetStockKind();
    // Gap is the fallback and is not itself checked against the record.
    if ((kind == DplDevModePart::kStockKindContinuous && !record.hasStockKind2) ||
        (kind == DplDevModePart::kStockKindNotch && !record.hasStockKind3)) {
        part.SetStockKind(DplDevModePart::kStockKindGap);
    }
}

// The wanted encoding when the model offers it; else the model's only one; else unset, which leaves the choice to the
// rendering part.
DplDevModePart::Encoding ChooseEncoding(DplDevModePart::Encoding wanted, const DplPrinterModel& model) {
    static constexpr struct {
        DplDevModePart::Encoding encoding;
        u16 mask;
    } kEncodings[] = {
        {DplDevModePart::kEncodingPcx, DplGraphicsEncoding::kPcx},
        {DplDevModePart::kEncodingHex, DplGraphicsEncoding::kHex},
        {DplDevModePart::kEncodingRle2, DplGraphicsEncoding::kRle2},
    };
    for (const auto& [encoding, mask] : kEncodings) {
        // With only hex in the mask, a wanted RLE2 becomes hex, since the count is 1. With PCX and
        // hex in the mask, a wanted RLE2 matches neither entry and ends as unset.
        if ((model.GetEncodingMask() & mask) && (encoding == wanted || model.CountEncodings() == 1)) return encoding;
    }
    return DplDevModePart::kEncodingUnset;
}

}  // namespace

// Corrects more than the part: the last three calls may also rewrite the module letters and the
// control-code set in the store. Callers that use those settings should read them after this
// returns.
void DplDevModePart::Validate(const PrinterModel& model, const SettingsKey& store) {
    const DplPrinterModel& dplModel = DplPrinterModel::From(model);
    const DplModelRecord& record = dplModel.GetRecord();

    common.Validate(model);
    ValidateSpeeds(*this, record);
    ValidateLengths(*this, dplModel);
    ValidateActionFlags(*this, dplModel, store);
    ValidateStockFlags(*this, record, store);
    ClampValue(&level, 0, record.maximumLevel);
    ClampValue(&cutCount, 1, kMaxCutCount);
    graphicsEncoding = ChooseEncoding(graphicsEncoding, dplModel);

    // The table is read through the model's own settings key, not through the store passed in.
    const DplModuleTable modules = dplModel.GetModuleTable();
    ValidateModuleLetterSetting(store, kCachingLocationKey, modules);
    ValidateModuleLetterSetting(store, kNonCachingLocationKey, modules);
    ValidateControlCodeSetting(model, store);
}

bool IsCutterInstalled(const DplModelRecord& record, const SettingsKey& store) {
    // The record only supplies the default: until the setting is stored, a cutter counts as
    // installed on a model that can take one. Once stored, the setting decides. The two functions
    // below work the same way.
    return store.GetBool(kInstalledCutterKey, record.canInstallCutter);
}

bool IsRibbonSaverInstalled(const DplModelRecord& record, const SettingsKey& store) {
    return store.GetBool(kInstalledRibbonSaverKey, record.canInstallRibbonSaver);
}

bool IsPresentSensorInstalled(const DplModelRecord& record, const SettingsKey& store) {
    return store.GetBool(kInstalledPresentSensorKey, record.canInstallPresentSensor);
}

void ValidateControlCodeSetting(const PrinterModel& model, const SettingsKey& store) {
    const u16 set = store.GetWord(kControlCodesKey, kStandardControlCodes);
    // The standard set is accepted without asking the model. Any other number must be an alternate
    // set from 1 to 5 that the model supports, so a stored 7 goes back to standard.
    if (set != kStandardControlCodes && !DplPrinterModel::From(model).SupportsAlternateControlCodes(set)) {
        store.SetWord(kControlCodesKey, kStandardControlCodes);
    }
}

void ValidateModuleLetterSetting(const SettingsKey& store, const OString& key, const DplModuleTable& modules) {
    const auto letter = static_cast<char>(LOBYTE(store.GetDword(key, kInternalModule)));
    if (letter == kInternalModule) return;
    // An unknown letter gives the index one past the end. 'E' gives 3, while 'C', which is not in
    // the table, gives 6; the size test must therefore come before modules[index] is read.
    const size_t index = std::ranges::find(kDplModuleLetters, letter) - kDplModuleLetters.begin();
    if (index >= modules.size() || !modules[index].CanStore()) store.SetDword(key, kInternalModule);
}
