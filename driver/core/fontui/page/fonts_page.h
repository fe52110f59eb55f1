// The class of the fonts page, for the files that implement it. Others open the page through fonts.h.
#pragma once

#include "core/fontui/page/font_rows.h"
#include "core/ui/controls/edit.h"
#include "core/ui/controls/list_view.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/page.h"

// Edits the Driver's font lists, which Apply stores. Downloaded fonts are stored at once, as the printer has them.
class FontsPage : public UPage {
    // --- The list and the pane (fonts_page.cpp) ---

    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnNotify(int id, UINT code, NMHDR* header) override;
    void OnSetActive() override { Refresh(); }
    void OnApply() override;
    u32 GetChecksum() override;
    const char* GetHelpTopic() const override;

    void LoadView();
    void SaveView();
    void SaveFonts();
    void FillList();
    OString DescribeSelection() const;
    void SetSortColumn(FontColumn column);
    void OnSelectionChanged();
    void Refresh() { listDirty = infoDirty = true; }
    // Lists the font's kind from now on, and selects the font.
    void Reveal(FontRecord record, u32 view = 0);
    Array<FontRecord> GetSelectedRecords() const;
    // Null unless exactly one font is selected and it is of that class.
    template <typename Font>
    Font* GetSelected() const {
        const int row = list.GetSelectedItem();
        Font* const* font = rows.IsValidIndex(row) ? std::get_if<Font*>(&rows[row].record) : nullptr;
        return font ? *font : nullptr;
    }

    // --- The menus (fonts_page_menus.cpp) ---

    struct FontCommandItem;
    static std::span<const FontCommandItem> GetFontCommands();

    bool OnCommand(const Command& command) override;
    void AttachMenus();
    void UpdateMenu(UMenu& menu) const;
    void ShowContextMenu();

    bool CanChange() const { return !IsRestricted(); }
    bool CanRunModelCommand() const;
    bool CanDownload() const;
    bool CanDownloadAll() const;
    bool CanAddPredefinedFont() const;
    bool CanAddUserDefinedFont() const;
    bool CanEdit() const;
    bool CanDelete() const;
    int CountPredefinedOptionalFonts() const;

    // --- The commands (fonts_page_commands.cpp) ---

    void RunModelCommand();
    void DownloadFont();
    void DownloadAll();
    void AddBarCodeFont();
    void AddRfidFont();
    void AddSubstitution();
    void AddAlias();
    void AddPredefinedFont();
    void AddUserDefinedFont();
    void EditSelection();
    void EditMapping(FontMapping& listed);
    void EditOptionalFont(OptionalFont& listed);
    void DeleteSelection();
    void SaveDownloadedFonts();

    UMenu menuBar;
    UMenu contextMenu;
    UPopButton menuButtons[3];
    UEdit infoPane;
    UListView list;
    bool listDirty = false;
    bool infoDirty = false;

    FontPolicy userFontPolicy;
    mutable std::optional<int> predefinedCount;
    FontRowArray rows;  // In the list's order.
    std::optional<FontRecord> reselect;
    u32 viewType = 0;  // FontView bits.
    FontColumn sortColumn = FontColumn::kName;
    bool sortReverse = false;
};
