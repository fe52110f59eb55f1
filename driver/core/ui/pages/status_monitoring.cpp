#include "core/ui/pages/status_monitoring.h"

#include "core/library/checksum.h"
#include "core/printer/resources/window_registry.h"
#include "core/ui/pages/status_sheet_page.h"
#include "resources/status_monitoring_ids.h"

namespace {

// The monitor reads these, and clears the first when the user removes its icon.
constexpr char kShowIconKey[] = "UserSettings:Status Window/Show Icon";
constexpr char kShowOnErrorKey[] = "UserSettings:Status Window/Show On Error";
constexpr char kHideTitleBarKey[] = "UserSettings:Status Window/Hide Titlebar";
constexpr char kAlwaysOnTopKey[] = "UserSettings:Status Window/Always On Top";

constexpr SharedName<bool> kAlwaysOnTop{"Display:AlwaysOnTop"};
constexpr SharedName<bool> kHideTitleBar{"Display:HideTitlebar"};

constexpr u16 kTimerId = 1;
constexpr u32 kFollowMilliseconds = 500;
constexpr DWORD kPauseMilliseconds = 100;
constexpr int kMostPauses = 50;

class StatusDisplayDialog : public UPage {
    void OnInitDialog() override {
        SetControlCheck(IDC_STATUS_ALWAYS_ON_TOP, *Borrow(kAlwaysOnTop));
        SetControlCheck(IDC_STATUS_HIDE_TITLE_BAR, *Borrow(kHideTitleBar));
    }

    void OnApply() override {
        *Borrow(kAlwaysOnTop) = IsControlChecked(IDC_STATUS_ALWAYS_ON_TOP);
        *Borrow(kHideTitleBar) = IsControlChecked(IDC_STATUS_HIDE_TITLE_BAR);
    }

    const char* GetHelpTopic() const override { return "/base/StatusMonitoring_Display.html"; }
};

// A choice that the user can also make in the monitor while the page is open.
struct FollowedChoice {
    void Reset(bool actual) { chosen = lastSeen = actual; }
    // Once the monitor has been told of the choice.
    void Commit() { lastSeen = chosen; }
    // A change made there holds over what was chosen here.
    void Follow(bool actual) {
        if (actual != lastSeen) Reset(actual);
    }

    bool chosen = false;
    bool lastSeen = false;
};

class StatusMonitoringPage : public StatusSheetPage {
    void OnInitDialog() override {
        StatusSheetPage::OnInitDialog();
        RegisterWindow(GetSheetKey(), GetParent(window));
        showWindow.Reset(IsStatusWindowShown());
        showIcon.Reset(IsIconStored());
        showOnError = settings.GetBool(kShowOnErrorKey, options->GetShowOnError());
        hideTitleBar = settings.GetBool(kHideTitleBarKey, false);
        alwaysOnTop = settings.GetBool(kAlwaysOnTopKey, true);
        SetTimer(kTimerId, kFollowMilliseconds);
    }

    void OnDestroy() override { UnregisterWindow(GetSheetKey()); }

