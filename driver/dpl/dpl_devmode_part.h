// The per-document settings that the rendering part reads when it turns a page into DPL.
#pragma once

#include "core/model/devmode/model_devmode_part.h"
#include "dpl/dpl_printer_model.h"

class SettingsKey;

// The model part of a DPL DEVMODE, up to its trailer. Lengths are micrometres.
struct DplDevModePart {
    enum Encoding : u8 { kEncodingUnset, kEncodingPcx, kEncodingRle2, kEncodingHex };
    enum CutMode { kCutEveryLabel, kCutAfterCount, kCutAfterJob };
    enum StockKind { kStockKindGap, kStockKindMark, kStockKindContinuous, kStockKindNotch, kStockKindNone };
    enum LengthIndex {
        kCutStopOffset,
        kStartOfPrintBase,
        kTearStopOffset,
        kStartOfPrintOffset,
        kPeelStopOffset,
        kNoActionStopOffset,
        kRewindStopOffset,
    };
    static constexpr int kSpeedListCount = 4;
    static constexpr u32 kMaxCutCount = 9999;

    // The fields that hold codes or choices are best reached through the accessors.
    struct StockFlags {
        u16 stockOption : 1;
        u16 useRibbonSaver : 1;
        u16 usePresentSensor : 1;
        u16 stockKindCode : 4;
        u16 cutModeCode : 3;
        u16 levelEnabled : 1;
        u16 optionsChoice : 2;
        u16 spareChoice : 2;
        u16 actionOption : 1;
    };
    struct ActionFlags {
        u16 postPrintAction : 3;
        u16 feedChoice : 2;
        u16 extraOption : 1;
        u16 printMethod : 2;
        u16 unused : 8;
    };

    ModelDevModePart common;
    char speedLetters[kSpeedListCount];  // 'A' is 1 in/s, and each further letter half an inch more.
    Encoding graphicsEncoding;
    u8 padding[3];
    i32 startOfPrintBase;  // In hundredths of an inch, as the rendering part expects.
    i32 startOfPrintOffset;
    i32 tearStopOffset;
    i32 cutStopOffset;
    u32 cutCount;
    u32 level;
    StockFlags stockFlags;
    ActionFlags actionFlags;
    i32 peelStopOffset;
    i32 noActionStopOffset;
    i32 rewindStopOffset;

    void SetDefaults(const PrinterModel& model);
    // Corrects the part for the model and its installed features, and the printer's memory-module and control-code
    // settings in the store.
    void Validate(const PrinterModel& model, const SettingsKey& store);

    // An index out of range reads the first letter, and sets none.
    char GetSpeedLetter(int index) const;
    void SetSpeedLetter(int index, char letter);
    // By LengthIndex. Another index reads 0, and sets nothing.
    i32 GetLength(int index) const;
    void SetLength(int index, i32 micrometres);
    void SetLengthInHundredths(int index, i32 hundredthsOfInch);

    // Rewrites an unknown code to that of kCutEveryLabel.
    CutMode GetCutMode();
    void SetCutMode(int mode);
    DplPostPrintAction GetPostPrintAction() const;
    void SetPostPrintAction(DplPostPrintAction action);
    StockKind GetStockKind() const;
    void SetStockKind(int kind);
    // 0 to 3, and 0 to 2; another value stores 0.
    int GetOptionsChoice() const { return stockFlags.optionsChoice; }
    void SetOptionsChoice(int choice);
    void SetSpareChoice(int choice);
    // 0 to 2; another value changes nothing.
    int GetFeedChoice() const;
    void SetFeedChoice(int choice);
    int GetPrintMethod() const;
    void SetPrintMethod(int method);

    void SetStockOption(bool on) { stockFlags.stockOption = on; }
    void SetRibbonSaver(bool on) { stockFlags.useRibbonSaver = on; }
    void SetPresentSensor(bool on) { stockFlags.usePresentSensor = on; }
    void SetLevelEnabled(bool on) { stockFlags.levelEnabled = on; }
    void SetActionOption(bool on) { stockFlags.actionOption = on; }
    void SetExtraOption(bool on) { actionFlags.extraOption = on; }
};
static_assert(sizeof(DplDevModePart) == 1108 && offsetof(DplDevModePart, startOfPrintBase) == 1068 &&
              offsetof(DplDevModePart, stockFlags) == 1092 && offsetof(DplDevModePart, peelStopOffset) == 1096);

constexpr i32 HundredthsToMicrometres(i64 hundredthsOfInch) {
    return SaturateToInt(hundredthsOfInch * (Length::kPerInch / Length::kPerMicrometre / 100));
}

// Null unless the DEVMODE holds a whole DPL part.
inline DplDevModePart* FindDplDevModePart(DEVMODEW* devMode) {
    return AsPrivateRecord<DplDevModePart>(FindModelPartData(devMode));
}

// The printer's installed-feature settings; where one is absent, the model says.
bool IsCutterInstalled(const DplModelRecord& record, const SettingsKey& store);
bool IsRibbonSaverInstalled(const DplModelRecord& record, const SettingsKey& store);
bool IsPresentSensorInstalled(const DplModelRecord& record, const SettingsKey& store);

// Resets "Settings:Control Codes" to the standard set when the model does not offer the stored one.
void ValidateControlCodeSetting(const PrinterModel& model, const SettingsKey& store);
// Resets a setting that names a memory module to the internal module when the named one cannot store anything.
void ValidateModuleLetterSetting(const SettingsKey& store, const OString& key, const DplModuleTable& modules);
