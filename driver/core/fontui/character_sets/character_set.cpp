// The dialog in which the character set of a user-defined bitmap font is chosen, and custom sets are made.
#include "core/fontui/character_sets/character_set_file.h"
#include "core/fontui/character_sets/create_character_set.h"
#include "core/fontui/character_sets/modify_character.h"
#include "core/fontui/font_dialogs.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/printer/font_download.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/warning.h"
#include "resources/character_set_ids.h"
#include "resources/code_page_ids.h"
#include "resources/common_ids.h"
#include "resources/modify_character_ids.h"

namespace {

// Changing a character makes the shown set a pending one. That is listed after the others, but is not among them until
// the user has named it; whatever would show another set first asks whether to keep it.
class CustomCharacterSetPage : public UPage {
    // Works on copies, so that nothing reaches the caller before OnApply. ShowSet needs the list
    // and the grid attached.
    void OnInitDialog() override {
        info = *Borrow(kSharedCharacterSetInfo);
        sets = *Borrow(kSharedCharacterSets);
        initialName = info.names.GetAt(info.selected);

        setList.Attach(this, IDC_CODE_PAGE);
        manageMenu.Attach(GetUiResources().LoadMenu("*:FONTS/CUSTOMFONTS/MODIFY/MANAGE"));
        manageButton.Attach(this, IDC_CHARACTER_SET_MANAGE);
        manageButton.SetMenu(manageMenu.GetSubMenu(0), UPopButton::Direction::kRight);
        grid.Attach(this, IDC_CHARACTER_SET_GRID, "*:FONTS/CUSTOMFONTS/MODIFY/CONTEXT");
        // The grid serves for viewing and for its context menu, so cells cannot be selected;
        // OnNotify depends on the right-button bit below.
        grid.SetSelectionMode(UCharacterGrid::SelectionMode::kNone);
        grid.SetNotifyMask(UCharacterGrid::kNotifyRightButton);
        grid.SetFace(info.screenFont, {static_cast<u16>(info.weight), info.italic}, ANSI_CHARSET);
        ShowSet(initialName);
        DisableIfRestricted();
    }

