// For the tests of the dialogs with a character grid.
#pragma once

#include "core/fontui/character_grid.h"
#include "core/fontui/character_sets/character_set_file.h"
#include "core/ui/framework/page.h"
#include "resources/modify_character_ids.h"
#include "support/control_window.h"
#include "support/page_fixture.h"

class CharacterDialogTest : public PageTest {
protected:
    static constexpr char kFace[] = "Liberation Sans";

    static UCharacterGrid& GetGrid(const Dialog& dialog, int id) {
        return *static_cast<UCharacterGrid*>(UControl::FromWindow(dialog.GetItem(id)));
    }

    // The grid has 17 by 15 cells with its headers.
    static POINT GetCellCentre(const UCharacterGrid& grid, int code) {
        const RECT area = grid.GetClientRect();
        return {area.right * (2 * (code % 16) + 3) / 34, area.bottom * (2 * (code / 16) - 1) / 30};
    }

    static void ClickCell(const UCharacterGrid& grid, int code) {
        SendMouse(grid.GetWindow(), WM_LBUTTONDOWN, GetCellCentre(grid, code), MK_LBUTTON);
        SendMouse(grid.GetWindow(), WM_LBUTTONUP, GetCellCentre(grid, code));
        UiDriver::Settle();
    }

    // The script runs on the dialog that modifies the character.
    void OpenCell(const UCharacterGrid& grid, int code, Script script) {
        ui.ExpectMenu(IDM_MODIFY_CHARACTER);
        ui.ExpectDialog(std::move(script));
        SendMouse(grid.GetWindow(), WM_RBUTTONDOWN, GetCellCentre(grid, code), MK_RBUTTON);
        UiDriver::Settle();
    }

    void ModifyCell(const UCharacterGrid& grid, int code, const OString& hexDigits) {
        OpenCell(grid, code, [&](Dialog& dialog) {
            dialog.Type(IDC_CHARACTER_CODE, hexDigits);
            dialog.Ok();
        });
    }

    // In hexadecimal digits.
    OString ReadCell(const UCharacterGrid& grid, int code) {
        OString digits;
        OpenCell(grid, code, [&](Dialog& dialog) { digits = dialog.GetText(IDC_CHARACTER_CODE); });
        return digits;
    }

    // A command of a button's menu that asks for a file in the test's folder.
    void ChooseFile(Dialog& dialog, int button, int command, const OString& name) {
        ui.ExpectMenu(command);
        ui.ExpectFileDialog(folder.PathOf(name));
        dialog.Click(button);
    }

    // The file is held open by someone else.
    void FailToSave(Dialog& dialog, int button, int command) {
        const OString path = folder.Write("Busy.tcs", "");
        ui.ExpectMenu(command);
        UniqueHandle lock;
        ui.ExpectFileDialog(path, [&](Dialog&) {
            lock.Reset(CreateFileW(path.GetWide(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        });
        ui.ExpectMessage(GetSystemErrorText(ERROR_SHARING_VIOLATION));
        dialog.Click(button);
    }

    void WriteSetFile(const OString& name, const CharacterSetFile& content, size_t missingBytes = 0) const {
        const ByteArray bytes = FormatCharacterSetFile(content);
        folder.Write(name, Bytes(bytes).first(bytes.size() - missingBytes));
    }
    CharacterSetFile ReadSetFile(const OString& name) const {
        const ByteBuffer bytes = ToBytes(folder.Read(name));
        return ParseCharacterSetFile(bytes).value_or(CharacterSetFile());
    }

    TempDirectory folder;
};
