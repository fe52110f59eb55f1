/*
 * Drives the Administration page, which exports, imports and resets the sections of the settings
 * checked in its list. Run opens it in a sheet beside a listening page and the Specifications
 * page, so that tests can see what reaches the others. The checks are stored as a bit mask under
 * kFilterKey, which some tests preset to limit an action to one section. Expected file dialogs and
 * messages are queued before the click that brings them up. Results are read from the settings and
 * the stock list after the sheet has closed, to tell Ok from leaving without it.
 */
#include "core/ui/pages/administration.h"

#include "core/printer/settings_file.h"
#include "core/ui/framework/page.h"
#include "core/ui/pages/printer_specifications.h"
#include "resources/administration_ids.h"
#include "resources/printer_specifications_ids.h"
#include "support/page_fixture.h"
#include "support/test_devmode.h"

namespace {

constexpr char kFilterKey[] = "UserSettings:Administration/Settings Filter";
constexpr char kUnprintableKey[] = "Settings:Unprintable Width";

// Stands for the other pages of the sheet.
class ListeningPage : public UPage {
public:
    // Static, so that tests can read it without reaching the page object.
    static inline std::vector<u32> heard;

private:
    // Starts afresh with each sheet, so a test sees only the notifications of its latest Run.
    void OnInitDialog() override { heard.clear(); }
    void OnSiblingNotify(u32 sections) override { heard.push_back(sections); }
};

class Administration : public PageTest {
protected:
    // The other pages have been seen, and so hold values of their own.
    void Run(const Script& script) {
        const PageDefinition listener{"*:TOOLS", DialogProc<ListeningPage>};
        RunSheet({listener, GetPrinterSpecificationsPage(), GetAdministrationPage()}, [&](Dialog& sheet) {
            // A property sheet creates a page when it is first shown. The listener comes up first,
            // Specifications is visited next, and Administration is left open for the script.
            sheet.OpenPage("Specifications");
            sheet.OpenPage("Administration");
            script(sheet);
        });
    }

    void AddStock(const OString& name) {
        StockList& stocks = GetDriver().GetStockList();
        stocks.Append(MakeStock(name, {.width = 50000, .length = 30000}));
        stocks.Normalize();
    }
    bool HasStock(const OString& name) { return GetDriver().GetStockList().FindByName(name) != nullptr; }

    // Leaves the printer without the stock.
    OString ExportStock(const OString& name) {
        AddStock(name);
        const OString path = directory.PathOf(name + ".tds");
        EXPECT_TRUE(GetDriver().ExportSettings(path, kSectionStocks));
        // The stock was added in memory only, so reloading drops it. The export has to come before
        // this.
        GetDriver().ReloadStock();
        return path;
    }

    void Import(Dialog& sheet, const OString& files, const OString& summaryPart) {
        // Both expectations must be in place before the click, in the order in which the dialogs
        // come: first the choice of files, then the summary.
        ui.ExpectFileDialog(files);
        ui.ExpectMessage(summaryPart);
        sheet.Click(IDC_ADMIN_IMPORT);
    }

    TempDirectory directory;
};

TEST_F(Administration, TheFirstChangeOfACheckDropsTheUnlistedSections) {
    Run([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetItems(IDC_ADMIN_CATEGORIES).at(3), "Bar Code Fonts");
        // Selecting a row changes no check, so the filter must still have every bit set after Ok.
        sheet.SelectIndex(IDC_ADMIN_CATEGORIES, 1);
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kFilterKey), 0xFFFFFFFF);

    Run([](Dialog& sheet) {
        sheet.CheckRow(IDC_ADMIN_CATEGORIES, 1, false);
        sheet.Ok();
    });
    // 0x7E6 has eight bits set, one for each of the nine rows except the unchecked one. The bits
    // that no row stands for are gone.
    EXPECT_EQ(GetSettings().GetDword(kFilterKey), 0x7E6);

    Run([](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsRowChecked(IDC_ADMIN_CATEGORIES, 1));
        for (int row = 0; row < 9; ++row) sheet.CheckRow(IDC_ADMIN_CATEGORIES, row, false);
        // With nothing checked there is nothing to export, import or reset, so the list alone
        // stays enabled.
        EXPECT_EQ(sheet.GetEnabledControls(), std::vector{IDC_ADMIN_CATEGORIES});
    });
    // The last run ended without Ok, so its unchecked rows were not stored.
    EXPECT_EQ(GetSettings().GetDword(kFilterKey), 0x7E6);
}

TEST_F(Administration, ARestrictedUserCanOnlyExport) {
    RestrictUser();
    Run([](Dialog& sheet) {
        EXPECT_EQ(sheet.GetEnabledControls(), (std::vector{IDC_ADMIN_CATEGORIES, IDC_ADMIN_EXPORT}));
    });
}

