#include "core/ui/pages/network_setup.h"

#include "core/library/checksum.h"
#include "core/settings/printer_info.h"
#include "core/ui/controls/edit.h"
#include "core/ui/framework/info_lines.h"
#include "core/ui/framework/page.h"
#include "core/ui/pages/monitor_facts.h"
#include "resources/network_setup_ids.h"
#include "resources/report_words_ids.h"

namespace {

// Each page fills its own fields when it is first shown. The connection page also follows `tcpDisabled`.
struct NetworkSetupInfo {
    u32 tcpPort = 0;
    u32 retries = 0;
    u32 timeoutMilliseconds = 0;

    bool tcpDisabled = false;
    bool addressOverride = false;
    OString serverAddress;
};
constexpr SharedName<NetworkSetupInfo> kNetworkSetup{"NetworkSetup"};

constexpr char kVersionRequest[] = "<state name='Monitor Version' action='get' />;<state name='OS' action='get' />&#0;";

struct ConnectionField {
    int id;
    int labelId;
    u32 NetworkSetupInfo::*value;
    i32 lowest;
    i32 highest;
};

constexpr ConnectionField kConnectionFields[] = {
    {IDC_TCP_PORT, IDC_TCP_PORT_LABEL, &NetworkSetupInfo::tcpPort, 1, 65535},
    {IDC_CONNECTION_RETRIES, IDC_CONNECTION_RETRIES_LABEL, &NetworkSetupInfo::retries, 0, 10000},
    {IDC_CONNECTION_TIMEOUT, IDC_CONNECTION_TIMEOUT_LABEL, &NetworkSetupInfo::timeoutMilliseconds, 1, 1440000},
};

std::vector<FactRow> DescribeConnection(const UPage& page, u32 tcpPort) {
    const MonitorFacts facts(page, kVersionRequest);
    std::vector<FactRow> rows = {
        {IDS_COMPUTER_ROLE, page.LoadString(page.GetSettings().IsRemote() ? IDS_CLIENT : IDS_SERVER)},
        facts.GetStatusRow(),
        facts.GetConnectionRow(),
    };
    if (!facts.IsConnected()) return rows;

    const OPrinterInfo printer(page.GetDriver().GetPrinterName());
    const OString address = MonitorClient::HostNameToIp(printer.GetServerName());
    if (facts.IsConnectedByTcp()) rows.push_back({IDS_MONITOR_TCP_PORT, OString::FromUnsigned(tcpPort)});
    rows.push_back({IDS_SERVER_NAME, printer.GetServerName()});
    if (!address.IsEmpty()) rows.push_back({IDS_SERVER_ADDRESS, address});
    if (!printer.GetShareName().IsEmpty()) rows.push_back({IDS_SHARE_NAME, printer.GetShareName()});
    rows.insert(rows.end(), {facts.GetServerSystemRow(), facts.GetMonitorVersionRow(), facts.GetWinsockRow()});
    return rows;
}

class NetworkConnectionPage : public UPage {
    void OnInitDialog() override {
        const MonitorClient& monitor = driver->GetMonitor();
        info = Borrow(kNetworkSetup);
        info->tcpPort = monitor.GetTcpPort();
        info->timeoutMilliseconds = monitor.GetConnectionTimeout();
        info->retries = monitor.GetConnectionRetries();

        for (const ConnectionField& field : kConnectionFields) SetSpinRange(field.id, field.lowest, field.highest);
        report.Attach(this, IDC_CONNECTION_REPORT);
        report.SetUpAsInfoPane();
    }

    void UpdateControls(bool initial) override {
        if (!initial) return;
        for (const ConnectionField& field : kConnectionFields) ShowField(field);
        ShowReport();
    }

