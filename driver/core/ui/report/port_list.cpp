#include "core/ui/report/port_list.h"

#include "core/library/spooler.h"
#include "core/library/version_info.h"
#include "core/settings/settings_key.h"

namespace {

struct NetworkMonitor {
    PortKind kind;
    const char* name;
};

constexpr NetworkMonitor kNetworkMonitors[] = {
    {PortKind::kTarnwickTcpIp, "Tarnwick TCP/IP Port"},
    {PortKind::kTarnwick, "Tarnwick Port"},
    {PortKind::kStandardTcpIp, "Standard TCP/IP Port"},
    {PortKind::kHpStandardTcpIp, "HP Standard TCP/IP Port"},
};

constexpr std::pair<PortKind, const char*> kNamePrefixes[] = {
    {PortKind::kUsb, "usb"}, {PortKind::kParallel, "lpt"}, {PortKind::kSerial, "com"}};

// Where Windows keeps its devices, two levels below the root, and the value in which each names its port.
struct DeviceTree {
    const char* root;
    const char* portNameValue;
};

constexpr DeviceTree kNtDeviceTrees[] = {
    {"LOCAL_MACHINE:SYSTEM/CurrentControlSet/Enum/ACPI", "Device Parameters/PortName"},
    {"LOCAL_MACHINE:SYSTEM/CurrentControlSet/Enum/Root", "Device Parameters/PortName"},
};

constexpr DeviceTree kWindows9xDeviceTrees[] = {
    {"LOCAL_MACHINE:Enum/Root", "PortName"},
    {"LOCAL_MACHINE:Enum/BIOS", "PORTNAME"},
    {"LOCAL_MACHINE:Enum/ACPI", "PORTNAME"},
};

OString GetPortNode(const NetworkMonitor& monitor, const OString& portName) {
    return "PRINT:Monitors/" + EscapeKeyName(monitor.name) + "/Ports/" + EscapeKeyName(portName);
}

StringArray ListSubNodeKeys(const OString& node) {
    StringArray keys;
    SettingsKey().EnumNodes(node, keys);
    for (OString& key : keys) key = JoinKey(node, EscapeKeyName(key));
    return keys;
}

std::optional<OString> FindDeviceDescription(std::span<const DeviceTree> trees, const OString& portName) {
    const SettingsKey store;
    for (const DeviceTree& tree : trees) {
        for (const OString& deviceClass : ListSubNodeKeys(tree.root)) {
            for (const OString& device : ListSubNodeKeys(deviceClass)) {
                if (store.GetString(JoinKey(device, tree.portNameValue)) == portName) {
                    return store.GetString(JoinKey(device, "DeviceDesc"));
                }
            }
        }
    }
    return std::nullopt;
}

bool ReadParallelMode(PortRecord& port) {
    const OSVERSIONINFOEXW windows = GetWindowsVersion().info;
    const bool nt = windows.dwPlatformId == VER_PLATFORM_WIN32_NT;
    port.details = ParallelMode::kPlain;
    if (nt && windows.dwMajorVersion < kWindows2000MajorVersion) return true;

    const auto description =
        nt ? FindDeviceDescription(kNtDeviceTrees, port.name) : FindDeviceDescription(kWindows9xDeviceTrees, port.name);
    if (!description) return false;
    if (description->Find("ECP") >= 0) {
        port.details = ParallelMode::kEcp;
    } else if (description->Find("EPP") >= 0) {
        port.details = ParallelMode::kEpp;
    }
    return true;
}

bool ReadSerialSettings(PortRecord& port) {
    COMMCONFIG configuration = {.dwSize = sizeof configuration};
    DWORD size = sizeof configuration;
    if (!GetDefaultCommConfigW(port.name.GetWide(), &configuration, &size)) return false;
    port.details = SerialSettings::FromDcb(configuration.dcb);
    return true;
}

bool ReadDetails(PortRecord& port) {
    constexpr int kMaxAddressLength = 31;
    if (port.kind == PortKind::kSerial) return ReadSerialSettings(port);
    if (port.kind == PortKind::kParallel) return ReadParallelMode(port);

    const NetworkMonitor* monitor = std::ranges::find(kNetworkMonitors, port.kind, &NetworkMonitor::kind);
    if (monitor != std::end(kNetworkMonitors)) {
        const SettingsKey node(GetPortNode(*monitor, port.name));
        port.details = NetworkPortSettings{monitor->name, node.GetString("IPAddress").Left(kMaxAddressLength),
                                           node.GetDword("PortNumber", 0)};
    }
    return true;
}

OString WithoutColon(const OString& name) { return name.EndsWith(":") ? name.Left(name.GetLength() - 1) : name; }

}  // namespace

SerialSettings SerialSettings::FromDcb(const DCB& dcb) {
    const FlowControl software = dcb.fOutX ? FlowControl::kXonXoff : FlowControl::kNone;
    return {dcb.BaudRate, dcb.ByteSize, dcb.Parity, dcb.StopBits,
            dcb.fOutxCtsFlow || dcb.fOutxDsrFlow ? FlowControl::kHardware : software};
}

PortKind ClassifyPort(const OString& name) {
    for (const NetworkMonitor& monitor : kNetworkMonitors) {
        if (SettingsKey().GetNodeInfo(GetPortNode(monitor, name), nullptr, nullptr)) return monitor.kind;
    }
    for (const auto& [kind, prefix] : kNamePrefixes) {
        if (name.StartsWithNoCase(prefix)) return kind;
    }
    return PortKind::kOther;
}

void PortList::Refresh() {
    ports.clear();
    ByteBuffer buffer;
    DWORD count = 0;
    const auto list = [&](u8* data, DWORD size, DWORD* needed) {
        return Spooler::EnumPortsW(nullptr, 2, data, size, needed, &count);
    };
    if (!QueryBuffer(buffer, list)) return;

    for (const PORT_INFO_2W& port : std::span(reinterpret_cast<const PORT_INFO_2W*>(buffer.data()), count)) {
        ports.push_back({port.pPortName, port.pMonitorName, ClassifyPort(WithoutColon(port.pPortName))});
    }
    // The colon takes part, so COM10 comes before COM1.
    std::ranges::stable_sort(ports, [](const PortRecord& a, const PortRecord& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.name.CompareNoCase(b.name) < 0;
    });
    for (PortRecord& port : ports) port.name = WithoutColon(port.name);
}

std::vector<PortRecord> PortList::FillRecords() const {
    std::vector<PortRecord> records;
    for (PortRecord port : ports) {
        if (ReadDetails(port)) records.push_back(std::move(port));
    }
    return records;
}

OString PortList::GetFirstSerialMonitor() const {
    const auto serial = std::ranges::find(ports, PortKind::kSerial, &PortRecord::kind);
    return serial == ports.end() ? OString() : serial->monitorName;
}
