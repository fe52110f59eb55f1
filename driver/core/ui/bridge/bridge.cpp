#include "core/ui/bridge/bridge.h"

#include "core/library/spooler.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/printer_model.h"
#include "core/printer/open_driver.h"
#include "core/printer/property_sheets.h"
#include "core/printer/sheet_host.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"
#include "core/ui/bridge/bridge_sheets.h"

namespace {

// Empty when the channel holds no whole DEVMODE.
DevModeRef ReadIncomingDevMode(const BridgeChannel& channel, HANDLE printer) {
    const std::unique_ptr<PrinterModel> model = CreateDplPrinterModel(OPrinterInfo(printer));
    if (!model) return {};
    DevModeRef devMode;
    devMode.CreateDefault(*model);
    return devMode.ImportStoredAnsi(SettingsKey(), channel.GetValueKey("DevMode 16")) ? std::move(devMode)
                                                                                      : DevModeRef();
}

bool ReadFlag(const BridgeChannel& channel, const char* name) {
    return SettingsKey().GetBool(channel.GetValueKey(name), false);
}

// A request serves one sheet only.
u32 TakeSheetRequest(const PrinterSettingsKey& store) {
    const u32 request = store.GetDword(kSheetRequestKey, 0);
    if (request != 0) store.Delete(kSheetRequestKey, false);
    return request;
}

u32 ChoosePages(Driver& driver) {
    const u32 request = TakeSheetRequest(driver.GetModel().GetSettingsKey());
    if (request == kRequestFontPages || request == kRequestCachePages) {
        driver.DisableAboutDefault();
        return request == kRequestFontPages ? kPagesFontsAndTools : kPagesCache;
    }
    const BridgeChannel& channel = driver.GetBridgeChannel();
    return kPagesGraphics | (channel.editsDefaults ? kPagesFontsAndTools : 0) |
           (ReadFlag(channel, "Advanced Setup") ? 0 : kPagesPageSetup);
}

int ShowRequestedSheet(BridgeChannel channel) {
    const UniquePrinter printer = OpenWithAllAccess(SettingsKey().GetString(channel.GetValueKey("Printer")));
    if (!printer) return IDCANCEL;
    const DevModeRef incoming = ReadIncomingDevMode(channel, printer.Get());
    const std::unique_ptr<Driver> driver = CreateOpenDriver(printer.Get(), incoming.Get(), DM_IN_BUFFER);
    if (!driver) return IDCANCEL;

    channel.editsDefaults = ReadFlag(channel, "Default DevMode");
    driver->GetBridgeChannel() = channel;
    driver->AddPropertyPages(ChoosePages(*driver));
    driver->AddAboutPage();

    if (!ReadFlag(channel, "Properties")) return RunBridgeDocumentSheet(*driver, GetParent(channel.window));
    // The 16-bit sheet knows by itself how the user left it.
    RunBridgePrinterProperties(*driver);
    return IDOK;
}

}  // namespace

void ServeBridgeChannel(const OString& channelId) {
    const HWND window = FindWindowA(kChannelClass, channelId.GetNarrow());
    if (!window) return;
    SendMessageW(window, kChannelRequest, 0, 0);
    const int result = ShowRequestedSheet({.id = channelId, .window = window});
    PostMessageW(window, kChannelEnd, result, 0);
}
