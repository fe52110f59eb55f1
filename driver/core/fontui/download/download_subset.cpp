#include "core/fontui/download/download_subset.h"

#include "core/fontui/character_sets/modify_character.h"
#include "core/fontui/code_page_list.h"
#include "core/fontui/font_style.h"
#include "core/library/code_page.h"
#include "core/printer/font_download.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/page.h"
#include "resources/download_subset_ids.h"
#include "resources/modify_character_ids.h"

namespace {

constexpr SharedName<DownloadedFont> kSharedSubsetFont{"DownloadedFont:Subset"};
constexpr SharedName<CodeSelection> kSharedSubset{"SelectedSubset"};

// A range of characters and some single ones.
struct PredefinedSubset {
    bool Contains(wchar_t c) const { return (c >= first && c <= last) || others.find(c) != others.npos; }

    u32 textId;
    wchar_t first;
    wchar_t last;
    std::wstring_view others;
};

constexpr PredefinedSubset kPredefinedSubsets[] = {
    {IDS_SUBSET_DIGITS, '0', '9', L" ,-."},
    {IDS_SUBSET_DIGITS_AND_SIGNS, '0', '9', L" \"#$%()*+,-./:<=>"},
    {IDS_SUBSET_CAPITALS, 'A', 'Z', L" "},
    {IDS_SUBSET_CAPITALS_AND_PUNCTUATION, 'A', 'Z', L" !\"#&'*,-.:;?_`"},
    {IDS_SUBSET_CAPITALS_AND_DIGITS, 'A', 'Z', L" ,-.0123456789"},
    {IDS_SUBSET_CAPITALS_DIGITS_AND_SIGNS, ' ', '?', L"ABCDEFGHIJKLMNOPQRSTUVWXYZ_`"},
    {IDS_SUBSET_ASCII, ' ', 0x7F, L""},
};

// The data of the list's items. Those of the predefined subsets are their indexes.
constexpr int kFileItem = std::size(kPredefinedSubsets);
constexpr int kModifiedItem = kFileItem + 1;  // Listed only while the selection matches no other item.

class DownloadSubsetPage : public UPage {
    void OnInitDialog() override {
        font = Borrow(kSharedSubsetFont);
        table = ToFullEncodingTable(font->encodingTable);
        fileSubset = *Borrow(kSharedSubset);

        fileMenu.Attach(GetUiResources().LoadMenu("*:FONTS/DOWNLOADED/SUBSET/FILE"));
        fileButton.Attach(this, IDC_SUBSET_FILE);
        fileButton.SetMenu(fileMenu.GetSubMenu(0), UPopButton::Direction::kRight);
        SetUpGrid();
        ShowTable(fileSubset);
        FillSubsets();
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_SUBSET_LIST:
                if (!command.IsSelChange()) return kNotHandled;
                ChooseSubset(subsetList.GetSelectedItemData<int>());
                break;
            case IDM_SUBSET_LOAD: LoadFile(); break;
            case IDM_SUBSET_SAVE: SaveFile(); break;
            case IDM_MODIFY_CHARACTER: ModifyCharacter(); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    bool OnNotify(int id, UINT code, NMHDR* header) override {
        if (id != IDC_SUBSET_GRID) return kNotHandled;
        switch (code) {
            case CharacterGridNotice::kLeftButtonUp: NameSelection(); break;
            case CharacterGridNotice::kRightButtonDown: grid.ShowContextMenu(CharacterGridNotice::From(header)); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    void OnApply() override {
        font->encodingName = subsetList.GetSelectedText();
        font->SetEncodingTable(table);
        *Borrow(kSharedSubset) = GetSelection();
    }

    const char* GetHelpTopic() const override { return "/base/Fonts_Download_Subset.html"; }

    void SetUpGrid() {
        grid.Attach(this, IDC_SUBSET_GRID, "*:FONTS/DOWNLOADED/SUBSET/CONTEXT");
        grid.SetSelectionMode(UCharacterGrid::SelectionMode::kToggle);
        grid.SetNotifyMask(UCharacterGrid::kNotifyLeftButtonUp | UCharacterGrid::kNotifyRightButton);
        grid.SetTextColor(UColor::System(COLOR_GRAYTEXT));
        grid.SetBackColor(BlendColors(GetSysColor(COLOR_BTNFACE), UColor::kWhite));
        grid.SetSelectedTextColor(UColor::kBlack);
        grid.SetSelectedBackColor(UColor::kWhite);
        const FontStyle style{font->weight, font->italic};
        grid.SetFace(font->faceName, style, GetCharsetOfStyle(FontEnumerator().GetFaces(font->faceName), style));
    }

    // Until a file is loaded or saved, the file item stands for the subset with which the dialog opened.
    void FillSubsets() {
        subsetList.Attach(this, IDC_SUBSET_LIST);
        for (int item = 0; item < kFileItem; ++item)
            subsetList.AddStringWithData(kPredefinedSubsets[item].textId, item);
        if (!subsetList.SelectString(font->encodingName)) ReplaceFileItem(font->encodingName);
    }

    CodeSelection GetSelection() const {
        CodeSelection selection;
        for (int code = 0; code < kEncodingTableSize; ++code) selection[code] = grid.IsSelected(code);
        return selection;
    }

    void ShowTable(const CodeSelection& selection) {
        grid.SetTable(WordArray(table));
        for (int code = 0; code < kEncodingTableSize; ++code) grid.SetSelected(code, selection[code]);
        grid.Invalidate(false);
    }

    CodeSelection GetSubset(int item) const {
        if (item == kFileItem) return fileSubset;
        CodeSelection subset;
        for (int code = 0; code < kEncodingTableSize; ++code) {
            subset[code] = kPredefinedSubsets[item].Contains(table[code]);
        }
        return subset;
    }

    // The control codes are not shown, so they do not count.
    std::optional<int> FindMatchingSubset() const {
        const CodeSelection selection = GetSelection();
        const auto matches = [&](int item) { return ((GetSubset(item) ^ selection) & GetPrintableCodes()).none(); };
        if (subsetList.FindItemData(kFileItem) >= 0 && matches(kFileItem)) return kFileItem;
        for (int item = 0; item < kFileItem; ++item) {
            if (matches(item)) return item;
        }
        return std::nullopt;
    }

    void DeleteItem(int item) {
        if (const int index = subsetList.FindItemData(item); index >= 0) subsetList.DeleteString(index);
    }

    void SelectSubsetItem(int item) {
        DeleteItem(kModifiedItem);
        subsetList.SelectItemData(item);
    }

    // The file item then stands for what is selected.
    void ReplaceFileItem(const OString& name) {
        fileSubset = GetSelection();
        DeleteItem(kFileItem);
        subsetList.AddStringWithData(name, kFileItem);
        SelectSubsetItem(kFileItem);
    }

    void ChooseSubset(int item) {
        if (item == kModifiedItem) return;
        ShowTable(GetSubset(item));
        SelectSubsetItem(item);
    }

    void NameSelection() {
        if (const std::optional<int> item = FindMatchingSubset()) {
            SelectSubsetItem(*item);
        } else if (!subsetList.SelectString(IDS_SUBSET_MODIFIED)) {
            subsetList.SetCurSel(subsetList.AddStringWithData(IDS_SUBSET_MODIFIED, kModifiedItem));
        }
    }

    void LoadFile() {
        const std::optional<CharacterSetFile> file = files.LoadFile();
        if (!file) return;
        if (const u8 charset = GetCharsetOfCodePage(file->codePage); charset != kNoCharset) font->charset = charset;
        table = file->table;
        ShowTable(file->selection.value_or(GetPrintableCodes()));
        ReplaceFileItem(files.GetName());
    }

    void SaveFile() {
        const auto codePage = static_cast<u16>(CharsetToCodePage(font->charset));
        if (files.SaveFile({codePage, table, GetSelection()})) ReplaceFileItem(files.GetName());
    }

    void ModifyCharacter() {
        const auto change = grid.ModifyCharacter(*this);
        if (!change) return;
        table[change->code] = change->newCharacter;
        ReplaceFileItem(LoadString(IDS_SUBSET_MODIFIED));
    }

    UEditableCharacterGrid grid;
    UComboBox subsetList;
    UMenu fileMenu;
    UPopButton fileButton;
    CharacterSetFileChooser files{*this};

    DownloadedFont* font = nullptr;
    FullEncodingTable table{};
    CodeSelection fileSubset;
};

}  // namespace

bool RunDownloadSubsetDialog(const UPage& parent, DownloadedFont& font, CodeSelection& subset) {
    DownloadedFont copy = font;
    const SharedObjectLoan loan = parent.GetDriver().Lend(kSharedSubset, subset);
    if (parent.DoModal("*:FONTS/^DOWNLOAD/SUBSET", DialogProc<DownloadSubsetPage>, kSharedSubsetFont, copy) != IDOK) {
        return false;
    }
    font = std::move(copy);
    return true;
}
