#include "core/library/file.h"
#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/printer/printer_channel.h"
#include "core/printer/resources/window_registry.h"
#include "core/printer/test_page.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings.h"
#include "resources/action_ids.h"
#include "resources/driver_ids.h"

using UserInterface::GetFontPage;
using UserInterface::GetPage;

namespace {

struct ActionName {
    Action action;
    u32 textId;
};

constexpr ActionName kActionNames[] = {
    {Action::kPrintTestPage, IDS_ACTION_PRINT_TEST_PAGE},
    {Action::kPrintBlankPage, IDS_ACTION_PRINT_BLANK_PAGE},
    {Action::kCut, IDS_ACTION_CUT},
    {Action::kFormFeed, IDS_ACTION_FORM_FEED},
    {Action::kManageCache, IDS_ACTION_MANAGE_CACHE},
    {Action::kClearCache, IDS_ACTION_CLEAR_CACHE},
    {Action::kResetPrinter, IDS_ACTION_RESET_PRINTER},
    {Action::kRestoreFactorySettings, IDS_ACTION_RESTORE_FACTORY_SETTINGS},
    {Action::kCalibrateSensors, IDS_ACTION_CALIBRATE_SENSORS},
    {Action::kPrintConfiguration, IDS_ACTION_PRINT_CONFIGURATION},
    {Action::kMemoryConfiguration, IDS_ACTION_MEMORY_CONFIGURATION},
    {Action::kSetClock, IDS_ACTION_SET_CLOCK},
    {Action::kRfidOptions, IDS_ACTION_RFID_OPTIONS},
    {Action::kCancelPrinting, IDS_ACTION_CANCEL_PRINTING},
    {Action::kSendCommand, IDS_ACTION_SEND_COMMAND},
    {Action::kCommunicationSettings, IDS_ACTION_COMMUNICATION_SETTINGS},
    {Action::kPrintHeadTest, IDS_ACTION_PRINT_HEAD_TEST},
    {Action::kPrintQualityTest, IDS_ACTION_PRINT_QUALITY_TEST},
    {Action::kCleanPrintHead, IDS_ACTION_CLEAN_PRINT_HEAD},
    {Action::kBackFeed, IDS_ACTION_BACK_FEED},
    {Action::kPresentLabel, IDS_ACTION_PRESENT_LABEL},
    {Action::kPrintFileList, IDS_ACTION_PRINT_FILE_LIST},
    {Action::kPrintFontList, IDS_ACTION_PRINT_FONT_LIST},
    {Action::kPrintFormatList, IDS_ACTION_PRINT_FORMAT_LIST},
    {Action::kPrintGraphicList, IDS_ACTION_PRINT_GRAPHIC_LIST},
    {Action::kPrintSensorProfile, IDS_ACTION_PRINT_SENSOR_PROFILE},
    {Action::kPrintCounters, IDS_ACTION_PRINT_COUNTERS},
    {Action::kPrintNetworkSettings, IDS_ACTION_PRINT_NETWORK_SETTINGS},
    {Action::kPrintCalibrationLabel, IDS_ACTION_PRINT_CALIBRATION_LABEL},
    {Action::kClearMemory, IDS_ACTION_CLEAR_MEMORY},
    {Action::kSendFile, IDS_ACTION_SEND_FILE},
    {Action::kCalibrateRibbon, IDS_ACTION_CALIBRATE_RIBBON},
    {Action::kSensorSettings, IDS_ACTION_SENSOR_SETTINGS},
    {Action::kResetCounters, IDS_ACTION_RESET_COUNTERS},
    {Action::kPrintHeadSettings, IDS_ACTION_PRINT_HEAD_SETTINGS},
    {Action::kSavePrinterSettings, IDS_ACTION_SAVE_PRINTER_SETTINGS},
    {Action::kCutterSettings, IDS_ACTION_CUTTER_SETTINGS},
    {Action::kRibbonSettings, IDS_ACTION_RIBBON_SETTINGS},
    {Action::kCalibrateRfid, IDS_ACTION_CALIBRATE_RFID},
    {Action::kPrinterOptions, IDS_ACTION_PRINTER_OPTIONS},
    {Action::kInstalledFeatures, IDS_ACTION_INSTALLED_FEATURES},
    {Action::kColorOptions, IDS_ACTION_COLOR_OPTIONS},
    {Action::kGraphicsOptions, IDS_ACTION_GRAPHICS_OPTIONS},
    {Action::kDisplaySettings, IDS_ACTION_DISPLAY_SETTINGS},
    {Action::kPasswordSettings, IDS_ACTION_PASSWORD_SETTINGS},
    {Action::kPrinterInformation, IDS_ACTION_PRINTER_INFORMATION},
    {Action::kResumePrinting, IDS_ACTION_RESUME_PRINTING},
    {Action::kFontSettings, IDS_ACTION_FONT_SETTINGS},
};

bool CanCache(const PrinterModel& model) { return model.CanCacheFormats() || model.CanCacheGraphics(); }

bool CanLog(Driver& driver) {
    const PrinterSettingsKey& key = driver.GetModel().GetSettingsKey();
    return key.IsRemote() ? driver.GetMonitor().IsConfigurationSharingEnabled() : key.IsBidiEnabled();
}

// Brings such a sheet of this printer forward when one is open already, in any process.
bool ActivateOpenSheet(const Driver& driver, const char* sheetName) {
    return ActivateRegisteredWindow(driver.GetPrinterName() + sheetName) != nullptr;
}

void ManageCache(Driver& driver, HWND owner) {
    if (ActivateOpenSheet(driver, kManageCacheWindow)) return;
    const PageDefinition pages[] = {GetPage(PageId::kCacheSettings), GetPage(PageId::kCacheContents)};
    UserInterface::RunSheet(driver, owner, driver.LoadUiString(IDS_ACTION_MANAGE_CACHE), pages);
}

void ClearCache(Driver& driver) {
    PrinterChannel& channel = driver.GetChannel();
    channel.StartJob(driver.GetActionName(Action::kClearCache));
    channel.SendCacheCommand({CacheCommand::kClear});
    channel.EndJob();
}

void EditStatusMonitoring(Driver& driver, HWND owner) {
    if (ActivateOpenSheet(driver, kStatusMonitoringWindow)) return;
    PrinterSettings settings(driver.GetModel().GetSettingsKey());
    const SharedObjectLoan loan = driver.Lend(kSharedDriverSettings, settings);
    const PageDefinition pages[] = {GetPage(PageId::kStatusMonitoring), GetPage(PageId::kJobVerification),
                                    GetPage(PageId::kStatusCommunication)};
    UserInterface::RunSheet(driver, owner, driver.LoadUiString(IDS_STATUS_MONITORING_TITLE), pages);
}

void SendChosenFile(Driver& driver, HWND owner) {
    const std::optional<OString> path = UserInterface::ChoosePrintFile(driver, owner);
    if (path) driver.SendFileToPrinter(*path);
}

void EditDriverSettings(Driver& driver, const ActionCaller& caller) {
    const PageDefinition pages[] = {GetPage(PageId::kAdministration), GetPage(PageId::kNetworkSettings),
                                    GetPage(PageId::kRegionalSettings), GetPage(PageId::kPrinterSpecifications)};
    UserInterface::RunSheet(driver, caller.window, driver.LoadUiString(IDS_DRIVER_SETTINGS_TITLE), pages);
    // Also after Cancel, which puts copies in place of the stocks and presets that the caller's pages point to.
    UserInterface::RefillPages(caller.sheet);
}

void EditFontSettings(Driver& driver, HWND owner) {
    std::vector<PageDefinition> pages = {GetFontPage(FontPageId::kResidentFonts)};
    if (driver.GetModel().CanDownloadFonts()) pages.push_back(GetFontPage(FontPageId::kDownloadedFonts));
    pages.push_back(GetFontPage(FontPageId::kUtilityFonts));
    pages.push_back(GetFontPage(FontPageId::kEncoding));
    UserInterface::RunSheet(driver, owner, driver.LoadUiString(IDS_ACTION_FONT_SETTINGS), pages);
}

void EditLogging(Driver& driver, HWND owner) {
    const bool remote = OPrinterInfo(driver.GetPrinterHandle()).IsRemote();
    UserInterface::RunDialog(driver, owner, GetPage(remote ? PageId::kRemoteLogging : PageId::kLocalLogging));
}

}  // namespace

