/*
 * Sets up a printer when the spooler adds or initializes it, and renews its stored settings after
 * an update of the driver. The event handlers and the upgrade pass the version guard before they
 * change any settings; a refused printer is marked where the handle was opened with full access.
 * InstallPrinter does the work that the events and the Windows 9x installer share: first the
 * defaults, then the companion files, and the status monitor once these are in place.
 */
#include "core/printer/installation.h"

#include "core/library/platform.h"
#include "core/library/spooler.h"
#include "core/library/version_info.h"
#include "core/model/database/zip_archive.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/printer_model.h"
#include "core/printer/driver_interface.h"
#include "core/printer/open_driver.h"
#include "core/printer/resources/activation_context.h"
#include "core/printer/version_guard.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr char kColorProfile[] = "sRGB Color Space Profile.icm";
constexpr u16 kAnyColor = 0xFFFF;

// Major version, minor version and service pack.
using WindowsLevel = std::tuple<u32, u32, u32>;
// Tuples compare from the left, so version 6.0 without a service pack ranks above 5.1 with service
// pack 2.
constexpr WindowsLevel kFirstWithManifests{5, 1, 0};
constexpr WindowsLevel kFirstWithFirewall{5, 1, 2};

WindowsLevel GetWindowsLevel() {
    const WindowsVersion version = GetWindowsVersion();
    return {version.info.dwMajorVersion, version.info.dwMinorVersion, GetServicePackNumber(version)};
}

// The outcome of the tool is not passed on, so callers carry on whether or not it succeeded.
void RunSystemTool(const char* program, const OString& arguments) {
    RunCommandLine(GetSystemFilePath(program), arguments, {.show = SW_HIDE});
}

void ApplyDefaults(Driver& driver) {
    // A client has just pulled the server's configuration, and would push the defaults over it.
    if (driver.GetModel().GetSettingsKey().IsRemote() && driver.GetMonitor().IsConfigurationSharingEnabled()) return;
    driver.GetModel().WriteDefaultStatusSettings();
    driver.LoadInstallDefaults();
    driver.SaveSettings();
}

void RegisterColorProfile(const PrinterSettingsKey& store) {
    store.SetString("DATA:ICMProfile", kColorProfile);
    store.SetStringList("DATA:Files", {kColorProfile});
}

// Takes the entry of the path's file name. A file that is there already, and no older, counts as placed.
bool PlaceFile(ZipArchive& archive, const OString& path) {
    return !path.IsEmpty() && archive.ExtractFile(path.GetPathFileName(), path, ExtractIfNewer);
}

// The library must be in place before regsvr32 can load it. Without it, the program and the
// printer's data entry are left out as well.
void InstallAutomation(ZipArchive& archive, HANDLE printer) {
    const OString library = GetSystemFilePath("twdal.dll");
    if (!PlaceFile(archive, library)) return;
    RunSystemTool("regsvr32.exe", "/s /c " + QuoteArgument(library));
    PlaceFile(archive, GetWindowsFilePath("twdal.exe"));

    // Tells the component which library to load for this printer.
    std::wstring ownPath(GetModulePath().GetWideView());
    // An array rather than a constant, because SetPrinterDataW takes a pointer to writable
    // characters.
    wchar_t valueName[] = L"DAL Interface";
    // The size is in bytes and includes the terminating NUL, as REG_SZ data requires: a path of 10
    // characters gives 22.
    const size_t size = (ownPath.size() + 1) * sizeof(wchar_t);
    SetPrinterDataW(printer, valueName, REG_SZ, reinterpret_cast<u8*>(ownPath.data()), static_cast<DWORD>(size));
}

void InstallPortMonitor(ZipArchive& archive) {
    const OString library = GetSystemFilePath("twtcpmon.dll");
    if (!PlaceFile(archive, library)) return;
    // The path is quoted on its own, with the comma and the entry point's name behind the closing
    // quote.
    RunSystemTool("rundll32.exe", QuoteArgument(library) + ",Install");
    PlaceFile(archive, GetSystemFilePath("twtcpmon.ddz"));
}

void InstallCompanions(ZipArchive& archive, HANDLE printer) {
    PlaceFile(archive, GetSystemFilePath("twnetmon.ddz"));
    InstallAutomation(archive, printer);
    InstallPortMonitor(archive);
    if (GetWindowsLevel() >= kFirstWithManifests) PlaceFile(archive, GetSystemFilePath(kManifestFile));
}

