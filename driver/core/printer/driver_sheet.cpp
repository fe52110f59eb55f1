#include "core/library/platform.h"
#include "core/model/database/property_set.h"
#include "core/model/printer_model.h"
#include "core/printer/driver_parts.h"
#include "core/printer/printer_channel.h"
#include "core/settings/settings_key.h"

using UserInterface::GetFontPage;
using UserInterface::GetPage;

namespace {

bool HasFontsToManage(const PrinterModel& model) {
    return model.SupportsBarCodes() || model.HasFontGroups() || model.CanDownloadFonts();
}

PageDefinition ChooseFontsPage(PrinterChannel& channel) {
    const bool needsNotice = !IsNtPlatform() && channel.Escape(EscapeCode::kNeedsFontsNotice) > 0;
    return GetFontPage(needsNotice ? FontPageId::kFontsNotice : FontPageId::kFonts);
}

void TellBridge(const BridgeChannel& bridge, Bytes devMode) {
    SettingsKey().SetBinary(bridge.GetValueKey("DevMode 32"), devMode);
    PostMessageW(bridge.window, BridgeChannel::kDevModeChanged, bridge.editsDefaults, 0);
}

}  // namespace

SheetHost& Driver::GetSheetHost() const { return parts->sheetHost; }

BridgeChannel& Driver::GetBridgeChannel() const { return parts->bridgeChannel; }

bool Driver::IsPropertySheetHost() const {
    return IsNtPlatform() ? (openFlags & (DM_UPDATE | kOpenForPrinterFolder)) != 0 : GetBridgeChannel().editsDefaults;
}

int Driver::AddPropertyPages(u32 pageFlags) {
    int count = 0;
    if (pageFlags & kPagesPageSetup) count += AddSheetPage(GetPage(PageId::kPageSetup));
    if (pageFlags & kPagesGraphics) count += AddSheetPage(GetPage(PageId::kGraphics));
    if (pageFlags & kPagesFontsAndTools) {
        if (HasFontsToManage(*model)) count += AddSheetPage(ChooseFontsPage(*channel));
        count += AddSheetPage(GetPage(PageId::kTools));
    }
    if ((pageFlags & kPagesCache) && GetCacheModules().capacity > 0) {
        count += AddSheetPage(GetPage(PageId::kCacheSettings));
        count += AddSheetPage(GetPage(PageId::kCacheContents));
    }
    return count;
}

PROPSHEETPAGEW Driver::MakePageRecord(const DLGTEMPLATE* dialogTemplate, DLGPROC procedure) {
    PROPSHEETPAGEW record{};
    record.dwSize = PROPSHEETPAGEW_V2_SIZE;
    record.dwFlags = PSP_DLGINDIRECT | PSP_HASHELP;
    record.hInstance = GetModuleInstance();
    record.pResource = dialogTemplate;
    record.pfnDlgProc = procedure;
    record.lParam = reinterpret_cast<LPARAM>(this);
    return record;
}

bool Driver::AddSheetPage(const PageDefinition& page) {
    const DLGTEMPLATE* dialogTemplate = GetUiResources().GetDialogTemplate(page.templateName);
    if (!dialogTemplate || !page.procedure) return false;
    if (!IsNtPlatform()) {
        GetBridgeChannel().pages.push_back(page);
        return true;
    }
    if (!GetSheetHost().IsAttached()) return false;

    const PROPSHEETPAGEW record = MakePageRecord(dialogTemplate, page.procedure);
    const HPROPSHEETPAGE handle = parts->activationContext.CreatePropertySheetPage(record);
    return handle && GetSheetHost().InsertPage(handle);
}

bool Driver::AddAboutPage() {
    PropertySet oem;
    InitOemPropertySet(oem);
    return AddSheetPage({oem.GetValue("About.Template"), GetPage(PageId::kAbout).procedure});
}

void Driver::InitOemPropertySet(PropertySet& set) const {
    set.SetArchive(&model->GetArchive());
    set.Select("OEM:" + OString(model->GetOemCode()).Mid(1).MakeUpper());
}

bool Driver::IsAboutPageDefault() const {
    if (!aboutDefaultAllowed) return false;
    PropertySet oem;
    InitOemPropertySet(oem);
    return oem.GetBool("About.Default");
}

bool Driver::OnSheetApply() {
    const Bytes current = GetDevModeBytes(GetDevMode());
    if (!std::ranges::equal(current, snapshot)) {
        snapshot.Assign(current);
        if (!IsNtPlatform() && GetBridgeChannel().window) TellBridge(GetBridgeChannel(), current);
    }
    return GetSheetHost().SetResult(CPSUI_OK);
}

bool Driver::OnSheetReset() { return GetSheetHost().SetResult(CPSUI_CANCEL); }