TEST_F(Administration, AnExportReportsWhatItWroteOrWhyItFailed) {
    SKIP_WITHOUT_THREADS();
    // This model changes the name of a row: the summary says "Bar Code and RFID Fonts", where the
    // first test found "Bar Code Fonts".
    UsePrinter(kRfidModel);
    AddStock("Pallet");
    Run([&](Dialog& sheet) {
        // Row 0 stands for the printer options, hence "Printer Options: No" in the summary.
        sheet.CheckRow(IDC_ADMIN_CATEGORIES, 0, false);
        ui.ExpectFileDialog(directory.PathOf("all.tds"));
        ui.ExpectMessageBox([](Dialog& box) {
            EXPECT_EQ(box.GetCaption(), "Settings Exported");
            EXPECT_EQ(box.GetMessageText(),
                      "Bar Code and RFID Fonts: 0\r\nDefault Printing Preferences: Yes\r\nDownloaded Fonts: 0\r\n"
                      "Font Substitutions: 0\r\nNetwork Settings: No\r\nOptional Fonts: 0\r\nPresets: 0\r\n"
                      "Printer Options: No\r\nStocks: 1\r\n");
        });
        sheet.Click(IDC_ADMIN_EXPORT);
        EXPECT_NE(directory.Read("all.tds").find("Pallet"), std::string::npos);

        // Shares the file for reading only, so the export cannot open it for writing. The handle
        // must stay open until after the click.
        const OFile busy(directory.PathOf("all.tds"), OFile::kRead | OFile::kShareRead);
        ui.ExpectFileDialog(busy.GetPath());
        ui.ExpectMessage(GetSystemErrorText(ERROR_SHARING_VIOLATION));
        sheet.Click(IDC_ADMIN_EXPORT);
    });
}

TEST_F(Administration, ImportedListsAreKeptByOkAndDroppedByCancel) {
    SKIP_WITHOUT_THREADS();
    const OString pallet = ExportStock("Pallet");
    // The path is not needed, since the second import names both files without a folder.
    ExportStock("Carton");
    Run([&](Dialog& sheet) {
        Import(sheet, pallet, "Stocks: 1");
        EXPECT_TRUE(HasStock("Pallet"));
        EXPECT_TRUE(sheet.CanApply());
        // Stocks are imported without a word to the other pages, unlike options and network
        // settings.
        EXPECT_TRUE(ListeningPage::heard.empty());
    });
    EXPECT_FALSE(HasStock("Pallet"));

    Run([&](Dialog& sheet) {
        Import(sheet, "\"Pallet.tds\" \"Carton.tds\"", "Stocks: 2");  // In the folder of the last time.
        sheet.Ok();
    });
    // Makes the next check read what Ok saved, not the list still held in memory.
    CloseDriver();
    EXPECT_TRUE(HasStock("Pallet") && HasStock("Carton"));
}

TEST_F(Administration, ImportedOptionsAndNetworkSettingsReachTheOtherPages) {
    SKIP_WITHOUT_THREADS();
    GetSettings().SetDword(kUnprintableKey, 2540);
    GetSettings().SetDword("NETWORK:TCP Port", 9100);
    ASSERT_TRUE(GetDriver().ExportSettings(directory.PathOf("options.tds"), kSectionOptions));
    ASSERT_TRUE(GetDriver().ExportSettings(directory.PathOf("network.tds"), kSectionNetwork));
    // Runs after the export, so the 2540 checked at the end can come only from the imported file.
    GetDriver().ResetSettings(kSectionOptions);
    GetSettings().SetDword(kFilterKey, kSectionNetwork);

    Run([&](Dialog& sheet) {
        Import(sheet, directory.PathOf("network.tds"), "Network Settings: Yes");
        sheet.CheckRow(IDC_ADMIN_CATEGORIES, 0);
        Import(sheet, directory.PathOf("options.tds"), "Printer Options: Yes");
        // With the network section alone checked, 0x400 is sent. Checking row 0 adds 0x100, so the
        // second notice is 0x500, although its file was exported with the options alone.
        EXPECT_EQ(ListeningPage::heard, (std::vector<u32>{0x400, 0x500}));
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kUnprintableKey), 2540);
}

TEST_F(Administration, AResetAsksFirstAndReachesTheOtherPages) {
    GetSettings().SetDword(kUnprintableKey, 2540);
    // Limits the reset to the options, which is why the stock survives it.
    GetSettings().SetDword(kFilterKey, kSectionOptions);
    AddStock("Pallet");
    Run([&](Dialog& sheet) {
        // The first question is answered with Cancel and must leave the value untouched; the
        // second is accepted.
        ExpectMessage(IDS_RESET_SETTINGS_QUESTION, IDCANCEL);
        sheet.Click(IDC_ADMIN_RESET);
        EXPECT_EQ(GetSettings().GetDword(kUnprintableKey), 2540);

        ExpectMessage(IDS_RESET_SETTINGS_QUESTION);
        sheet.Click(IDC_ADMIN_RESET);
        sheet.OpenPage("Specifications");
        // Run had already opened this page while the old value stood, so the zero shows that the
        // page took up the reset.
        EXPECT_EQ(sheet.GetText(IDC_SPECS_UNPRINTABLE_WIDTH), "0.00 in");
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kUnprintableKey), 0);
    EXPECT_TRUE(HasStock("Pallet"));
}

}  // namespace