void Driver::ExecuteAction(const ActionCaller& caller, Action action) {
    switch (action) {
        case Action::kPrintTestPage: PrintTestPage(*this, TestPageMode::kPattern); break;
        case Action::kPrintBlankPage:
        case Action::kFormFeed: PrintTestPage(*this, TestPageMode::kBlank); break;
        case Action::kManageCache: ManageCache(*this, caller.window); break;
        case Action::kClearCache: ClearCache(*this); break;
        case Action::kStatusMonitoring: EditStatusMonitoring(*this, caller.window); break;
        case Action::kSendCommand: UserInterface::RunDialog(*this, caller.window, GetPage(PageId::kSendCommand)); break;
        case Action::kSendFile: SendChosenFile(*this, caller.window); break;
        case Action::kDriverSettings: EditDriverSettings(*this, caller); break;
        case Action::kFontSettings: EditFontSettings(*this, caller.window); break;
        case Action::kLogging: EditLogging(*this, caller.window); break;
        default: break;
    }
}

u32 Driver::GetActionFlags(Action action) {
    switch (action) {
        case Action::kPrintTestPage:
        case Action::kPrintBlankPage:
        case Action::kFormFeed: return kActionAvailable;
        case Action::kManageCache: return CanCache(*model) && GetCacheModules().capacity > 0 ? kSettingsActionFlags : 0;
        case Action::kClearCache: return CanCache(*model) ? kActionAvailable : 0;
        case Action::kStatusMonitoring: return channel->CanReadBack() ? kSettingsActionFlags : 0;
        case Action::kSendCommand:
        case Action::kSendFile:
        case Action::kDriverSettings:
        case Action::kFontSettings: return kSettingsActionFlags;
        case Action::kLogging: return CanLog(*this) ? kSettingsActionFlags : 0;
        default: return 0;
    }
}

OString Driver::GetActionName(Action action) const {
    const auto* name = std::ranges::find(kActionNames, action, &ActionName::action);
    return name == std::end(kActionNames) ? OString() : LoadUiString(name->textId);
}

void Driver::SendFileToPrinter(const OString& path) {
    ByteBuffer content;
    if (!OFile::ReadAll(path, content) || content.empty()) return;
    channel->StartJob(path.GetPathFileName());
    channel->Write(content);
    channel->EndJob();
}
