#include "dpl/dpl_command_stream.h"

#include "core/settings/printer_settings_key.h"
#include "dpl/dpl_printer_model.h"
#include "dpl/dpl_setting_keys.h"

namespace {

struct ControlCodeSet {
    char soh;
    char stx;
    const char* lineEnd;  // Null where "Line Break" decides.
};

// By the value of "Control Codes".
constexpr ControlCodeSet kSets[] = {
    {'\x01', '\x02', nullptr}, {'^', '~', nullptr}, {'^', '~', "|"},
    {'^', '#', nullptr},       {'~', '@', nullptr}, {'$', '^', nullptr},
};
// Argox-kind printers know only the standard set and the first alternate.
constexpr size_t kArgoxSetCount = 2;

}  // namespace

void DplCommandStream::ApplyControlCodes(const PrinterModel& model, const PrinterSettingsKey& settings) {
    const size_t setCount = DplPrinterModel::From(model).GetRecord().isArgoxKind ? kArgoxSetCount : std::size(kSets);
    const u16 number = settings.GetWord(kControlCodesKey, 0);
    const ControlCodeSet& set = kSets[number < setCount ? number : 0];
    const char* lineBreak = settings.GetWord(kLineBreakKey, kLineBreakCrLf) == kLineBreakCr ? "\r" : "\r\n";
    codes = {set.soh, set.stx, set.lineEnd ? set.lineEnd : lineBreak};
}

void DplCommandStream::WriteStxV(bool cutter, bool presentSensor, bool internalBatch) {
    const int switches = (cutter ? 1 : 0) + (internalBatch ? 2 : 0) + (presentSensor ? 4 : 0);
    *this << codes.stx << 'V' << switches << EndLine;
}