void StartStatusMonitor(Driver& driver) {
    const StatusMonitoring monitoring = driver.GetModel().GetDefaultMonitoring();
    const u16 display = driver.GetModel().GetDefaultStatusDisplay();
    if (monitoring != StatusMonitoring::kNone && display != 0) {
        // The flag decides only how the monitor is opened. A display value with other bits set
        // opens it too, with 0 as the argument.
        driver.OpenStatusMonitor(display & StatusDisplayFlag::kShowWindow);
    }
}

// Lets other computers reach the monitor.
void OpenFirewallPort(const OString& printerName) {
    if (GetWindowsLevel() < kFirstWithFirewall) return;
    // Unlike the monitor's own reading, through the shadow mode.
    const OString port = OString::FromUnsigned(PrinterSettingsKey(printerName).GetDword(kTcpPortKey, kDefaultTcpPort));
    RunSystemTool("netsh.exe", "firewall add portopening tcp " + port + " \"Tarnwick Driver Networking\"");
}

// Gives the printer a DEVMODE of this version of the driver, with the settings that it had.
bool StorePrinterDevMode(OPrinterInfo& printer, const PrinterModel& model) {
    DevModeRef devMode;
    // Has to come before the merge: the old settings go over the defaults, and creating the
    // defaults later would lose them.
    devMode.CreateDefault(model);
    devMode.Merge(printer.GetDevMode(), model);
    return printer.SetDevMode(devMode.Get());
}

// Only the version guard makes this fail. A printer that cannot be opened is skipped, and the
// event still counts as handled.
bool AddConnection(const OString& printerName) {
    if (!PassesVersionGuard()) {
        ShowVersionGuardMessage();
        return false;
    }
    if (const UniquePrinter printer = OpenPrinterNamed(printerName)) InstallPrinter(printer.Get());
    return true;
}

bool InitializePrinter(const OString& printerName) {
    // Opened ahead of the version guard, since marking a rejected printer needs the handle.
    const UniquePrinter printer = OpenWithAllAccess(printerName);
    if (!printer) return false;
    if (!PassesVersionGuard()) {
        ShowVersionGuardMessage();
        MarkPrinterRejected(printer.Get());
        return false;
    }
    OPrinterInfo info(printer.Get());
    const std::unique_ptr<PrinterModel> model = CreateDplPrinterModel(info);
    if (!model) return false;

    // Stored before InstallPrinter opens a driver on the same printer. A failure does not stop the
    // installation or the firewall step, but it becomes the result of the event.
    const bool stored = StorePrinterDevMode(info, *model);
    InstallPrinter(printer.Get());
    OpenFirewallPort(printerName);
    return stored;
}

}  // namespace

void InstallPrinter(HANDLE printer) {
    const std::unique_ptr<Driver> driver = CreateOpenDriver(printer);
    if (!driver) return;
    const PrinterModel& model = driver->GetModel();

    ApplyDefaults(*driver);
    if (!IsNtPlatform() && model.SupportsColor(kAnyColor)) RegisterColorProfile(model.GetSettingsKey());
    InstallCompanions(model.GetArchive(), printer);
    StartStatusMonitor(*driver);
    driver->OnInstall();
}

// Runs the shared part alone; the DEVMODE and the firewall port belong to the initialize event.
void X16InstallBody(const OString& printerName) {
    if (const UniquePrinter printer = OpenWithAllAccess(printerName)) InstallPrinter(printer.Get());
}

bool HandlePrinterEvent(const OString& printerName, int event) {
    switch (event) {
        case PRINTER_EVENT_ADD_CONNECTION: return AddConnection(printerName);
        case PRINTER_EVENT_INITIALIZE: return InitializePrinter(printerName);
        default: return false;
    }
}

bool UpgradePrinter(const DRIVER_UPGRADE_INFO_1* info) {
    const UniquePrinter printer = OpenWithAllAccess(info ? info->pPrinterName : nullptr);
    if (!printer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Shows no message, unlike the events: the caller learns of the refusal from the last error.
    if (!PassesVersionGuard()) {
        MarkPrinterRejected(printer.Get());
        SetLastError(ERROR_BAD_DRIVER);
        return false;
    }
    OPrinterInfo printerInfo(printer.Get());
    const std::unique_ptr<PrinterModel> model = CreateDplPrinterModel(printerInfo);
    if (!model) return false;

    const bool stored = StorePrinterDevMode(printerInfo, *model);
    // An upgrade renews the DEVMODE and the default status settings only. The install defaults are
    // not applied again, and no companion files are placed. The result depends on the DEVMODE
    // alone.
    model->WriteDefaultStatusSettings();
    return stored;
}
