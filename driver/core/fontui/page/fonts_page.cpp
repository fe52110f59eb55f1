#include "core/fontui/page/fonts_page.h"

#include "core/fontui/detail_lines.h"
#include "core/fontui/page/font_details.h"
#include "core/fontui/page/fonts.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/printer_model.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/common_ids.h"
#include "resources/font_details_ids.h"
#include "resources/fonts_ids.h"

namespace {

constexpr char kViewTypeKey[] = "UserSettings:Fonts/View Type";
constexpr char kColumnWidthsKey[] = "UserSettings:Fonts/Column Widths";
constexpr char kSortColumnKey[] = "UserSettings:Fonts/Sort Column";
constexpr char kSortReverseKey[] = "UserSettings:Fonts/Sort Reverse";

constexpr u32 kColumnTitles[] = {IDS_FONTS_NAME_COLUMN, IDS_FONTS_TYPE_COLUMN, IDS_DETAILS};
constexpr std::array<u32, std::size(kColumnTitles)> kDefaultColumnWidths{140, 80, 130};

}  // namespace

PageDefinition GetFontsPage() { return {"*:FONTS", DialogProc<FontsPage>}; }

const char* FontsPage::GetHelpTopic() const { return kFontsHelpTopic; }

void FontsPage::OnInitDialog() {
    AttachMenus();
    list.Attach(this, IDC_FONTS_LIST);
    list.SetFullRowSelect();
    for (const u32 title : kColumnTitles) list.AddColumn(title);
    infoPane.Attach(this, IDC_FONT_DETAILS);
    infoPane.SetUpAsInfoPane();
    LoadView();

    const PrinterModel& model = GetPrinterModel();
    if (model.AllowsCustomFonts() || model.AllowsPredefinedFonts()) {
        userFontPolicy = driver->GetUserFontPolicy(FontType::kUnknown);
    }
}

void FontsPage::LoadView() {
    viewType = settings.GetDword(kViewTypeKey, FontView::kAllButResident);
    if (!GetPrinterModel().CanDownloadFonts()) viewType &= ~FontView::kDownloaded;

    list.LoadColumnWidths(settings, kColumnWidthsKey, DWordArray(kDefaultColumnWidths));

    sortColumn = FontColumn{settings.GetDword(kSortColumnKey, static_cast<u32>(FontColumn::kName))};
    sortReverse = settings.GetBool(kSortReverseKey, false);
}

void FontsPage::SaveView() {
    settings.SetDword(kViewTypeKey, viewType);
    list.StoreColumnWidths(settings, kColumnWidthsKey);
    settings.SetDword(kSortColumnKey, static_cast<u32>(sortColumn));
    settings.SetBool(kSortReverseKey, sortReverse);
}

void FontsPage::UpdateControls(bool initial) {
    if (initial) Refresh();
    if (std::exchange(listDirty, false)) FillList();
    if (std::exchange(infoDirty, false)) {
        infoPane.SetText(DescribeSelection());
        UpdateMenu(menuBar);
    }
}

void FontsPage::FillList() {
    list.DeleteAllItems();
    rows = BuildRows(*this, viewType);
    SortRows(rows, sortColumn, sortReverse);
    {
        const ScopedNoRedraw unseen(list.GetWindow());
        for (const FontRow& row : rows) list.AddRow(row.name + '\t' + row.type + '\t' + row.description);
    }

    const int wanted = rows.FindIf([this](const FontRow& row) { return row.record == reselect; });
    reselect.reset();
    if (wanted < 0) return;
    list.SetItemSelected(wanted, true);
    list.EnsureVisible(wanted);
}

OString FontsPage::DescribeSelection() const {
    if (const int row = list.GetSelectedItem(); rows.IsValidIndex(row)) return GetDetailsText(*this, rows[row].record);

    DetailLines lines(*this);
    if (const int selected = list.GetSelectedCount(); selected > 0) {
        lines.Add(IDS_FONTS_SELECTED_LABEL, OString::FromInt(selected));
    } else {
        lines.Add(IDS_FONTS_LISTED_LABEL, OString::FromInt(list.GetItemCount()));
    }
    return lines.GetText();
}

Array<FontRecord> FontsPage::GetSelectedRecords() const {
    Array<FontRecord> records;
    for (const int row : list.GetSelectedItems()) {
        if (rows.IsValidIndex(row)) records.Add(rows[row].record);
    }
    return records;
}

void FontsPage::Reveal(FontRecord record, u32 view) {
    viewType |= view;
    reselect = std::move(record);
    Refresh();
}

void FontsPage::SetSortColumn(FontColumn column) {
    sortReverse = column == sortColumn && !sortReverse;
    sortColumn = column;
    Refresh();  // The pane too, as the selection goes.
}

// The list reports each row of a range by itself, and a refresh goes over all fonts. So one is posted for them all.
void FontsPage::OnSelectionChanged() {
    if (!infoDirty) infoDirty = PostMessageW(window, WM_COMMAND, IDC_FONTS_LIST, 0);
}

bool FontsPage::OnNotify(int id, UINT code, NMHDR* header) {
    if (id != IDC_FONTS_LIST || IsOwnWrite()) return kNotHandled;

    const auto* item = reinterpret_cast<const NMLISTVIEW*>(header);
    switch (code) {
        case LVN_ITEMCHANGED:
            if (item->uChanged == LVIF_STATE) OnSelectionChanged();
            return kNotHandled;
        case LVN_ITEMACTIVATE: return OnCommand({IDM_FONTS_PROPERTIES, BN_CLICKED, 0, false});
        case NM_RCLICK: ShowContextMenu(); return kHandled;
        case LVN_COLUMNCLICK: SetSortColumn(static_cast<FontColumn>(item->iSubItem + 1)); return kHandled;
        default: return kNotHandled;
    }
}

void FontsPage::SaveFonts() {
    PrinterModel& model = GetPrinterModel();
    driver->GetDataFonts().Save(model);
    driver->GetFontMappings().Save(model);
    driver->GetOptionalFonts().Save(model);
    driver->GetCustomCharacterSets().Save(model);

    StringArray groups;
    for (const OptionalFont* font : driver->GetOptionalFonts().CollectPredefined()) groups.Add(font->fontGroup);
    // Never emptied from here: the Installed Features dialogs keep the printer's font packs in the same value.
    if (!groups.IsEmpty()) model.SetExpansionFonts(groups);
}

void FontsPage::OnApply() {
    if (!IsRestricted()) SaveFonts();
    SaveView();
    GetPrinterModel().InvalidateCache();
    UPage::OnApply();
}

u32 FontsPage::GetChecksum() {
    u32 hash = driver->GetDataFonts().ComputeHash(0);
    hash = driver->GetFontMappings().ComputeHash(hash);
    hash = driver->GetOptionalFonts().ComputeHash(hash);
    return driver->GetCustomCharacterSets().ComputeHash(hash);
}
