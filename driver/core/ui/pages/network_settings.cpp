#include "core/ui/pages/network_settings.h"

#include "core/library/checksum.h"
#include "core/library/platform.h"
#include "core/printer/settings_file.h"
#include "core/settings/user_identity.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "core/ui/pages/network_setup.h"
#include "resources/common_ids.h"
#include "resources/network_settings_ids.h"
#include "resources/report_words_ids.h"

namespace {

constexpr u16 kTimerId = 1;
constexpr u32 kStatusMilliseconds = 1000;

constexpr int kAccessNobody = kAccessAdministrator + 1;
constexpr ListChoice kNetworkLevels[] = {
    {IDS_NONE, kAccessNobody},
    {IDS_ALLOW_ADMINISTRATORS, kAccessAdministrator},
    {IDS_ALLOW_POWER_USERS, kAccessPowerUser},
    {IDS_ALLOW_USERS, kAccessUser},
    {IDS_ALLOW_GUESTS, kAccessGuest},
};
constexpr auto kLocalLevels = std::span(kNetworkLevels).subspan<1>();
constexpr ListChoice kWindows9xLevels[] = {{IDS_ALLOW_USERS, kAccessUser}};

class NetworkSettingsPage : public UPage {
    void OnInitDialog() override {
        localList.Attach(this, IDC_LOCAL_ACCESS);
        networkList.Attach(this, IDC_NETWORK_ACCESS);
        isAdministrator = !IsNtPlatform() || UserIdentity::GetCurrentAccessLevel() == kAccessAdministrator;
        ReadValues();
    }

    // After an import or a reset, apply must not put the old values back.
    void OnSiblingNotify(u32 sections) override {
        if (!(sections & (kSectionOptions | kSectionNetwork))) return;
        ReadValues();
        RefreshControls(true);
    }

    void UpdateControls(bool initial) override {
        if (initial) {
            FillLevelLists();
            ShowSharingStatus();
        }
        const bool tcp = Monitor().IsTcpEnabled();
        const bool online = tcp && communication;
        const bool mayEdit = !IsRestricted();
        SetControlCheck(IDC_NETWORK_COMMUNICATION, online);
        SetControlCheck(IDC_CONFIGURATION_SHARING, online && sharing);
        // Open to a restricted user too: it is the only way out when the monitor cannot be reached.
        EnableControl(IDC_NETWORK_COMMUNICATION, tcp);
        EnableControl(IDC_CONFIGURATION_SHARING, mayEdit && online && Monitor().IsMonitorAvailable());
        EnableControls({IDC_NETWORK_SETUP, IDC_ACCESS_GROUP, IDC_LOCAL_ACCESS_LABEL, IDC_NETWORK_ACCESS_LABEL},
                       mayEdit);
        localList.Enable(mayEdit && isAdministrator && IsNtPlatform());
        networkList.Enable(mayEdit && isAdministrator && online && sharing);
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_LOCAL_ACCESS && command.IsSelChange()) {
            localLevel = localList.GetSelectedData();
        } else if (command.id == IDC_NETWORK_ACCESS && command.IsSelChange()) {
            networkLevel = networkList.GetSelectedData();
        } else if (command.id == IDC_NETWORK_COMMUNICATION && command.IsClick()) {
            communication = IsControlChecked(command.id);
        } else if (command.id == IDC_CONFIGURATION_SHARING && command.IsClick()) {
            sharing = IsControlChecked(command.id);
            sharingKnown = true;
        } else if (command.id == IDC_NETWORK_SETUP && command.IsClick()) {
            RunNetworkSetup(*this);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    void OnApply() override {
        Monitor().SetNetworkCommunicationEnabled(communication);
        if (!IsRestricted()) {
            StoreSharing();
            StoreLevels();
        }
        // The user may give up here, which switches communication off.
        driver->CheckNetworkConnection();
        if (!Monitor().IsNetworkCommunicationEnabled()) communication = false;
        RefreshControls(true);
        UPage::OnApply();
    }

    u32 GetChecksum() override {
        Crc32Accumulator crc;
        crc.AddByte(communication);
        crc.AddByte(sharing);
        crc.AddWord(static_cast<u16>(localLevel));
        return crc.AddWord(static_cast<u16>(networkLevel));
    }

    void OnSetActive() override { SetTimer(kTimerId, kStatusMilliseconds); }

    bool OnKillActive() override {
        KillTimer(kTimerId);
        return true;
    }

    void OnTimer(u32) override {
        Monitor().QueryState();
        ShowSharingStatus();
    }

    const char* GetHelpTopic() const override { return "/base/NetworkSettings.html"; }

    MonitorClient& Monitor() const { return driver->GetMonitor(); }

    void ReadValues() {
        communication = Monitor().IsNetworkCommunicationEnabled();
        sharingKnown = Monitor().QueryState();
        sharing = sharingAtStart = Monitor().IsConfigurationSharingEnabled();
        localLevel = Monitor().GetLocalAccessLevel();
        networkLevel = Monitor().GetNetworkAccessLevel();
    }

    // Nobody may do more over the network than at the computer itself.
    void RaiseNetworkLevel() { networkLevel = std::max(networkLevel, localLevel); }

    void FillLevelLists() {
        if (IsNtPlatform()) {
            localList.Fill(kLocalLevels);
            localList.SelectItemData(localLevel);
        } else {
            localList.Fill(kWindows9xLevels);
            localList.SetCurSel(0);
        }
        RaiseNetworkLevel();
        networkList.Fill(kNetworkLevels);
        networkList.SelectItemData(networkLevel);
    }

    void ShowSharingStatus() {
        const bool answered = Monitor().GetLastResult() == MonitorClient::kSuccess;
        if (settings.IsRemote()) {
            SetControlText(IDC_SHARING_STATUS, answered ? IDS_SHARING_CONNECTED : IDS_CONNECTION_NONE);
        } else {
            const bool serving = answered && Monitor().IsNetworkCommunicationEnabled();
            SetControlText(IDC_SHARING_STATUS, serving ? IDS_SHARING_SERVING : IDS_SHARING_NOT_SERVING);
        }
    }

    void StoreSharing() {
        if (!sharingKnown || !Monitor().IsMonitorAvailable()) return;
        Monitor().SetConfigurationSharing(sharing);
        // What this computer kept while it did not share must not replace the shared settings.
        if (sharing && !sharingAtStart) driver->DisableSync();
    }

    void StoreLevels() {
        RaiseNetworkLevel();
        Monitor().SetLocalAccessLevel(localLevel);
        Monitor().SetNetworkAccessLevel(networkLevel);
    }

    UComboBox localList;
    UComboBox networkList;
    bool isAdministrator = false;
    bool communication = false;
    bool sharing = false;
    bool sharingAtStart = false;
    // False while `sharing` is off only because the monitor did not answer.
    bool sharingKnown = false;
    int localLevel = kAccessGuest;
    int networkLevel = kAccessGuest;
};

}  // namespace

PageDefinition GetNetworkSettingsPage() { return {"*:DRIVER/NETWORK_SETTINGS", DialogProc<NetworkSettingsPage>}; }
