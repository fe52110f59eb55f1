#include "core/ui/pages/status_communication.h"

#include "core/library/checksum.h"
#include "core/ui/pages/status_sheet_page.h"
#include "resources/status_communication_ids.h"

namespace {

// In milliseconds.
struct TimeRange {
    i32 lowest;
    i32 highest;
};
constexpr TimeRange kTimeouts{500, 600000};
constexpr TimeRange kIntervals{100, 10000};
constexpr u16 kSpinStep = 100;

struct TimeField {
    int id;
    TimeRange range;
    u32 (PrinterSettings::*get)() const;
    void (PrinterSettings::*set)(u32);
};

constexpr TimeField kTimeFields[] = {
    {IDC_SEND_TIMEOUT, kTimeouts, &PrinterSettings::GetSendTimeout, &PrinterSettings::SetSendTimeout},
    {IDC_RESPONSE_TIMEOUT, kTimeouts, &PrinterSettings::GetResponseTimeout, &PrinterSettings::SetResponseTimeout},
    {IDC_ACTIVE_POLLING, kIntervals, &PrinterSettings::GetActivePollingInterval,
     &PrinterSettings::SetActivePollingInterval},
    {IDC_IDLE_POLLING, kIntervals, &PrinterSettings::GetIdlePollingInterval, &PrinterSettings::SetIdlePollingInterval},
};

class StatusCommunicationPage : public StatusSheetPage {
    void OnInitDialog() override {
        StatusSheetPage::OnInitDialog();
        for (const TimeField& field : kTimeFields) {
            SetSpinRange(field.id, field.range.lowest, field.range.highest);
            SetSpinStep(field.id, kSpinStep);
            ShowField(field);
        }
    }

    void UpdateControls(bool) override {
        EnableControls({IDC_POLLING_GROUP, IDC_ACTIVE_POLLING_LABEL, IDC_ACTIVE_POLLING,
                        GetSpinnerId(IDC_ACTIVE_POLLING), IDC_ACTIVE_POLLING_UNIT, IDC_IDLE_POLLING_LABEL,
                        IDC_IDLE_POLLING, GetSpinnerId(IDC_IDLE_POLLING), IDC_IDLE_POLLING_UNIT},
                       options->GetMonitorStatus());
    }

    bool OnCommand(const Command& command) override {
        const auto* field = std::ranges::find(kTimeFields, command.id, &TimeField::id);
        if (field == std::end(kTimeFields)) return kNotHandled;
        if (command.IsUserUpdate()) {
            (options->*field->set)(Clamp(GetControlInt(field->id), field->range.lowest, field->range.highest));
        } else if (command.IsKillFocus()) {
            ShowField(*field);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    u32 GetChecksum() override {
        Crc32Accumulator crc;
        for (const TimeField& field : kTimeFields) crc.AddDword((options->*field.get)());
        return crc.GetValue();
    }

    const char* GetHelpTopic() const override { return "/base/StatusMonitoring_Communication.html"; }

    void ShowField(const TimeField& field) { SetControlInt(field.id, static_cast<i32>((options->*field.get)())); }
};

}  // namespace

PageDefinition GetStatusCommunicationPage() { return {"*:STATUS/COMMUNICATION", DialogProc<StatusCommunicationPage>}; }
