#include "core/ui/bridge/bridge_sheets.h"

#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/printer/resources/dialog_template.h"
#include "core/printer/resources/ui_resources.h"
#include "core/printer/sheet_host.h"
#include "core/settings/printer_settings_key.h"
#include "core/ui/bridge/sibling_page.h"
#include "core/ui/framework/sheet_builder.h"
#include "core/ui/framework/window_helpers.h"

namespace {

constexpr char kLaunchNode[] = "LOCAL:X16/Launch";
constexpr char kTabNamesKey[] = "MODEL:X16/Tab Names";

// The General page of Windows 9x has both of these controls.
constexpr int kPrinterNameControl = 1001;
constexpr int kGeneralPageControl = 1017;
constexpr int kFewestPropertiesTabs = 5;

void AddDriverPages(SheetBuilder& sheet, Driver& driver) {
    for (const PageDefinition& page : std::exchange(driver.GetBridgeChannel().pages, {})) {
        sheet.AddPage(page.templateName, page.procedure);
    }
}

// From these the 16-bit side makes an empty page for each of ours. The count comes last: it says that all are there.
void PublishPageFrames(Driver& driver) {
    const SettingsKey launch(kLaunchNode);
    int count = 0;
    for (const PageDefinition& page : driver.GetBridgeChannel().pages) {
        u32 size = 0;
        const DLGTEMPLATE* dialogTemplate = driver.GetUiResources().GetDialogTemplate(page.templateName, &size);
        launch.SetBinary("Template " + OString::FromInt(count++),
                         ConvertDialogTemplateHeader(AsBytes(dialogTemplate, size)));
    }
    launch.SetInt("Template Count", count);
}

int CountTabs(HWND sheet) { return TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet)); }

bool IsPropertiesSheet(HWND window, const OString& printerName) {
    if (ReadWindowText(window).Find(printerName) < 0 || GetPropW(window, kSiblingProperty)) return false;
    const HWND page = GetWindow(window, GW_CHILD);
    if (!page) return false;
    // The title alone would also fit a printer whose name contains this one.
    const HWND nameControl = GetDlgItem(page, kPrinterNameControl);
    if (nameControl && GetDlgItem(page, kGeneralPageControl) && ReadWindowText(nameControl) != printerName)
        return false;
    return CountTabs(window) >= kFewestPropertiesTabs;
}

struct SheetSearch {
    OString printerName;
    HWND found = nullptr;
};

BOOL CALLBACK FindPropertiesSheetProc(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<SheetSearch*>(parameter);
    if (IsPropertiesSheet(window, search.printerName)) search.found = window;
    return !search.found;
}

// Null when the thread is told to quit first.
HWND WaitForPropertiesSheet(const OString& printerName) {
    constexpr UINT kPollMilliseconds = 10;
    const UINT_PTR timer = SetTimer(nullptr, 0, kPollMilliseconds, nullptr);
    SheetSearch search{printerName};
    for (MSG message; !search.found && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        EnumWindows(FindPropertiesSheetProc, reinterpret_cast<LPARAM>(&search));
    }
    KillTimer(nullptr, timer);
    return search.found;
}

// A page has a window, and so a caption, only once it has been selected.
StringArray LearnTabNames(HWND sibling, int count) {
    StringArray names = {"General", "Details", "Sharing"};
    const ScopedNoRedraw unseen(sibling);
    for (int index = count - 1; index >= 0; --index) {
        PropSheet_SetCurSel(sibling, nullptr, index);
        const OString caption = ReadWindowText(PropSheet_GetCurrentPageHwnd(sibling));
        if (caption.IsEmpty()) continue;
        while (!names.IsValidIndex(index)) names.Add({});
        names[index] = caption;
    }
    return names;
}

// One for each page of the sibling that does not itself stand for one of ours.
std::vector<ByteBuffer> MakePlaceholderTemplates(Driver& driver, HWND sibling) {
    const int count = CountTabs(sibling) - static_cast<int>(driver.GetBridgeChannel().pages.size());
    const PrinterSettingsKey& store = driver.GetModel().GetSettingsKey();
    StringArray names;
    if (!store.GetStringList(kTabNamesKey, names) || names.IsEmpty()) {
        names = LearnTabNames(sibling, count);
        store.SetStringList(kTabNamesKey, names);
    }
    std::vector<ByteBuffer> templates;
    for (int i = 0; i < count; ++i) templates.push_back(MakeEmptyPageTemplate(names.IsValidIndex(i) ? names[i] : ""));
    return templates;
}

}  // namespace

int RunBridgeDocumentSheet(Driver& driver, HWND owner) {
    SheetBuilder sheet(driver, driver.GetPrinterName());
    sheet.AddFlags(PSH_PROPTITLE);
    AddDriverPages(sheet, driver);
    if (driver.IsAboutPageDefault()) sheet.SetStartPage(sheet.GetPageCount() - 1);
    return sheet.Run(owner);
}

void RunBridgePrinterProperties(Driver& driver) {
    PublishPageFrames(driver);
    const HWND sibling = WaitForPropertiesSheet(driver.GetPrinterName());

    SheetBuilder sheet(driver, driver.GetPrinterName());
    sheet.AddFlags(PSH_PROPTITLE);
    const auto placeholders = sibling ? MakePlaceholderTemplates(driver, sibling) : std::vector<ByteBuffer>();
    for (const ByteBuffer& placeholder : placeholders) {
        sheet.AddPage(reinterpret_cast<const DLGTEMPLATE*>(placeholder.data()), SiblingPage::DialogProc);
    }
    AddDriverPages(sheet, driver);
    sheet.Run(sibling ? GetParent(sibling) : nullptr);
}