    void UpdateControls(bool) override {
        if (setList.NeedsFill()) {
            setList.ResetContent();
            // The rows have to keep the order of info.names, because ChooseSet uses the row number
            // as an index into it.
            for (int index = 0; index < info.names.GetSize(); ++index) {
                setList.AddStringWithData(info.names[index], info.values.GetAt(index));
            }
            // The extra row gets the index info.names.GetSize(), which is what GetShownIndex gives
            // for a pending set.
            if (pending) setList.AddStringWithData(shown.name, MAKELONG(0, shown.sourceCodePage));
        }
        if (setList.NeedsSelection()) setList.SetCurSel(GetShownIndex());
        manageMenu.EnableItem(IDM_CHARACTER_SET_DELETE, !IsCodePageShown());
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_CODE_PAGE:
                if (!command.IsSelChange()) return kNotHandled;
                ChooseSet(setList.GetCurSel());
                break;
            case IDM_MODIFY_CHARACTER: ModifyCharacter(); break;
            case IDM_CHARACTER_SET_LOAD: LoadFile(); break;
            case IDM_CHARACTER_SET_SAVE: SaveFile(); break;
            case IDM_CHARACTER_SET_DELETE: DeleteSet(); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    bool OnNotify(int id, UINT code, NMHDR* header) override {
        // Draw notices share the mask bit of the right button and arrive here too, so the code has
        // to be compared.
        if (id != IDC_CHARACTER_SET_GRID || code != CharacterGridNotice::kRightButtonDown) return kNotHandled;
        grid.ShowContextMenu(CharacterGridNotice::From(header));
        return kHandled;
    }

    // Resolves the pending set while OnApply is still to come, since its index lies past the end
    // of info.names and must not be stored as the selection. Declining to keep it does not hold up
    // the dialog.
    bool Validate() override {
        KeepPendingSet();
        return true;
    }

    void OnApply() override {
        if (IsRestricted()) return;
        // Looked up again by the shown name, because storing and deleting sets shifts the
        // positions.
        if (const int index = GetShownIndex(); index >= 0) info.selected = index;
        *Borrow(kSharedCharacterSetInfo) = info;
        CustomCharacterSetList& lentSets = *Borrow(kSharedCharacterSets);
        // The lent list is overwritten only when the hashes show a change.
        if (lentSets.ComputeHash(0) != sets.ComputeHash(0)) lentSets = sets;
    }

    const char* GetHelpTopic() const override { return "/base/Fonts_Download_Subset.html"; }

    // -1 when nothing is shown.
    int GetShownIndex() const { return pending ? info.names.GetSize() : info.names.Find(shown.name); }
    // The low word of a value is the code page of a built-in set, and 0 for a custom one; the high
    // word is the code page from which the table comes. A set derived from 1252 thus has
    // MAKELONG(0, 1252).
    bool IsCodePageShown() const { return !pending && LOWORD(info.values.GetAt(GetShownIndex())) != 0; }

    // Drops a pending set.
    void ShowSet(const OString& name) {
        const u32 value = info.values.GetAt(info.names.Find(name));
        const u16 codePage = LOWORD(value);
        // A code page's table is computed anew, a custom set's is taken from the working copy.
        // Either way later edits touch `shown` alone.
        shown = {name, HIWORD(value), codePage ? BuildCodePageToUnicodeTable(codePage) : sets.GetEncodingTable(name)};
        // The row of a dropped pending set has to leave the list, which takes a refill.
        if (std::exchange(pending, false)) setList.MarkDirty();
        setList.MarkSelectionDirty();
        grid.SetTable(shown.encodingTable);
        grid.Invalidate(shown.encodingTable.IsEmpty());
    }

    // The set shown at the start, unless it has been deleted. After that comes the system's ANSI
    // code page, and the first entry if that is not listed.
    OString ChooseFallbackName() const {
        if (info.names.Contains(initialName)) return initialName;
        return info.names.GetAt(std::max(info.values.Find(MAKELONG(GetACP(), GetACP())), 0));
    }

    // Names and values are parallel arrays, so the same index has to go from both.
    void RemoveName(const OString& name) {
        const int index = info.names.Find(name);
        info.names.RemoveAt(index);
        info.values.RemoveAt(index);
        setList.MarkDirty();
    }

    // In place of a set of that name, and shows it.
    void StoreSet(const OString& enteredName, u16 sourceCodePage, const WordArray& table) {
        const OString name = MakeDisplayName(*this, enteredName);
        RemoveName(name);
        info.names.Add(name);
        info.values.Add(MAKELONG(0, sourceCodePage));
        // Name, value and set must all be in place before ShowSet, which looks them up by name. It
        // also has to come last because `table` may refer to shown.encodingTable, which it
        // overwrites.
        sets.ReplaceByName(name, std::make_unique<CustomCharacterSet>(name, sourceCodePage, table));
        ShowSet(name);
    }

    // Afterwards no set is pending: it has been stored or dropped.
    void KeepPendingSet() {
        if (!pending) return;
        const OString caption = FormatText(IDS_SAVE_CAPTION, LoadString(IDS_CHARACTER_SET_FILE));
        const bool keep = ConfirmWarning(*this, IDS_KEEP_CHARACTER_SET, caption, {shown.name});
        // Cancelling the naming dialog counts like refusing to keep the set: both drop the
        // changes.
        if (const auto name = keep ? RunCreateCharacterSetDialog(*this, sets) : std::nullopt) {
            StoreSet(*name, shown.sourceCodePage, shown.encodingTable);
        } else {
            ShowSet(ChooseFallbackName());
        }
    }

    void ChooseSet(int index) {
        // Choosing the row of the pending set ends here as well, since its index equals the shown
        // one.
        if (index == GetShownIndex() || !info.names.IsValidIndex(index)) return;
        // The name is copied before the pending set is kept, because storing can shift the
        // indexes. With sets A, B and C, storing under the name A moves C from index 2 to 1.
        const OString name = info.names[index];
        KeepPendingSet();
        ShowSet(name);
    }

    void ModifyCharacter() {
        const auto change = grid.ModifyCharacter(*this);
        // A cancelled or ineffective change must not turn the shown set into a pending one.
        if (!change || change->newCharacter == change->oldCharacter) return;
        shown.encodingTable[change->code] = change->newCharacter;
        // The edited table gets a provisional name, so the set it came from remains listed and
        // unchanged. The source code page is kept.
        shown.name = MakeDisplayName(*this, LoadString(IDS_NEW_CHARACTER_SET));
        pending = true;
        setList.MarkDirty();
    }

    void LoadFile() {
        // Runs before the file is chosen, so the pending set is settled even if the user then
        // cancels.
        KeepPendingSet();
        if (const auto file = files.LoadFile()) StoreSet(files.GetName(), file->codePage, WordArray(file->table));
    }

    void SaveFile() {
        if (shown.encodingTable.IsEmpty()) return;
        if (!files.SaveFile({shown.sourceCodePage, ToFullEncodingTable(shown.encodingTable)})) return;
        // The saved set joins the list under the file's name, and so stops being pending. After a
        // cancelled or failed save it stays as it was.
        StoreSet(files.GetName(), shown.sourceCodePage, shown.encodingTable);
    }

    void DeleteSet() {
        // The index is tested first, because IsCodePageShown uses it to read a value.
        if (GetShownIndex() < 0 || IsCodePageShown()) return;
        if (!ConfirmWarning(*this, IDS_DELETE_CHARACTER_SET, IDS_DELETE_CHARACTER_SET_CAPTION, {shown.name})) return;
        // A pending set is in neither list, so showing another one is enough to discard it.
        if (!pending) {
            RemoveName(shown.name);
            sets.RemoveByName(shown.name);
        }
        ShowSet(ChooseFallbackName());
    }

    UEditableCharacterGrid grid;
    UComboBox setList;
    UMenu manageMenu;
    UPopButton manageButton;
    CharacterSetFileChooser files{*this};

    // Copies of what was lent, until OK.
    ModifyCharacterSetInfo info;
    CustomCharacterSetList sets;
    // The name that was selected at the start, preferred by ChooseFallbackName.
    OString initialName;
    // What the grid displays, including changes that are not yet in `sets`.
    CustomCharacterSet shown;
    bool pending = false;
};

}  // namespace

bool RunCharacterSetDialog(const UPage& parent, ModifyCharacterSetInfo& info, CustomCharacterSetList& sets) {
    // The page borrows the sets by this key, so the loan has to last until DoModal returns. `info`
    // is lent through DoModal itself.
    const SharedObjectLoan loan = parent.GetDriver().Lend(kSharedCharacterSets, sets);
    return parent.DoModal("*:FONTS/^CHARACTERSET", DialogProc<CustomCharacterSetPage>, kSharedCharacterSetInfo, info) ==
           IDOK;
}