    bool OnCommand(const Command& command) override {
        const auto* field = std::ranges::find(kConnectionFields, command.id, &ConnectionField::id);
        if (field == std::end(kConnectionFields)) return kNotHandled;
        if (command.IsUserUpdate()) {
            info->*field->value = Clamp(GetControlInt(field->id), field->lowest, field->highest);
        } else if (command.IsKillFocus()) {
            ShowField(*field);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    void OnApply() override {
        MonitorClient& monitor = driver->GetMonitor();
        monitor.SetTcpPort(info->tcpPort);
        monitor.SetConnectionTimeout(info->timeoutMilliseconds);
        monitor.SetConnectionRetries(info->retries);
        UPage::OnApply();
    }

    u32 GetChecksum() override {
        Crc32Accumulator crc;
        for (const ConnectionField& field : kConnectionFields) crc.AddDword(info->*field.value);
        return crc.GetValue();
    }

    const char* GetHelpTopic() const override { return "/base/NetworkSetup_Connection.html"; }

    void ShowField(const ConnectionField& field) {
        EnableControls({field.id, field.labelId, GetSpinnerId(field.id)}, !info->tcpDisabled);
        if (info->tcpDisabled) {
            SetControlText(field.id, "");
        } else {
            SetControlInt(field.id, static_cast<i32>(info->*field.value));
        }
    }

    void ShowReport() {
        InfoLines lines(*this);
        for (const FactRow& row : DescribeConnection(*this, info->tcpPort)) lines.AddWithColon(row.labelId, row.value);
        report.SetText(lines.GetText());
    }

    NetworkSetupInfo* info = nullptr;
    UEdit report;
};

class NetworkAdvancedPage : public UPage {
    void OnInitDialog() override {
        const MonitorClient& monitor = driver->GetMonitor();
        serverName = OPrinterInfo(driver->GetPrinterName()).GetServerName();
        info = Borrow(kNetworkSetup);
        info->tcpDisabled = !monitor.IsTcpEnabled();
        info->addressOverride = monitor.IsServerAddressOverride();
        info->serverAddress = monitor.GetServerAddress();
        if (!info->addressOverride || info->serverAddress.IsEmpty()) info->serverAddress = serverName;
    }

    void UpdateControls(bool) override {
        const bool overriding = info->addressOverride && !info->tcpDisabled;
        SetControlCheck(IDC_DISABLE_TCP, info->tcpDisabled);
        SetControlCheck(IDC_OVERRIDE_ADDRESS, overriding);
        EnableControl(IDC_OVERRIDE_ADDRESS, !info->tcpDisabled);
        EnableControls({IDC_SERVER_ADDRESS, IDC_SERVER_ADDRESS_LABEL}, overriding);

        // Writing the same text again would move the caret of a user who is typing.
        const OString& address = overriding ? info->serverAddress : serverName;
        if (GetControlText(IDC_SERVER_ADDRESS) != address) SetControlText(IDC_SERVER_ADDRESS, address);
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_OVERRIDE_ADDRESS && command.IsClick()) {
            info->addressOverride = IsControlChecked(command.id);
            // The stored address is always the one in force.
            if (!info->addressOverride) info->serverAddress = serverName;
        } else if (command.id == IDC_DISABLE_TCP && command.IsClick()) {
            info->tcpDisabled = IsControlChecked(command.id);
            QuerySiblings(kRefreshSiblings, TRUE);
        } else if (command.id == IDC_SERVER_ADDRESS && command.IsUserUpdate()) {
            info->serverAddress = GetControlText(command.id);
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    void OnApply() override {
        MonitorClient& monitor = driver->GetMonitor();
        monitor.SetTcpEnabled(!info->tcpDisabled);
        monitor.SetServerAddressOverride(info->addressOverride);
        monitor.SetServerAddress(info->serverAddress);
        UPage::OnApply();
    }

    u32 GetChecksum() override {
        Crc32Accumulator crc;
        crc.AddByte(info->tcpDisabled);
        crc.AddByte(info->addressOverride);
        if (info->addressOverride) crc.AddString(info->serverAddress);
        return crc.GetValue();
    }

    const char* GetHelpTopic() const override { return "/base/NetworkSetup_Advanced.html"; }

    NetworkSetupInfo* info = nullptr;
    OString serverName;
};

}  // namespace

void RunNetworkSetup(const UPage& parent) {
    Driver& driver = parent.GetDriver();
    NetworkSetupInfo info{.tcpDisabled = !driver.GetMonitor().IsTcpEnabled()};
    const SharedObjectLoan loan = driver.Lend(kNetworkSetup, info);
    const PageDefinition pages[] = {{"*:NETWORK_SETUP/CONNECTION", DialogProc<NetworkConnectionPage>},
                                    {"*:NETWORK_SETUP/ADVANCED", DialogProc<NetworkAdvancedPage>}};
    UserInterface::RunSheet(driver, parent.GetWindow(), parent.LoadString(IDS_NETWORK_SETUP_TITLE), pages);
}
