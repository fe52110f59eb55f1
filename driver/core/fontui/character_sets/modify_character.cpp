/*
 * Edits one 16-bit character through two linked fields, the character itself and its code in
 * decimal or hexadecimal. The page keeps the value in `character`: a user's edit in one field
 * updates it and rewrites the other, and OnApply copies it back to the lent word. The grid
 * remembers the click that opened its context menu, so ShowContextMenu has to come before
 * ModifyCharacter, which runs the dialog for the clicked cell and puts the result there after OK.
 */
#include "core/fontui/character_sets/modify_character.h"

#include "core/library/cstring.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/edit.h"
#include "core/ui/framework/page.h"
#include "resources/modify_character_ids.h"

namespace {

constexpr SharedName<u16> kSharedCharacter{"ModifyCharacter"};
constexpr int kCodeDigits = 4;

// Ends at the first character that is no digit; only pasting brings one in.
u32 ParseHex(const OString& text) {
    u32 value = 0;
    for (const wchar_t c : text.GetWideView()) {
        const int digit = HexDigitValue(c);
        if (digit < 0) break;
        // Each digit shifts the earlier ones up by one place: "20AC" gives 2, 32, 522 and then
        // 8364.
        value = value * 16 + digit;
    }
    return value;
}

class ModifyCharacterPage : public UPage {
    void OnInitDialog() override {
        character = *Borrow(kSharedCharacter);
        codeEdit.Attach(this, IDC_CHARACTER_CODE);
        codeEdit.LimitText(kCodeDigits);
        LimitControlText(IDC_CHARACTER, 1);
        // The base is chosen before ShowCode runs, because that asks IsDecimal how to write the
        // code.
        SetControlCheck(IDC_CODE_HEXADECIMAL, BST_CHECKED);
        ShowCharacter();
        ShowCode();
    }

    void UpdateControls(bool) override {
        codeEdit.SetAllowedChars(IsDecimal() ? "0123456789" : "0123456789ABCDEFabcdef");
    }

    bool OnCommand(const Command& command) override {
        const bool isBase = command.id == IDC_CODE_DECIMAL || command.id == IDC_CODE_HEXADECIMAL;
        if (command.id == IDC_CHARACTER && command.IsUserUpdate()) {
            TakeCharacter();
        } else if (command.id == IDC_CHARACTER_CODE && command.IsUserUpdate()) {
            TakeCode();
        } else if (command.id == IDC_CHARACTER_CODE && command.IsKillFocus() && !IsDecimal()) {
            // Padding waits until the focus leaves the field: "41" becomes "0041", which fills the
            // limit of four characters and would block further typing.
            codeEdit.SetText(codeEdit.GetText().PadLeft(kCodeDigits, '0'));
        } else if (isBase && command.IsClick()) {
            // An empty code field stays empty when the base changes. Otherwise the code is written
            // anew from `character`, so "20AC" turns into "8364".
            if (!codeEdit.GetText().IsEmpty()) ShowCode();
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    void OnApply() override { *Borrow(kSharedCharacter) = character; }

    const char* GetHelpTopic() const override { return "/base/Fonts_Download.html"; }

    bool IsDecimal() const { return IsControlChecked(IDC_CODE_DECIMAL); }
    void ShowCharacter() { SetControlText(IDC_CHARACTER, OString(static_cast<wchar_t>(character))); }
    void ShowCode() {
        // Four hexadecimal digits hold every 16-bit value, so Right can cut off nothing but
        // leading zeros.
        codeEdit.SetText(IsDecimal() ? OString::FromInt(character) : OString::FromHex(character).Right(kCodeDigits));
    }

    // Emptying either field leaves the character as it is.
    void TakeCharacter() {
        const OString text = GetControlText(IDC_CHARACTER);
        if (text.IsEmpty()) return;
        character = text.GetAt(0);
        ShowCode();
    }

    void TakeCode() {
        const OString text = codeEdit.GetText();
        if (text.IsEmpty()) {
            SetControlText(IDC_CHARACTER, "");
            return;
        }
        // Four digits reach at most 9999 in decimal and FFFF in hexadecimal, so the value fits
        // into 16 bits.
        character = static_cast<u16>(IsDecimal() ? text.ToInt() : ParseHex(text));
        ShowCharacter();
    }

    UEdit codeEdit;
    u16 character = 0;
};

}  // namespace

bool RunModifyCharacterDialog(const UPage& parent, u16& character) {
    return parent.DoModal("*:FONTS/^DOWNLOAD/CHARACTEREDIT", DialogProc<ModifyCharacterPage>, kSharedCharacter,
                          character) == IDOK;
}

void UEditableCharacterGrid::Attach(UPage* page, int id, const OString& contextMenuName) {
    UCharacterGrid::Attach(page, id);
    contextMenu.Attach(page->GetUiResources().LoadMenu(contextMenuName));
}

void UEditableCharacterGrid::SetFace(const OString& faceName, FontStyle style, u8 charset) {
    // Both fonts share the height computed for this window's device context. Only the cells take
    // the given face, style and charset; the header stays in Arial.
    const LONG height = GetFontHeight(WindowDC(GetWindow()).Get(), kGridFontSize);
    SetHeaderFont(MakeLogFont("Arial", {}, ANSI_CHARSET, height));
    SetCellFont(MakeLogFont(faceName, style, charset, height));
}

void UEditableCharacterGrid::ShowContextMenu(const CharacterGridNotice& click) {
    lastClick = click;
    contextMenu.TrackContextMenu(GetOwner()->GetWindow());
}

std::optional<UEditableCharacterGrid::Change> UEditableCharacterGrid::ModifyCharacter(const UPage& page) {
    // Both characters start as the clicked one, so the dialog opens on it and edits only
    // newCharacter. A negative index means that the click hit no cell, and then the dialog does
    // not open.
    Change change{GetIndex(lastClick.row, lastClick.column), lastClick.character, lastClick.character};
    if (change.code < 0 || !RunModifyCharacterDialog(page, change.newCharacter)) return std::nullopt;
    SetCell(lastClick.row, lastClick.column, change.newCharacter);
    Invalidate(false);
    return change;
}
