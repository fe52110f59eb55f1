// The dialog that changes one character, and the grid whose context menu opens it.
#pragma once

#include <optional>

#include "core/fontui/character_grid.h"
#include "core/model/fonts/log_font.h"
#include "core/ui/controls/menu.h"

class UPage;

// True when the dialog ended with OK.
bool RunModifyCharacterDialog(const UPage& parent, u16& character);

class UEditableCharacterGrid : public UCharacterGrid {
public:
    struct Change {
        int code;
        u16 oldCharacter;
        u16 newCharacter;
    };

    // The menu's first sub-menu has IDM_MODIFY_CHARACTER.
    void Attach(UPage* page, int id, const OString& contextMenuName);
    void SetFace(const OString& faceName, FontStyle style, u8 charset);
    // The page calls these for CharacterGridNotice::kRightButtonDown and for the menu's command. No change results when
    // the user cancels, or when the click was not on a cell.
    void ShowContextMenu(const CharacterGridNotice& click);
    std::optional<Change> ModifyCharacter(const UPage& page);

private:
    UMenu contextMenu;
    CharacterGridNotice lastClick;
};
