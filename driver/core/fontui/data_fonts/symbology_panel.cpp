/*
 * Runs the child page that shows the described options and writes the user's choices into the
 * font. A command from a control is matched by id with the description in force, whose store
 * function changes the font; the font is then described anew and shown. The description last shown
 * is kept, both to route commands and to tell which lists must be refilled. The font is lent only
 * while the dialog is being created, so the page must borrow it during initialization.
 */
#include "core/fontui/data_fonts/symbology_panel.h"

#include "core/fontui/data_fonts/symbology_options.h"
#include "core/fontui/font_dialogs.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/symbology_name.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/symbology_panel_ids.h"

namespace {

constexpr int kLongestCaption = 127;
constexpr i32 kLongestLength = 9999;  // In dots.

// Shows whatever DescribeSymbologyOptions says, and asks anew after every choice.
class SymbologyOptionsPanel : public UPage {
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    const char* GetHelpTopic() const override { return kBarCodeHelpTopic; }

    void ShowCaption();
    void Show(const OptionControl& control);
    void ShowList(const OptionControl& list);

    // Not owned. It is null until OnInitDialog, which must run before anything else uses it.
    BarCodeDataFont* font = nullptr;
    OptionForm form;  // As it is shown.
};

void SymbologyOptionsPanel::OnInitDialog() {
    font = Borrow(kSharedDataFont)->AsBarCode();
    ShowCaption();
    DisableIfRestricted();
}

void SymbologyOptionsPanel::ShowCaption() {
    OString caption = ReadWindowText(window);
    caption.Replace("%s", LoadString(GetSymbologyNameId(font->GetSymbology())));
    // Cut only after the name is inserted, since that can lengthen the text.
    caption.Truncate(kLongestCaption);
    SetWindowTextW(window, caption.GetWide());
    SetControlText(IDC_SYMBOLOGY_FRAME, caption);
}

void SymbologyOptionsPanel::UpdateControls(bool initial) {
    OptionForm described = DescribeSymbologyOptions(*font, GetPrinterModel().GetCapabilities());
    for (const OptionControl& control : described.GetControls()) Show(control);
    // Replaced only after the loop, because ShowList compares with the old form. If it were moved
    // in earlier, the entries would look unchanged and no list would be filled.
    form = std::move(described);

    // The symbologies without options share a template with those that have a check digit.
    if (initial && form.GetControls().IsEmpty()) {
        ShowControl(IDC_CHECK_DIGIT, false);
        ShowControl(IDC_SYMBOLOGY_NO_OPTIONS, true);
    }
}

void SymbologyOptionsPanel::Show(const OptionControl& control) {
    EnableControl(control.id, control.enabled);
    if (control.labelId) EnableControl(control.labelId, control.enabled);
    switch (control.kind) {
        case OptionControl::Kind::kList: ShowList(control); break;
        case OptionControl::Kind::kCheck: SetControlCheck(control.id, control.shown.value_or(0) != 0); break;
        case OptionControl::Kind::kLength:
            // A length without a value leaves the field as it is.
            if (control.shown) SetControlLengthDots(control.id, SaturateToInt(*control.shown));
            break;
    }
}

void SymbologyOptionsPanel::ShowList(const OptionControl& list) {
    // The user may have the list open, so it is filled only when its entries change.
    const OptionControl* before = form.Find(list.id);
    if (!before || before->entries != list.entries) {
        ResetCombo(list.id);
        for (const OptionEntry& entry : list.entries) {
            AddComboString(list.id, entry.textId ? LoadString(entry.textId) : entry.text, entry.value);
        }
    }
    // Set even if the entries are the same, as another control may have changed the value: an
    // Aztec correction resets the layers. A negative index clears the selection.
    SetComboSel(list.id, list.GetShownIndex());
}

bool SymbologyOptionsPanel::OnCommand(const Command& command) {
    const OptionControl* control = form.Find(command.id);
    // Controls without a store function have no word to change.
    if (!control || !control->store) return kNotHandled;

    switch (control->kind) {
        case OptionControl::Kind::kList:
            if (!command.IsSelChange()) return kNotHandled;
            // The entry's value is stored, not its position: with all four MaxiCode modes listed,
            // mode 6 is at index 3.
            control->store(static_cast<u16>(GetComboSelData(command.id)));
            return kHandled;
        case OptionControl::Kind::kCheck:
            if (!command.IsClick()) return kNotHandled;
            control->store(IsControlChecked(command.id));
            return kHandled;
        case OptionControl::Kind::kLength:
            if (command.IsUserUpdate()) {
                // Clamped before the cast, which would turn -1 into 65535.
                control->store(static_cast<u16>(Clamp(GetControlLengthDots(command.id), 0, kLongestLength)));
            }
            // Every edit is stored at once, but counts as handled only when the focus leaves the
            // field.
            return command.IsKillFocus() ? kHandled : kNotHandled;
    }
    return kNotHandled;
}

}  // namespace

HWND CreateSymbologyPanel(const UPage& dialog, BarCodeDataFont& font) {
    // Must last through the creation below, during which OnInitDialog borrows the font.
    const SharedObjectLoan loan = dialog.GetDriver().Lend(kSharedDataFont, font);
    return dialog.CreateModelessDialog(GetSymbologyPanelTemplate(font.GetSymbology()),
                                       DialogProc<SymbologyOptionsPanel>);
}
