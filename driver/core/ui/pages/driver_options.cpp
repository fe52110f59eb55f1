/*
 * Edits the number of copies, the advanced option with its length, and the switch that lifts the
 * copies limit. OnInitDialog reads the settings into members, OnCommand changes those members, and
 * OnApply writes them back, so nothing is stored before then. GetChecksum is taken over the same
 * members. The text fields are rewritten from the members only when fieldsStale is set or the page
 * is first shown, so that typing is not disturbed.
 */
#include "core/ui/pages/driver_options.h"

#include "core/library/checksum.h"
#include "core/model/printer_model.h"
#include "core/settings/printer_settings.h"
#include "core/ui/controls/length_edit.h"
#include "core/ui/framework/page.h"
#include "resources/driver_options_ids.h"

namespace {

class DriverOptionsPage : public UPage {
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    u32 GetChecksum() override;
    void OnApply() override;
    const char* GetHelpTopic() const override { return "/base/Advanced_DriverOptions.html"; }

    i32 GetCopiesLimit() const;
    // With a limit of 99, a wanted 250 becomes 99 and a wanted 0 becomes 1.
    void SetCopies(i32 wanted) { copies = static_cast<u16>(Clamp(wanted, 1, GetCopiesLimit())); }

    ULengthEdit lengthEdit;
    PrinterSettings options;
    bool advancedOption = false;
    i32 advancedLength = 0;
    u16 copies = 1;
    bool disableCopiesLimit = false;
    // Asks the next UpdateControls to rewrite the fields, which may show something other than the
    // members hold.
    bool fieldsStale = false;
};

void DriverOptionsPage::OnInitDialog() {
    options.Attach(settings);
    advancedOption = modelPart->HasFlag(ModelDevModePart::kAdvancedOption);
    advancedLength = modelPart->advancedLength;
    copies = devMode.GetCopies();
    disableCopiesLimit = options.GetDisableCopiesLimit();

    lengthEdit.Attach(this, IDC_ADVANCED_LENGTH);
    SetControlCheck(IDC_ADVANCED_OPTION, advancedOption);
    SetControlCheck(IDC_ADVANCED_NO_COPIES_LIMIT, disableCopiesLimit);
    DisableIfRestricted();
}

i32 DriverOptionsPage::GetCopiesLimit() const {
    // DEVMODE keeps the copies in a signed 16-bit field, so 32767 is the ceiling even without the
    // model's limit. The lower bound of 1 keeps the range valid if the model reports zero.
    return disableCopiesLimit ? INT16_MAX : Clamp(GetPrinterModel().GetCopiesLimit(), 1, INT16_MAX);
}

void DriverOptionsPage::UpdateControls(bool initial) {
    // An unavailable option is merely greyed; its value is kept and still written by OnApply.
    const bool available =
        !modelPart->UsesDitherMethod5() || (modelPart->dither.flags & DitherSettings::kAllowAdvancedOption);
    EnableControl(IDC_ADVANCED_OPTION, available);
    EnableControls({IDC_ADVANCED_LENGTH_LABEL, IDC_ADVANCED_LENGTH}, available && advancedOption);
    // The exchange stands first so that the flag is cleared on the initial call too.
    if (std::exchange(fieldsStale, false) || initial) {
        lengthEdit.SetValue(Length(advancedLength));
        SetSpinRange(IDC_ADVANCED_COPIES, 1, GetCopiesLimit());
        SetControlInt(IDC_ADVANCED_COPIES, copies);
    }
}

bool DriverOptionsPage::OnCommand(const Command& command) {
    if (command.IsKillFocus()) {
        // A typed 250 under a limit of 99 stays visible while copies is already 99. Leaving the
        // field makes it show the real number.
        fieldsStale = true;
    } else if (command.id == IDC_ADVANCED_COPIES && command.IsUserUpdate()) {
        SetCopies(GetControlInt(command.id));
    } else if (command.id == IDC_ADVANCED_LENGTH && command.IsUserUpdate()) {
        advancedLength = std::max(lengthEdit.GetValue(), 0);
    } else if (command.id == IDC_ADVANCED_OPTION && command.IsClick()) {
        advancedOption = IsControlChecked(command.id);
    } else if (command.id == IDC_ADVANCED_NO_COPIES_LIMIT && command.IsClick()) {
        disableCopiesLimit = IsControlChecked(command.id);
        // Bringing the limit back can leave the number too high: 500 copies fall to 99 under a
        // limit of 99. The spin range changes too, hence the stale fields.
        SetCopies(copies);
        fieldsStale = true;
    } else {
        return kNotHandled;
    }
    return kHandled;
}

u32 DriverOptionsPage::GetChecksum() {
    // A value that OnApply stores must be added here as well, or a change to it leaves the
    // checksum the same.
    Crc32Accumulator crc;
    crc.AddByte(advancedOption);
    crc.AddDword(advancedLength);
    crc.AddWord(copies);
    return crc.AddByte(disableCopiesLimit);
}

void DriverOptionsPage::OnApply() {
    modelPart->SetFlag(ModelDevModePart::kAdvancedOption, advancedOption);
    modelPart->advancedLength = advancedLength;
    devMode.SetCopies(copies);
    options.SetDisableCopiesLimit(disableCopiesLimit);
    options.Save();
    GetPrinterModel().InvalidateCache();
    UPage::OnApply();
}

}  // namespace

PageDefinition GetDriverOptionsPage() { return {"*:ADVANCED/DRIVER_OPTIONS", DialogProc<DriverOptionsPage>}; }
