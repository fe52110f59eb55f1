#include "core/library/numbers.h"
#include "core/library/platform.h"
#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"
#include "core/settings/setting_keys.h"
#include "core/settings/tagged_block.h"
#include "resources/driver_ids.h"

namespace {

constexpr char kNetworkTag[] = "network";

DWORD FindPortFault(MonitorClient& monitor, const PrinterModel& model) {
    if (monitor.HasNoMonitorConnection()) return kErrorNoMonitorConnection;
    if (monitor.IsDisconnected()) return kErrorPortDisconnected;

    const OString type = monitor.GetPortType();
    const bool parallel = type == PortType::kParallel;
    const bool usb = type == PortType::kUsb;
    if ((parallel && !model.IsParallelBidirectional()) || (usb && !model.IsUsbBidirectional())) {
        return kErrorPortTypeNotSupported;
    }
    if (monitor.IsBidirectional()) return ERROR_SUCCESS;
    const bool couldAnswer = parallel || usb || type == PortType::kSerial || type == PortType::kTcpIp;
    return couldAnswer ? kErrorPortNotBidirectional : kErrorPortTypeNotSupported;
}

// A service, such as the spooler, can open a dialog where nobody sees it, and would wait for the answer for ever.
bool IsUnattended() {
    USEROBJECTFLAGS station{};
    return GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station, nullptr) &&
           !(station.dwFlags & WSF_VISIBLE);
}

struct PortMessage {
    OString text;
    bool offersRetry;
};

PortMessage DescribePortFault(Driver& driver, DWORD fault) {
    const OPrinterInfo printer(driver.GetPrinterName());
    const auto withPortName = [&](u32 textId) {
        OString text;
        FormatString(text, driver.LoadUiString(textId).GetWide(), printer.GetPortName().GetWide());
        return text;
    };
    switch (fault) {
        case kErrorPortDisconnected: return {withPortName(IDS_PORT_DISCONNECTED), true};
        case kErrorPortTypeNotSupported: return {withPortName(IDS_PORT_TYPE_NOT_SUPPORTED), false};
        case kErrorNoMonitorConnection:
            if (driver.GetModel().GetSettingsKey().IsRemote())
                return {driver.LoadUiString(IDS_NO_MONITOR_REMOTE), true};
            return {driver.LoadUiString(IsNtPlatform() ? IDS_NO_MONITOR_NT : IDS_NO_MONITOR_9X), false};
        default: {
            OString text = withPortName(IDS_PORT_NOT_BIDIRECTIONAL);
            if (driver.GetMonitor().GetPortType() == PortType::kParallel) {
                text += "  " + driver.LoadUiString(IDS_PORT_PARALLEL_HINT);
            }
            return {text, true};
        }
    }
}

}  // namespace

void Driver::CheckNetworkConnection() {
    if (!monitor.IsNetworkCommunicationEnabled()) return;
    monitor.QueryState();
    const OPrinterInfo printer(printerName);
    if (!printer.IsRemote() && printer.GetShareName().IsEmpty()) return;
    if (IsUnattended()) return;

    const PageId dialog = printer.IsRemote() ? PageId::kNetworkErrorClient : PageId::kNetworkErrorServer;
    while (monitor.GetLastResult() != MonitorClient::kSuccess) {
        const std::optional<int> choice = UserInterface::RunDialog(*this, nullptr, UserInterface::GetPage(dialog));
        // With nobody to ask, retrying would never end.
        if (!choice) return;
        if (choice == kNetworkErrorGiveUp) {
            monitor.SetNetworkCommunicationEnabled(false);
            return;
        }
        monitor.QueryState();
    }
}

bool Driver::CheckPortStatus() {
    monitor.Invalidate();
    const DWORD fault = FindPortFault(monitor, *model);
    SetLastError(fault);
    return fault == ERROR_SUCCESS;
}

bool Driver::VerifyPortStatus(HWND owner, const OString& extraText) {
    while (!CheckPortStatus()) {
        auto [text, offersRetry] = DescribePortFault(*this, GetLastError());
        if (!extraText.IsEmpty()) text += "\r\n\r\n" + extraText;
        const UINT style = MB_ICONEXCLAMATION | (offersRetry ? MB_RETRYCANCEL : MB_OK);
        if (MessageBoxW(owner, text.GetWide(), printerName.GetWide(), style) != IDRETRY) return false;
    }
    return true;
}

bool Driver::ExportNetworkSettings(OutputStream& out) {
    const StringArray lines = model->GetSettingsKey().WithoutShadow().ExportPortableText(kNetworkNode, kNetworkNode);
    // An empty node still gives its section line and the empty line behind it.
    constexpr int kEmptyNodeLines = 2;
    if (lines.GetSize() <= kEmptyNodeLines) return false;
    TaggedBlockWriter(out, kNetworkTag).WriteLines(lines);
    return true;
}

bool Driver::ImportNetworkSettings(OFile& file) {
    const Array<TaggedBlock> blocks = ReadTaggedBlocks(file, kNetworkTag);
    if (blocks.IsEmpty()) return false;

    const PrinterSettingsKey key = model->GetSettingsKey().WithoutShadow();
    const u32 portBefore = monitor.GetTcpPort();
    for (const TaggedBlock& block : blocks) {
        key.Delete(kNetworkNode, true);
        key.ImportPortableText(block.lines, kNetworkNode, {ImportRoot{kNetworkNode}});
    }
    if (monitor.GetTcpPort() != portBefore) monitor.RequestRestart();
    return true;
}

void Driver::RunStatusMonitor(const OString& verb, bool show) {
    const OString arguments =
        QuoteArgument(GetMonitorLibraryPath()) + ",StatusMonitor " + verb + ' ' + QuoteArgument(printerName);
    RunCommandLine(GetSystemFilePath("rundll32.exe"), arguments, {.show = show ? SW_SHOWNORMAL : SW_HIDE});
}
