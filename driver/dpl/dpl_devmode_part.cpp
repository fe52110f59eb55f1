#include "dpl/dpl_devmode_part.h"

#include "core/model/plug_in.h"

namespace {

constexpr u16 kPartVersion = 0x0401;
constexpr u32 kDefaultLevel = 10;
constexpr int kDefaultOptionsChoice = 2;
constexpr int kLastOptionsChoice = 3;
// Of the spare choice, the feed choice and the print method.
constexpr int kLastChoice = 2;

// By CutMode, StockKind and LengthIndex.
constexpr u16 kCutModeCodes[] = {1, 3, 2};
constexpr u16 kStockKindCodes[] = {12, 4, 8, 1, 0};
constexpr i32 DplDevModePart::*kLengths[] = {
    &DplDevModePart::cutStopOffset,      &DplDevModePart::startOfPrintBase, &DplDevModePart::tearStopOffset,
    &DplDevModePart::startOfPrintOffset, &DplDevModePart::peelStopOffset,   &DplDevModePart::noActionStopOffset,
    &DplDevModePart::rewindStopOffset,
};

bool IsIndexOf(const auto& table, int index) { return index >= 0 && index < std::ssize(table); }

int FindCode(std::span<const u16> codes, u16 code, int fallback) {
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? fallback : static_cast<int>(found - codes.begin());
}

bool IsChoice(int value, int last) { return value >= 0 && value <= last; }
int ChoiceOrFirst(int value, int last) { return IsChoice(value, last) ? value : 0; }

}  // namespace

u16 GetDplDevModePartSize() { return sizeof(DplDevModePart) + sizeof(DevModeTrailer); }

void InitDplDevModePart(ModelDevModePart* part, const PrinterModel& model) {
    if (part) reinterpret_cast<DplDevModePart*>(part)->SetDefaults(model);
}

void DplDevModePart::SetDefaults(const PrinterModel& model) {
    const DplPrinterModel& dplModel = DplPrinterModel::From(model);
    const DplModelRecord& record = dplModel.GetRecord();

    // The fourth speed letter and the cut-mode code stay 0 until the first validation.
    *this = {};
    common.SetDefaults(model);
    common.dataSize = sizeof(DplDevModePart);
    common.version = kPartVersion;

    speedLetters[0] = record.firstSpeed.defaultLetter;
    speedLetters[1] = speedLetters[2] = record.secondSpeed.defaultLetter;
    startOfPrintBase = record.startOfPrintBase;
    cutCount = 1;
    level = kDefaultLevel;
    SetStockOption(true);
    SetOptionsChoice(kDefaultOptionsChoice);
    SetPostPrintAction(dplModel.GetDefaultPostPrintAction());
    SetLengthInHundredths(kTearStopOffset, record.tearStopOffset);
    SetLengthInHundredths(kCutStopOffset, record.cutStopOffset);
    SetLengthInHundredths(kPeelStopOffset, record.peelStopOffset);
    SetLengthInHundredths(kRewindStopOffset, record.tearStopOffset);
}

char DplDevModePart::GetSpeedLetter(int index) const {
    return speedLetters[IsIndexOf(speedLetters, index) ? index : 0];
}

void DplDevModePart::SetSpeedLetter(int index, char letter) {
    if (IsIndexOf(speedLetters, index)) speedLetters[index] = letter;
}

i32 DplDevModePart::GetLength(int index) const { return IsIndexOf(kLengths, index) ? this->*kLengths[index] : 0; }

void DplDevModePart::SetLength(int index, i32 micrometres) {
    if (IsIndexOf(kLengths, index)) this->*kLengths[index] = micrometres;
}

void DplDevModePart::SetLengthInHundredths(int index, i32 hundredthsOfInch) {
    SetLength(index, HundredthsToMicrometres(hundredthsOfInch));
}

DplDevModePart::CutMode DplDevModePart::GetCutMode() {
    const int mode = FindCode(kCutModeCodes, stockFlags.cutModeCode, kCutEveryLabel);
    SetCutMode(mode);
    return static_cast<CutMode>(mode);
}

void DplDevModePart::SetCutMode(int mode) { stockFlags.cutModeCode = kCutModeCodes[ChoiceOrFirst(mode, kCutAfterJob)]; }

DplPostPrintAction DplDevModePart::GetPostPrintAction() const {
    const auto action = static_cast<DplPostPrintAction>(actionFlags.postPrintAction);
    return action <= DplPostPrintAction::kPeel ? action : DplPostPrintAction::kNone;
}

void DplDevModePart::SetPostPrintAction(DplPostPrintAction action) {
    actionFlags.postPrintAction =
        static_cast<u16>(action <= DplPostPrintAction::kPeel ? action : DplPostPrintAction::kNone);
}

DplDevModePart::StockKind DplDevModePart::GetStockKind() const {
    return static_cast<StockKind>(FindCode(kStockKindCodes, stockFlags.stockKindCode, kStockKindNone));
}

void DplDevModePart::SetStockKind(int kind) {
    stockFlags.stockKindCode = kStockKindCodes[IsIndexOf(kStockKindCodes, kind) ? kind : kStockKindNone];
}

void DplDevModePart::SetOptionsChoice(int choice) {
    stockFlags.optionsChoice = ChoiceOrFirst(choice, kLastOptionsChoice);
}

void DplDevModePart::SetSpareChoice(int choice) { stockFlags.spareChoice = ChoiceOrFirst(choice, kLastChoice); }

int DplDevModePart::GetFeedChoice() const { return ChoiceOrFirst(actionFlags.feedChoice, kLastChoice); }

void DplDevModePart::SetFeedChoice(int choice) {
    if (IsChoice(choice, kLastChoice)) actionFlags.feedChoice = choice;
}

int DplDevModePart::GetPrintMethod() const { return ChoiceOrFirst(actionFlags.printMethod, kLastChoice); }

void DplDevModePart::SetPrintMethod(int method) {
    if (IsChoice(method, kLastChoice)) actionFlags.printMethod = method;
}
