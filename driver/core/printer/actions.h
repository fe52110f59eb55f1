// The numbered tools that the pages and the automation interface run through Driver::ExecuteAction.
#pragma once

#include "core/library/win32.h"

// The numbers are shared by the whole driver family, so a printer language offers only some of them. The automation
// interface reaches those below 1000.
enum class Action : i32 {
    kPrintTestPage = 1,
    kPrintBlankPage = 2,
    kCut = 3,
    kFormFeed = 4,
    kManageCache = 5,
    kClearCache = 6,
    kResetPrinter = 7,
    kRestoreFactorySettings = 8,
    kCalibrateSensors = 9,
    kPrintConfiguration = 10,
    kMemoryConfiguration = 11,
    kSetClock = 12,
    kRfidOptions = 13,
    kStatusMonitoring = 14,
    kCancelPrinting = 15,
    kSendCommand = 16,
    kCommunicationSettings = 17,
    kPrintHeadTest = 1001,
    kPrintQualityTest = 1002,
    kCleanPrintHead = 1003,
    kBackFeed = 1004,
    kPresentLabel = 1005,
    kPrintFileList = 1006,
    kPrintFontList = 1007,
    kPrintFormatList = 1008,
    kPrintGraphicList = 1009,
    kPrintSensorProfile = 1010,
    kPrintCounters = 1011,
    kPrintNetworkSettings = 1012,
    kPrintCalibrationLabel = 1013,
    kClearMemory = 1014,
    kSendFile = 1015,
    kCalibrateRibbon = 1016,
    kSensorSettings = 1017,
    kResetCounters = 1018,
    kPrintHeadSettings = 1019,
    kSavePrinterSettings = 1020,
    kCutterSettings = 1021,
    kRibbonSettings = 1022,
    kCalibrateRfid = 1023,
    kDriverSettings = 1024,
    kPrinterOptions = 1025,
    kInstalledFeatures = 1026,
    kColorOptions = 1027,
    kGraphicsOptions = 1028,
    kDisplaySettings = 1029,
    kPasswordSettings = 1030,
    kPrinterInformation = 1031,
    kResumePrinting = 1032,
    kFontSettings = 1033,
    kLogging = 1034,
};

// The bits of Driver::GetActionFlags.
constexpr u32 kActionAvailable = 1;
constexpr u32 kActionOpensWindow = 2;
constexpr u32 kActionRestricted = 4;  // Barred while Driver::IsAccessRestricted.
constexpr u32 kActionNeedsPort = 8;   // Driver::VerifyPortStatus must pass first.
// What every action that opens a settings window has.
constexpr u32 kSettingsActionFlags = kActionAvailable | kActionOpensWindow | kActionRestricted;

// Who runs an action: a page, or the automation host. Either window may be null.
struct ActionCaller {
    HWND window = nullptr;  // Owns whatever the action shows.
    HWND sheet = nullptr;   // Gets PSM_QUERYSIBLINGS when the action has changed what the caller's pages show.
};
