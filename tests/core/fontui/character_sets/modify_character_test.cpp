/*
 * Drives the dialog that changes one character, which can be entered as itself or as its code in
 * hexadecimal or decimal. Run hands the dialog a character and returns what it holds afterwards,
 * so a result equal to the start value means that nothing was stored. The scripts compare both
 * fields as one text, such as "J=74".
 */
#include "core/fontui/character_sets/modify_character.h"

#include "core/ui/framework/page.h"
#include "resources/modify_character_ids.h"
#include "support/page_fixture.h"

namespace {

class ModifyCharacter : public PageTest {
protected:
    // The parameter is the test's own copy, which the dialog changes on OK.
    u16 Run(u16 character, Script script) {
        ui.ExpectDialog(std::move(script));
        RunModifyCharacterDialog(UPage(GetDriver(), nullptr), character);
        return character;
    }
    static OString GetFields(const Dialog& dialog) {
        return dialog.GetText(IDC_CHARACTER) + '=' + dialog.GetText(IDC_CHARACTER_CODE);
    }
};

TEST_F(ModifyCharacter, KeepsCharacterAndCodeInStepInEitherBase) {
    const u16 result = Run(0xE9, [](Dialog& dialog) {
        EXPECT_EQ(GetFields(dialog), L"\u00E9=00E9");
        dialog.Type(IDC_CHARACTER_CODE, "4xa");
        // The 'x' is dropped as no hexadecimal digit, and 0x4A is 'J'. The code is not padded to
        // four digits until the field is left, which would otherwise disturb typing.
        EXPECT_EQ(GetFields(dialog), "J=4a");
        dialog.LeaveField();
        EXPECT_EQ(GetFields(dialog), "J=004a");

        dialog.Click(IDC_CODE_DECIMAL);
        // Choosing the base that is already set must not convert the code a second time.
        dialog.Click(IDC_CODE_DECIMAL);
        EXPECT_EQ(GetFields(dialog), "J=74");
        // 'A' is no decimal digit, and a final 5 would make 83645, beyond the 65535 of a 16-bit
        // code, so 8364 remains.
        dialog.Fill(IDC_CHARACTER_CODE, "83A645");
        EXPECT_EQ(GetFields(dialog), L"\u20AC=8364");
        dialog.Type(IDC_CHARACTER, L"\uFB01");
        EXPECT_EQ(GetFields(dialog), L"\uFB01=64257");
        dialog.Click(IDC_CODE_HEXADECIMAL);
        EXPECT_EQ(GetFields(dialog), L"\uFB01=FB01");
        dialog.Ok();
    });
    EXPECT_EQ(result, 0xFB01);
}

TEST_F(ModifyCharacter, AnEmptyFieldOrCancelChangesNothing) {
    const auto empty = [](Dialog& dialog) {
        dialog.Type(IDC_CHARACTER_CODE, "");
        EXPECT_EQ(GetFields(dialog), "=");
        dialog.Ok();
    };
    // OK with empty fields keeps the old character instead of storing 0.
    EXPECT_EQ(Run('A', empty), 'A');
    EXPECT_EQ(Run('A', [](Dialog& dialog) { dialog.Type(IDC_CHARACTER, "B"); }), 'A');
}

}  // namespace
