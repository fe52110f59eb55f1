/*
 * Loads four RFID settings into members, edits them there, and writes them back in OnApply. The
 * choice to use the current settings governs the other three: while it is on, their controls are
 * disabled and shown empty, but the members keep their values. Commands change the members and
 * flag the part of the dialog that must be shown again, and UpdateControls rewrites that part
 * alone.
 */
#include "dpl/pages/rfid_options.h"

#include "core/ui/controls/length_edit.h"
#include "core/ui/framework/page.h"
#include "dpl/dpl_printer_model.h"
#include "resources/dpl/rfid_options_ids.h"

namespace {

constexpr wchar_t kUseCurrentSettingsKey[] = L"Settings:RFID/Use Current Settings";
constexpr wchar_t kTransponderPositionKey[] = L"Settings:RFID/Transponder Position";
constexpr wchar_t kRetriesPerLabelKey[] = L"Settings:RFID/Retries Per Label";
constexpr wchar_t kEraseOnErrorKey[] = L"Settings:RFID/Erase On Error";

class RfidOptionsDialog : public UPage {
    void OnInitDialog() override {
        positionEdit.Attach(this, IDC_RFID_POSITION);
        useCurrentSettings = settings.GetBool(kUseCurrentSettingsKey, true);
        transponderPosition = static_cast<i32>(settings.GetBinaryDword(kTransponderPositionKey, 0));
        retriesPerLabel = static_cast<i32>(settings.GetDword(kRetriesPerLabelKey, GetModel().GetLabelRetriesDefault()));
        eraseOnError = settings.GetBool(kEraseOnErrorKey, true);
        DisableIfRestricted();
    }

    // Only what a command has flagged is shown again, so that a field is not rewritten while the user types in it.
    void UpdateControls(bool initial) override {
        if (initial) SetControlCheck(IDC_RFID_USE_CURRENT, useCurrentSettings);
        // The exchange must stand to the left of the ||. With initial first, the flag would not be
        // cleared on the first pass, and the next refresh would rewrite the field.
        if (std::exchange(positionDirty, false) || initial) ShowPosition();
        if (std::exchange(retriesDirty, false) || initial) ShowRetries();
    }

    void ShowPosition() {
        EnableAllControls(!useCurrentSettings, IDC_RFID_POSITION_GROUP, IDC_RFID_POSITION);
        if (useCurrentSettings) {
            positionEdit.SetText("");
        } else {
            positionEdit.SetValue(Length(transponderPosition));
        }
    }

    void ShowRetries() {
        EnableAllControls(!useCurrentSettings, IDC_RFID_ERRORS_GROUP, IDC_RFID_ERASE_ON_ERROR);
        // Shown unticked while the current settings are used, yet eraseOnError is unchanged and
        // reappears when the user turns them off.
        SetControlCheck(IDC_RFID_ERASE_ON_ERROR, !useCurrentSettings && eraseOnError);
        if (useCurrentSettings) {
            SetControlText(IDC_RFID_RETRIES, "");
        } else {
            SetControlInt(IDC_RFID_RETRIES, retriesPerLabel);
        }
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_RFID_POSITION:
            case IDC_RFID_RETRIES: return OnFieldCommand(command);
            case IDC_RFID_USE_CURRENT:
                if (!command.IsClick()) return kNotHandled;
                useCurrentSettings = IsControlChecked(command.id);
                positionDirty = retriesDirty = true;
                return kHandled;
            case IDC_RFID_ERASE_ON_ERROR:
                if (!command.IsClick()) return kNotHandled;
                eraseOnError = IsControlChecked(command.id);
                return kHandled;
            default: {
                // The labels and groups leave theirs to the base. A command from outside the dialog's own controls
                // is taken, and changes nothing.
                const bool isOwn = command.id >= IDC_RFID_USE_CURRENT && command.id <= IDC_RFID_ERASE_ON_ERROR;
                // The test works on the numeric range, so the ids of the dialog's own controls
                // must lie between these two.
                return isOwn ? kNotHandled : kHandled;
            }
        }
    }

    // A change of the text is taken at once, but the refresh that follows it shows nothing again: the field is
    // rewritten only once the user has left it.
    bool OnFieldCommand(const Command& command) {
        if (command.code == EN_CHANGE) {
            // Emptying the fields in ShowPosition and ShowRetries can raise EN_CHANGE as well.
            // This test keeps the empty text from replacing the remembered values.
            if (command.IsUserChange() && !useCurrentSettings) TakeTypedValue(command.id);
            return kHandled;
        }
        if (!command.IsKillFocus()) return kNotHandled;
        (command.id == IDC_RFID_POSITION ? positionDirty : retriesDirty) = true;
        return kHandled;
    }

    void OnApply() override {
        if (IsRestricted()) return;
        // All four are written even while the current settings are used, so that the position, the
        // retries and the erase choice are there when the user wants them again.
        settings.SetBool(kUseCurrentSettingsKey, useCurrentSettings);
        // OnInitDialog reads this value with GetBinaryDword, so the two calls must keep the same
        // form of storage.
        settings.SetBinaryDword(kTransponderPositionKey, transponderPosition);
        settings.SetInt(kRetriesPerLabelKey, retriesPerLabel);
        settings.SetBool(kEraseOnErrorKey, eraseOnError);
    }

    const char* GetHelpTopic() const override { return "/dpl/RFIDOptions.html"; }

    void TakeTypedValue(int id) {
        if (id == IDC_RFID_POSITION) {
            transponderPosition = Clamp(positionEdit.GetValue(), 0, GetModel().GetTransponderPositionMaximum());
        } else {
            // Limits the member, not the text. With a maximum of 10, a typed 25 is held as 10 at
            // once, but the field reads 25 until the user leaves it.
            retriesPerLabel = Clamp(GetControlInt(id), 0, GetModel().GetLabelRetriesMaximum());
        }
    }

    const DplPrinterModel& GetModel() const { return DplPrinterModel::From(GetPrinterModel()); }

    ULengthEdit positionEdit;
    bool useCurrentSettings = true;
    i32 transponderPosition = 0;  // Micrometres.
    i32 retriesPerLabel = 0;
    bool eraseOnError = true;
    // Set by commands and cleared by UpdateControls. It asks for the position to be shown again,
    // and does not mean that the value has changed.
    bool positionDirty = false;
    bool retriesDirty = false;
};

}  // namespace

PageDefinition GetRfidOptionsDialog() { return {"DLG_RFIDOPTIONS", DialogProc<RfidOptionsDialog>}; }
