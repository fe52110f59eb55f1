/*
 * Lets the user export, import and reset the driver's settings by category. The check boxes of the
 * list make up `filter`, a set of section bits that enables the buttons and limits each of the
 * three operations. An import or a reset changes the driver at once, so the page keeps copies of
 * three lists: OnReset puts them back, and OnApply saves the settings and renews the copies.
 * Export and import end with a summary of what was handled.
 */
#include "core/ui/pages/administration.h"

#include "core/model/fonts/data_font_list.h"
#include "core/model/media/preset_list.h"
#include "core/model/media/stock_list.h"
#include "core/model/printer_model.h"
#include "core/printer/settings_file.h"
#include "core/ui/controls/list_view.h"
#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/page.h"
#include "resources/administration_ids.h"
#include "resources/report_words_ids.h"

namespace {

constexpr char kFilterKey[] = "UserSettings:Administration/Settings Filter";
constexpr char kSettingsFiles[] = "*.tds";
// Offered for opening only; ChooseFiles leaves these out when it saves.
constexpr char kOldSettingsFiles[] = "*.tfm;*.tbf;*.tpr;*.tdm";
constexpr int kColumnWidth = 320;

// A summary reports each by a number or, for those that are there only once, by yes or no.
struct Category {
    u32 textId;
    // The bit that stands for the category in `filter`; it is also the data of the category's row.
    u32 section;
    // Each row of the table sets exactly one of these two member pointers. Code that reads them
    // tests `count` first and otherwise uses `present` without a test, so a row with neither would
    // dereference null.
    int CountsRecord::*count = nullptr;
    bool CountsRecord::*present = nullptr;
};

// Alias fonts are not listed, so they take part only until the user first changes the choice.
constexpr Category kCategories[] = {
    {.textId = IDS_CATEGORY_OPTIONS, .section = kSectionOptions, .present = &CountsRecord::options},
    {.textId = IDS_CATEGORY_STOCKS, .section = kSectionStocks, .count = &CountsRecord::stocks},
    {.textId = IDS_CATEGORY_PRESETS, .section = kSectionPresets, .count = &CountsRecord::presets},
    {.textId = IDS_CATEGORY_BAR_CODE_FONTS, .section = kSectionDataFonts, .count = &CountsRecord::dataFonts},
    {.textId = IDS_CATEGORY_DOWNLOADED_FONTS,
     .section = kSectionDownloadedFonts,
     .count = &CountsRecord::downloadedFonts},
    {.textId = IDS_CATEGORY_SUBSTITUTIONS,
     .section = kSectionSubstitutionFonts,
     .count = &CountsRecord::substitutionFonts},
    {.textId = IDS_CATEGORY_DEFAULT_PRESET, .section = kSectionDefaultPreset, .present = &CountsRecord::defaultPreset},
    {.textId = IDS_NETWORK_SETTINGS, .section = kSectionNetwork, .present = &CountsRecord::network},
    {.textId = IDS_CATEGORY_OPTIONAL_FONTS, .section = kSectionOptionalFonts, .count = &CountsRecord::optionalFonts},
};

void AddCounts(CountsRecord& total, const CountsRecord& counts) {
    for (const Category& category : kCategories) {
        if (category.count) {
            // Numbers are added and flags are joined: files with 3 and 2 stocks give 5, and
            // network settings in one of them are enough for a yes.
            total.*category.count += counts.*category.count;
        } else {
            total.*category.present |= counts.*category.present;
        }
    }
}

class AdministrationPage : public UPage {
    void OnInitDialog() override {
        // The copies must be taken before the user can import or reset, or OnReset would bring
        // back changed lists.
        RememberLists();
        // Until a choice has been saved, all sections take part.
        filter = settings.GetDword(kFilterKey, kAllSections);
        list.Attach(this, IDC_ADMIN_CATEGORIES);
        list.SetCheckBoxes();
        list.SetFullRowSelect();
        list.AddColumn(IDS_CATEGORY_COLUMN, kColumnWidth);
        for (const Category& category : kCategories) {
            // The section travels as item data, so OnNotify needs no link between row numbers and
            // the table.
            list.SetItemChecked(list.InsertItemWithData(GetName(category), category.section),
                                filter & category.section);
        }
    }

    void UpdateControls(bool) override {
        EnableControl(IDC_ADMIN_EXPORT, filter != 0);
        // A reset would delete the access levels that restrict the user.
        EnableControls({IDC_ADMIN_IMPORT, IDC_ADMIN_RESET}, filter != 0 && !IsRestricted());
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsClick()) return kNotHandled;
        switch (command.id) {
            case IDC_ADMIN_EXPORT: Export(); return kHandled;
            case IDC_ADMIN_IMPORT: Import(); return kHandled;
            case IDC_ADMIN_RESET: Reset(); return kHandled;
            default: return kNotHandled;
        }
    }

