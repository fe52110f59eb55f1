#include "core/ui/pages/tools.h"

#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/page.h"
#include "resources/tools_ids.h"

namespace {

using enum Action;

constexpr Action kSeparator{-1};

// The menus of the whole driver family. Each shows only what this printer offers.
// clang-format off
constexpr Action kPrintActions[] = {
    kPrintTestPage, kPrintHeadTest, kPrintQualityTest, kPrintBlankPage, kSeparator,
    kPrintConfiguration, kPrintNetworkSettings, kPrintFileList, kPrintFormatList, kPrintGraphicList, kPrintFontList,
    kSeparator,
    kPrintSensorProfile, kPrintCounters,
};
constexpr Action kControlActions[] = {
    kFormFeed, kBackFeed, kCut, kPresentLabel, kSeparator,
    kCancelPrinting, kResumePrinting, kSeparator,
    kCalibrateSensors, kCalibrateRibbon, kCalibrateRfid, kPrintCalibrationLabel, kSeparator,
    kClearMemory, kResetPrinter, kRestoreFactorySettings, kSavePrinterSettings, kCleanPrintHead, kResetCounters,
    kSeparator,
    kSendCommand, kSendFile,
};
constexpr Action kConfigureActions[] = {
    kPrinterOptions, kInstalledFeatures, kRfidOptions, kSeparator,
    kCommunicationSettings, kMemoryConfiguration, kSetClock, kPrinterInformation, kSeparator,
    kSensorSettings, kCutterSettings, kPrintHeadSettings, kRibbonSettings, kDisplaySettings, kPasswordSettings,
};
// clang-format on

constexpr struct {
    int id;
    Action action;
} kButtons[] = {
    {IDC_TOOLS_DRIVER_SETTINGS, kDriverSettings},
    {IDC_TOOLS_STATUS_MONITORING, kStatusMonitoring},
    {IDC_TOOLS_LOGGING, kLogging},
    {IDC_TOOLS_CACHE, kManageCache},
};

std::optional<Action> FindAction(const Command& command) {
    if ((command.id & ~kToolActionMask) == kToolCommandTag) return static_cast<Action>(command.id & kToolActionMask);
    for (const auto& button : kButtons) {
        if (button.id == command.id && command.IsClick()) return button.action;
    }
    return std::nullopt;
}

class ToolsPage : public UPage {
    void OnInitDialog() override {
        printButton.Attach(this, IDC_TOOLS_PRINT_MENU);
        actionButton.Attach(this, IDC_TOOLS_ACTION_MENU);
        configureButton.Attach(this, IDC_TOOLS_CONFIGURE_MENU);
    }

    // What the printer offers depends on its port and on settings that other pages change.
    void OnSetActive() override { RefreshControls(true); }

    void UpdateControls(bool initial) override {
        if (!initial) return;
        BuildMenu(printButton, kPrintActions);
        BuildMenu(actionButton, kControlActions);
        BuildMenu(configureButton, kConfigureActions);
        for (const auto& button : kButtons) EnableControl(button.id, MayRun(GetActionFlags(button.action)));
    }

    bool OnCommand(const Command& command) override {
        const std::optional<Action> action = FindAction(command);
        if (!action) return kNotHandled;
        ExecuteAction(*action);
        return kHandled;
    }

    const char* GetHelpTopic() const override { return "/base/Tools.html"; }

    bool MayRun(u32 flags) const { return flags != 0 && !((flags & kActionRestricted) && IsRestricted()); }

    void BuildMenu(UPopButton& button, std::span<const Action> actions) {
        button.Enable(button.CreateMenu(UPopButton::Direction::kDown) && FillMenu(*button.GetMenu(), actions));
    }

    // False when the menu stays empty.
    bool FillMenu(UMenu& menu, std::span<const Action> actions) {
        bool hasItems = false;
        bool separatorPending = false;
        for (const Action action : actions) {
            if (action == kSeparator) {
                separatorPending = hasItems;
            } else if (const u32 flags = GetActionFlags(action); flags & kActionAvailable) {
                if (std::exchange(separatorPending, false)) menu.AppendItem({}, 0);
                const int command = GetToolCommand(action);
                menu.AppendItem(driver->GetActionName(action) + (flags & kActionOpensWindow ? "..." : ""), command);
                menu.EnableItem(command, MayRun(flags));
                hasItems = true;
            }
        }
        return hasItems;
    }

    UPopButton printButton;
    UPopButton actionButton;
    UPopButton configureButton;
};

}  // namespace

PageDefinition GetToolsPage() { return {"*:TOOLS", DialogProc<ToolsPage>}; }
