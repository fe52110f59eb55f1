#include "core/printer/driver.h"

#include "core/library/platform.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/printer_model.h"
#include "core/printer/driver_parts.h"
#include "core/printer/properties_hook.h"
#include "core/settings/printer_info.h"
#include "core/settings/user_identity.h"

Driver::Driver() : parts(std::make_unique<Parts>()) {}

Driver::~Driver() {
    RemovePropertiesSheetHook(*this);
    if (!IsOpen() || noSync) return;
    CheckNetworkConnection();
    monitor.SetShadowBlocked(false);
    monitor.PushSettings();
}

bool OpenDriver(Driver& driver, HANDLE printer, const DEVMODEW* devModeIn, u32 flags) {
    const OPrinterInfo info(printer);
    // A printer that the spooler does not know would get an empty model, and settings that are stored nowhere.
    if (info.GetDriverName().IsEmpty()) return false;
    driver.openFlags = flags;
    driver.printerHandle = printer;
    driver.printerName = info.GetName();
    if (!driver.devMode.SetSize(DevModeRef::GetDevModeSize())) return false;
    driver.model = CreateDplPrinterModel(info);
    if (!driver.model) return false;
    driver.GetUiResources().SetPrinterModel(driver.model.get());
    driver.ReadDefaultDevMode();

    driver.monitor.SetPrinterName(driver.printerName);
    driver.CheckNetworkConnection();
    // A process that died in the middle of a job has left the mark set.
    driver.monitor.SetShadowBlocked(false);
    driver.monitor.PullSettings();

    if (IsNtPlatform()) MergeDevModes(driver.GetDevMode(), info.GetDevMode(), *driver.model);
    if (flags & DM_IN_BUFFER) MergeDevModes(driver.GetDevMode(), devModeIn, *driver.model);
    driver.Initialize();
    return true;
}

void Driver::Initialize() {
    snapshot.Assign(GetDevModeBytes(GetDevMode()));
    LoadFontLists();
    parts->optionalFonts.Load(*model);
    parts->customCharacterSets.Load(*model);
}

UiResources& Driver::GetUiResources() const { return parts->uiResources; }

OString Driver::LoadUiString(u32 id) const { return GetUiResources().LoadString(id); }

bool Driver::IsAccessRestricted() {
    if (!accessRestricted) accessRestricted = UserIdentity::GetCurrentAccessLevel() < monitor.GetEffectiveAccessLevel();
    return *accessRestricted;
}
