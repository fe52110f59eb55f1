// The questions that only DPL printers raise.
#pragma once

#include <optional>

#include "core/model/printer_model.h"
#include "dpl/dpl_model_record.h"

// The numbers are stored in the DEVMODE.
enum class DplPostPrintAction : u8 { kNone, kTear, kCut, kExternalRewind, kPeel };

namespace DplGraphicsEncoding {
constexpr u16 kPcx = 0x01;
constexpr u16 kHex = 0x02;
constexpr u16 kRle2 = 0x04;
}  // namespace DplGraphicsEncoding

class DplPrinterModel final : public PrinterModel {
public:
    // Every model that the library makes is a DPL one.
    static DplPrinterModel& From(PrinterModel& model) { return static_cast<DplPrinterModel&>(model); }
    static const DplPrinterModel& From(const PrinterModel& model) { return static_cast<const DplPrinterModel&>(model); }

    Length GetSideMargin() const override;
    void FillModelValues(ModelValues& values) const override;

    // Zeros stand in for what the custom data lacks.
    const DplModelRecord& GetRecord() const;
    // The printer's "Settings:Module Info", or the model's defaults.
    DplModuleTable GetModuleTable() const;

    bool IsDatamaxXL() const;
    bool HasIlpcFonts() const;
    bool UsesPrintMethod() const;
    bool UsesStartOfPrintCommand() const;
    bool ShowStopOffsetForAllFeedModes() const;
    DplPostPrintAction GetDefaultPostPrintAction() const;

    i32 GetLabelRetriesDefault() const;
    i32 GetLabelRetriesMaximum() const;
    i32 GetTransponderPositionMaximum() const;  // Micrometres.

    // Graphics encodings; there is at least one.
    u16 GetEncodingMask() const;
    u32 CountEncodings() const;
    bool SupportsPcx() const { return GetEncodingMask() & DplGraphicsEncoding::kPcx; }
    bool SupportsHex() const { return GetEncodingMask() & DplGraphicsEncoding::kHex; }
    bool SupportsRle2() const { return GetEncodingMask() & DplGraphicsEncoding::kRle2; }

    // Control-code sets; there is at least one. The alternate sets are numbered from 1 to 5.
    bool SupportsStandardControlCodes() const;
    bool SupportsAlternateControlCodes(int set) const;

    // Font options.
    bool CanInstallCGTimesFirmware() const;
    bool CanInstallCGTimes() const;
    bool CanInstallAsianFonts() const;
    bool CanInstallKorean() const;

    // Each appends the file names of an option's font packs.
    void AddCGTimesFirmwarePacks(StringArray& packs) const;
    void AddCGTimesPacks(StringArray& packs) const;
    void AddKanjiPacks(StringArray& packs) const;
    void AddChineseGBPacks(StringArray& packs) const;
    void AddKoreanPacks(StringArray& packs) const;
    void AddExcludedCGTriumPacks(StringArray& packs) const;
    void AddArgoxChineseBig5Pack(StringArray& packs) const;
    void AddArgoxChineseGBPack(StringArray& packs) const;
    void AddArgoxKanjiPack(StringArray& packs) const;
    void AddArgoxKoreanPack(StringArray& packs) const;

private:
    u16 GetControlCodeMask() const;

    // Built on first use.
    mutable std::optional<DplModelRecord> record;
    mutable u16 encodingMask = 0;
    mutable u16 controlCodeMask = 0;
};