    void UpdateControls(bool initial) override {
        const bool monitoring = options->GetMonitorStatus();
        if (initial) {
            const bool continuously = options->GetMonitorContinuously();
            SetControlCheck(IDC_MONITOR_NEVER, !monitoring);
            SetControlCheck(IDC_MONITOR_ON_DEMAND, monitoring && !continuously);
            SetControlCheck(IDC_MONITOR_CONTINUOUSLY, continuously);
        }
        EnableControls(
            {IDC_STATUS_SHOW_ICON, IDC_STATUS_SHOW_WINDOW, IDC_STATUS_SHOW_ON_ERROR, IDC_STATUS_DISPLAY_OPTIONS},
            monitoring && !IsRestricted());
        SetControlCheck(IDC_STATUS_SHOW_ICON, monitoring && showIcon.chosen);
        SetControlCheck(IDC_STATUS_SHOW_WINDOW, monitoring && showWindow.chosen);
        SetControlCheck(IDC_STATUS_SHOW_ON_ERROR, monitoring && showOnError);
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsClick()) return kNotHandled;
        switch (command.id) {
            case IDC_MONITOR_NEVER:
            case IDC_MONITOR_ON_DEMAND:
            case IDC_MONITOR_CONTINUOUSLY:
                options->SetMonitorStatus(command.id != IDC_MONITOR_NEVER);
                options->SetMonitorContinuously(command.id == IDC_MONITOR_CONTINUOUSLY);
                break;
            case IDC_STATUS_SHOW_ICON: showIcon.chosen = IsControlChecked(command.id); break;
            case IDC_STATUS_SHOW_WINDOW: showWindow.chosen = IsControlChecked(command.id); break;
            case IDC_STATUS_SHOW_ON_ERROR: showOnError = IsControlChecked(command.id); break;
            case IDC_STATUS_DISPLAY_OPTIONS: EditDisplayOptions(); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    void OnTimer(u32) override {
        if (!options->GetMonitorStatus()) return;
        showIcon.Follow(settings.GetBool(kShowIconKey, showIcon.chosen));
        showWindow.Follow(IsStatusWindowShown());
        RefreshControls(false);
        SetSheetModified(IsModified());
    }

    void OnApply() override {
        // Stored first, for the monitor reads them when it starts.
        options->Save();
        settings.SetBool(kShowIconKey, showIcon.chosen);
        settings.SetBool(kShowOnErrorKey, showOnError);
        settings.SetBool(kAlwaysOnTopKey, alwaysOnTop);
        settings.SetBool(kHideTitleBarKey, hideTitleBar);

        DirectMonitor();
        // Without monitoring the choice of the window stays for when monitoring is turned on again.
        showIcon.Commit();
        showWindow.Commit();
        WaitForStatusWindow();
        UPage::OnApply();  // NOLINT(bugprone-parent-virtual-call): the options were saved first, for the monitor.
    }

    // The followed choices count only where they differ from what the monitor does now.
    u32 GetChecksum() override {
        const bool values[] = {options->GetMonitorStatus(),
                               options->GetMonitorContinuously(),
                               showIcon.chosen == IsIconStored(),
                               showWindow.chosen == IsStatusWindowShown(),
                               showOnError,
                               alwaysOnTop,
                               hideTitleBar};
        return CRC32(AsBytes(values));
    }

    const char* GetHelpTopic() const override { return "/base/StatusMonitoring_Status.html"; }

    OString GetSheetKey() const { return driver->GetPrinterName() + kStatusMonitoringWindow; }
    bool IsIconStored() const { return settings.GetBool(kShowIconKey, options->GetShowIcon()); }
    bool IsStatusWindowShown() const { return IsWindowVisible(FindStatusWindow()); }

    HWND FindStatusWindow() const {
        const OString title = settings.GetString(kStatusWindowTitleKey);
        return title.IsEmpty() ? nullptr : FindWindowW(nullptr, title.GetWide());
    }

    void EditDisplayOptions() {
        const SharedObjectLoan loan = driver->Lend(kAlwaysOnTop, alwaysOnTop);
        DoModal("*:STATUS/^STATUS_WINDOW", DialogProc<StatusDisplayDialog>, kHideTitleBar, hideTitleBar);
    }

    void DirectMonitor() {
        if (!options->GetMonitorStatus()) return driver->CloseStatusMonitor();

        const bool hasWork = showWindow.chosen || showOnError || showIcon.chosen;
        if (!FindStatusWindow()) {
            if (hasWork) driver->OpenStatusMonitor(showWindow.chosen);
        } else if (!hasWork) {
            driver->CloseStatusMonitor();
        } else if (showWindow.chosen != IsStatusWindowShown()) {
            showWindow.chosen ? driver->ShowStatusMonitor() : driver->HideStatusMonitor();
        }
    }

    // The monitor is another process. Until it has obeyed, the timer would take its old state for a change.
    void WaitForStatusWindow() const {
        for (int pauses = 0; pauses < kMostPauses && IsStatusWindowShown() != showWindow.chosen; ++pauses) {
            Sleep(kPauseMilliseconds);
        }
    }

    FollowedChoice showIcon;
    FollowedChoice showWindow;
    bool showOnError = false;
    bool hideTitleBar = false;
    bool alwaysOnTop = false;
};

}  // namespace

PageDefinition GetStatusMonitoringPage() { return {"*:STATUS/STATUS", DialogProc<StatusMonitoringPage>}; }