    bool OnNotify(int id, UINT code, NMHDR* header) override {
        // Filling the list in OnInitDialog raises this notification too. Without the test for own
        // writes, the stored filter would be replaced by one read from a half-filled list.
        if (id != IDC_ADMIN_CATEGORIES || code != LVN_ITEMCHANGED || IsOwnWrite()) return kNotHandled;
        const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
        // The check box is kept in the state image bits: 0x1000 is unchecked and 0x2000 is
        // checked, so a click gives an XOR of 0x3000. A change of selection or focus leaves these
        // bits equal and is ignored.
        if (!((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK)) return kNotHandled;

        filter = 0;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.IsItemChecked(row)) filter |= list.GetItemData(row);
        }
        return kHandled;
    }

    u32 GetChecksum() override {
        // Each hash is passed into the next, so the result covers the same three lists that
        // OnReset restores.
        return driver->GetDataFonts().ComputeHash(driver->GetPresetList().GetHash(driver->GetStockList().GetHash()));
    }

    void OnApply() override {
        // Sorting comes first so that both the remembered copy and the saved settings hold the
        // sorted order.
        driver->GetPresetList().Sort();
        RememberLists();
        driver->SaveSettings();
        // The choice of categories is stored only here; a cancelled sheet forgets it.
        settings.SetDword(kFilterKey, filter);
        UPage::OnApply();
    }

    // Whatever else an import or a reset has changed stays changed.
    void OnReset() override {
        driver->SetStockList(savedStocks);
        driver->SetPresetList(savedPresets);
        driver->GetDataFonts() = savedDataFonts;
    }

    const char* GetHelpTopic() const override { return "/base/Advanced_Administration.html"; }

    void RememberLists() {
        savedStocks = driver->GetStockList();
        savedPresets = driver->GetPresetList();
        savedDataFonts = driver->GetDataFonts();
    }

    OString GetName(const Category& category) const {
        // On printers with RFID, the data fonts category has a name that mentions both kinds. The
        // list and the summary both take their names from here and so agree.
        const bool withRfid = category.section == kSectionDataFonts && GetPrinterModel().HasRfid();
        return LoadString(withRfid ? IDS_CATEGORY_BAR_CODE_AND_RFID_FONTS : category.textId);
    }

    // Empty when the user cancels.
    StringArray ChooseFiles(FileDialog::Mode mode) {
        FileDialog dialog(*this);
        dialog.SetTitle(IDS_SETTINGS_FILE);
        dialog.AddFilter(IDS_FILTER_SETTINGS_FILES, kSettingsFiles);
        if (mode != FileDialog::kSave) dialog.AddFilter(IDS_FILTER_OLD_SETTINGS_FILES, kOldSettingsFiles);
        return dialog.Run(mode) ? dialog.GetPaths() : StringArray();
    }

    void Export() {
        // After a cancel there is no first path, and the test below expects an empty string for
        // it.
        const OString path = ChooseFiles(FileDialog::kSave).GetAt(0);
        if (path.IsEmpty()) return;
        CountsRecord counts;
        if (driver->ExportSettings(path, filter, &counts)) {
            ShowSummary(IDS_SETTINGS_EXPORTED, counts);
        } else {
            ShowSystemError(path);
        }
    }

    void Import() {
        const StringArray paths = ChooseFiles(FileDialog::kOpenMany);
        if (paths.IsEmpty()) return;
        CountsRecord total;
        for (const OString& path : paths) {
            // A fresh record for each file keeps the counts of one file from being added again
            // with the next.
            CountsRecord counts;
            driver->ImportSettings(path, filter, &counts);
            AddCounts(total, counts);
        }
        ShowSummary(IDS_SETTINGS_IMPORTED, total);
        // Imported options can change what other pages show, so these are asked to refill, with
        // the same message that RefillPages sends.
        if (total.options) QuerySiblings(kRefreshSiblings, TRUE);
        // Stocks, presets and fonts alone do not cause this notice; Reset sends it whatever the
        // filter holds.
        if (total.options || total.network) NotifySiblings(filter);
    }

    void Reset() {
        // The reset acts on the driver as soon as the user agrees, not at the next apply.
        if (MessageBox(IDS_RESET_SETTINGS_QUESTION, IDS_RESET_SETTINGS_CAPTION, MB_OKCANCEL | MB_ICONQUESTION) !=
            IDOK) {
            return;
        }
        driver->ResetSettings(filter);
        NotifySiblings(filter);
    }

    void ShowSummary(u32 captionId, const CountsRecord& counts) const {
        StringArray lines;
        for (const Category& category : kCategories) {
            const OString value = category.count ? OString::FromInt(counts.*category.count)
                                                 : LoadString(counts.*category.present ? IDS_YES : IDS_NO);
            lines.Add(GetName(category) + ": " + value + "\r\n");
        }
        // Sorted by the translated names rather than in table order. Each line already ends in a
        // line break, so they are joined with nothing between.
        lines.Sort();
        MessageBox(lines.Join(""), captionId, MB_OK | MB_ICONINFORMATION);
    }

    UListView list;
    // Section bits of the checked categories; 0 disables all three buttons.
    u32 filter = 0;
    // As they were at the start or at the last apply.
    StockList savedStocks;
    PresetList savedPresets;
    DataFontList savedDataFonts;
};

}  // namespace

PageDefinition GetAdministrationPage() { return {"*:DRIVER/ADMINISTRATION", DialogProc<AdministrationPage>}; }
