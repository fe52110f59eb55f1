/*
 * Asks for the name of a custom character set and hands it back as typed. The opener lends the
 * list of sets and a name string to the page under shared names; the page looks into the list
 * while it validates and writes the string only when it applies. The suffixed form serves the
 * comparison here, so the returned name has the suffix only if the user typed it.
 */
#include "core/fontui/character_sets/create_character_set.h"

#include "core/fontui/font_dialogs.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/warning.h"
#include "resources/character_set_ids.h"
#include "resources/code_page_ids.h"

namespace {

constexpr SharedName<OString> kSharedSetName{"CustomCharSetName"};

class CreateCharacterSetPage : public UPage {
    void UpdateControls(bool) override { EnableControl(IDOK, !GetName().IsEmpty()); }

    bool OnCommand(const Command& command) override {
        return command.id == IDC_CHARACTER_SET_NAME && command.IsUserUpdate() ? kHandled : kNotHandled;
    }

    bool Validate() override {
        const OString name = GetName();
        if (name.IsEmpty()) return false;
        // A negative index means that no set has this display name, and then no warning appears;
        // otherwise the user's answer decides.
        return Borrow(kSharedCharacterSets)->FindByName(MakeDisplayName(*this, name)) < 0 ||
               ConfirmWarning(*this, IDS_REPLACE_CHARACTER_SET, IDS_FONT_WARNING, {name});
    }

    void OnApply() override { *Borrow(kSharedSetName) = GetName(); }

    const char* GetHelpTopic() const override { return "/base/CreateCharacterSet.html"; }

    OString GetName() const { return GetControlText(IDC_CHARACTER_SET_NAME); }
};

}  // namespace

OString MakeDisplayName(const UPage& page, const OString& name) {
    const OString suffix = " [" + page.LoadString(IDS_CUSTOM) + ']';
    // A name that already holds the suffix is left alone, so "Greek [Custom]" does not gain a
    // second one.
    return name.Find(suffix) < 0 ? name + suffix : name;
}

std::optional<OString> RunCreateCharacterSetDialog(const UPage& parent, CustomCharacterSetList& sets) {
    OString name;
    // The loan must outlive DoModal, because the page borrows the list while it validates.
    const SharedObjectLoan loan = parent.GetDriver().Lend(kSharedCharacterSets, sets);
    const int result =
        parent.DoModal("*:FONTS/^CHARACTERSET/CREATE", DialogProc<CreateCharacterSetPage>, kSharedSetName, name);
    return result == IDOK ? std::optional(name) : std::nullopt;
}
