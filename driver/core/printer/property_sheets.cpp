#include "core/printer/property_sheets.h"

#include "core/library/cstring.h"
#include "core/library/platform.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/printer_model.h"
#include "core/printer/devmode_queries.h"
#include "core/printer/driver_interface.h"
#include "core/printer/open_driver.h"
#include "core/printer/properties_hook.h"
#include "core/printer/resources/window_registry.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"

namespace {

constexpr LONG kDone = 1;
constexpr LONG kFailed = -1;
constexpr LONG kNoDocumentHeader = 0;

Driver* GetDriver(const PROPSHEETUI_INFO& info) { return reinterpret_cast<Driver*>(info.UserData); }

bool IsShellProcess() {
    char path[1024] = "";
    GetModuleFileNameA(nullptr, path, sizeof path - 1);
    return FindNoCase(path, "explorer.exe");
}

void AddPages(Driver& driver, const PROPSHEETUI_INFO& info, u32 pageFlags) {
    driver.GetSheetHost().Attach(info.pfnComPropSheet, info.hComPropSheet);
    driver.AddPropertyPages(pageFlags);
    driver.AddAboutPage();
    driver.GetSheetHost().FetchPages();
}

LONG HandToSheet(std::unique_ptr<Driver> driver, PROPSHEETUI_INFO& info) {
    info.UserData = reinterpret_cast<ULONG_PTR>(driver.release());
    info.Result = CPSUI_CANCEL;
    return kDone;
}

LONG InitDocumentSheet(PROPSHEETUI_INFO& info, const DOCUMENTPROPERTYHEADER& header) {
    const u32 flags = header.fMode | (IsShellProcess() ? kOpenForPrinterFolder : 0);
    std::unique_ptr<Driver> driver = CreateOpenDriver(header.hPrinter, header.pdmIn, flags);
    if (!driver) return kFailed;

    if (!driver->IsPropertySheetHost()) driver->DisableAboutDefault();
    AddPages(*driver, info, kPagesPageSetup | kPagesGraphics);
    return HandToSheet(std::move(driver), info);
}

// A request serves one sheet only.
u32 TakeSheetRequest(const PrinterSettingsKey& store) {
    const u32 request = store.GetDword(kSheetRequestKey, 0);
    if (request != 0) store.SetDword(kSheetRequestKey, 0);
    return request;
}

LONG InitDeviceSheet(PROPSHEETUI_INFO& info, const DEVICEPROPERTYHEADER& header) {
    std::unique_ptr<Driver> driver = CreateOpenDriver(header.hPrinter, nullptr, kOpenForPrinterFolder);
    if (!driver) return kFailed;

    const bool cacheOnly = TakeSheetRequest(driver->GetModel().GetSettingsKey()) == kRequestCachePages;
    if (cacheOnly) driver->DisableAboutDefault();
    AddPages(*driver, info, cacheOnly ? kPagesCache : kPagesFontsAndTools);
    InstallPropertiesSheetHook(*driver);
    return HandToSheet(std::move(driver), info);
}

LONG FillSheetInfoHeader(const PROPSHEETUI_INFO& info, LPARAM parameter, wchar_t* printerName) {
    auto* header = reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter);
    if (!GetDriver(info) || !header) return kFailed;
    header->Flags = PSUIHDRF_PROPTITLE;
    header->pTitle = printerName;
    header->hInst = GetModuleInstance();
    header->IconID = IDI_CPSUI_POSTSCRIPT;
    return kDone;
}

// A buffer that is also the input and holds a DEVMODE to merge into keeps its own version and size, with DM_IN_BUFFER
// whatever its size.
void DeliverDevMode(Driver& driver, const DOCUMENTPROPERTYHEADER& header) {
    if (HoldsDevModeToMergeInto(header) && (header.fMode & DM_IN_BUFFER)) {
        MergeDevModes(header.pdmOut, driver.GetDevMode(), driver.GetModel());
    } else {
        HandBackDevMode(header, driver.GetDevMode(), driver.GetModel());
    }
    if (header.fMode & DM_UPDATE) OPrinterInfo(driver.GetPrinterHandle()).SetDevMode(driver.GetDevMode());
}

// The device sheet has no header to give.
LONG ApplySheetResult(PROPSHEETUI_INFO& info, LPARAM parameter, const DOCUMENTPROPERTYHEADER* header) {
    Driver* driver = GetDriver(info);
    const auto* outcome = reinterpret_cast<const SETRESULT_INFO*>(parameter);
    if (!driver || !outcome) return kFailed;

    const DWORD mode = header ? header->fMode : 0;
    if (outcome->Result == CPSUI_OK && (mode & (DM_UPDATE | DM_COPY))) {
        DeliverDevMode(*driver, *header);
    } else if (outcome->Result == CPSUI_CANCEL && (mode & DM_COPY)) {
        HandBackDevMode(*header, driver->GetDevModeSnapshot(), driver->GetModel());
    }
    info.Result = outcome->Result;
    return kDone;
}

LONG DestroySheet(PROPSHEETUI_INFO& info) {
    const std::unique_ptr<Driver> driver(GetDriver(info));
    info.UserData = 0;
    return driver ? kDone : kFailed;
}

LONG DestroyDeviceSheet(PROPSHEETUI_INFO& info) {
    if (const Driver* driver = GetDriver(info)) UnregisterWindow(driver->GetPrinterName() + kPropertiesWindow);
    return DestroySheet(info);
}

}  // namespace

LONG ServeDocumentSheet(PROPSHEETUI_INFO& info, LPARAM parameter) {
    const auto* header = reinterpret_cast<const DOCUMENTPROPERTYHEADER*>(info.lParamInit);
    if (!header) return kNoDocumentHeader;
    switch (info.Reason) {
        case PROPSHEETUI_REASON_INIT: return InitDocumentSheet(info, *header);
        case PROPSHEETUI_REASON_GET_INFO_HEADER: return FillSheetInfoHeader(info, parameter, header->pszPrinterName);
        case PROPSHEETUI_REASON_SET_RESULT: return ApplySheetResult(info, parameter, header);
        case PROPSHEETUI_REASON_DESTROY: return DestroySheet(info);
        default: return kDone;
    }
}

LONG ServeDeviceSheet(PROPSHEETUI_INFO* info, LPARAM parameter) {
    const auto* header = info ? reinterpret_cast<const DEVICEPROPERTYHEADER*>(info->lParamInit) : nullptr;
    if (!header) return kFailed;
    switch (info->Reason) {
        case PROPSHEETUI_REASON_INIT: return InitDeviceSheet(*info, *header);
        case PROPSHEETUI_REASON_GET_INFO_HEADER: return FillSheetInfoHeader(*info, parameter, header->pszPrinterName);
        case PROPSHEETUI_REASON_SET_RESULT: return ApplySheetResult(*info, parameter, nullptr);
        case PROPSHEETUI_REASON_DESTROY: return DestroyDeviceSheet(*info);
        default: return kDone;
    }
}
