// The tabs about every port and every printer of the computer.

#include "core/library/platform.h"
#include "core/library/spooler.h"
#include "core/library/version_info.h"
#include "core/settings/printer_info.h"
#include "core/ui/report/information_sections.h"
#include "core/ui/report/port_list.h"

namespace {

// Each in the order of the values that it names.
constexpr u32 kParityNames[] = {IDS_INFO_NONE, IDS_INFO_PARITY_ODD, IDS_INFO_PARITY_EVEN, IDS_INFO_PARITY_MARK,
                                IDS_INFO_PARITY_SPACE};
constexpr const char* kStopBitNames[] = {"1", "1.5", "2"};
constexpr u32 kFlowControlNames[] = {IDS_INFO_FLOW_HARDWARE, IDS_INFO_FLOW_XON_XOFF, IDS_INFO_NONE};
constexpr const char* kParallelModeNames[] = {"SPP", "ECP", "EPP"};

template <typename Name, size_t kCount, typename Value>
UText NameOf(const Name (&names)[kCount], Value value) {
    const auto index = static_cast<size_t>(value);
    return index < kCount ? UText(names[index]) : UText(IDS_INFO_UNKNOWN);
}

void AddSerialSettingsRows(ReportPage& report, const SerialSettings& serial) {
    report.AddNumberRow(IDS_INFO_BAUD_RATE, serial.baudRate);
    report.AddNumberRow(IDS_INFO_DATA_BITS, serial.dataBits);
    report.AddRow(IDS_INFO_PARITY, NameOf(kParityNames, serial.parity));
    report.AddRow(IDS_INFO_STOP_BITS, NameOf(kStopBitNames, serial.stopBits));
    report.AddRow(IDS_INFO_FLOW_CONTROL, NameOf(kFlowControlNames, serial.flowControl));
}

// The monitor of the serial ports is the one that serves the computer's other local ports too.
UText GetPortTypeName(const PortRecord& port, const OString& serialMonitor) {
    switch (port.kind) {
        case PortKind::kSerial: return IDS_INFO_PORT_SERIAL;
        case PortKind::kParallel: return IDS_INFO_PORT_PARALLEL;
        case PortKind::kUsb: return "USB";
        case PortKind::kOther:
            return !serialMonitor.IsEmpty() && port.monitorName == serialMonitor ? IDS_INFO_PORT_LOCAL
                                                                                 : IDS_INFO_UNKNOWN;
        default: return "TCP/IP";
    }
}

void AddPortRows(ReportPage& report, const PortRecord& port, const OString& serialMonitor) {
    const auto* network = std::get_if<NetworkPortSettings>(&port.details);
    report.AddSubheading(port.name);
    report.AddRow(IDS_TYPE, GetPortTypeName(port, serialMonitor));
    report.AddRow(IDS_INFO_MONITOR, network ? network->monitorName : port.monitorName);

    if (network) {
        report.AddRow(IDS_INFO_ADDRESS, network->address);
        report.AddNumberRow(IDS_INFO_PORT_NUMBER, network->portNumber);
    } else if (const auto* serial = std::get_if<SerialSettings>(&port.details)) {
        AddSerialSettingsRows(report, *serial);
    } else if (const auto* mode = std::get_if<ParallelMode>(&port.details)) {
        report.AddRow(IDS_INFO_PARALLEL_MODE, NameOf(kParallelModeNames, *mode));
    }
}

StringArray ListPrinters() {
    const DWORD flags = PRINTER_ENUM_LOCAL | (IsNtPlatform() ? PRINTER_ENUM_CONNECTIONS : 0);
    ByteBuffer buffer;
    DWORD count = 0;
    const auto list = [&](u8* data, DWORD size, DWORD* needed) {
        return Spooler::EnumPrintersW(flags, nullptr, 1, data, size, needed, &count);
    };
    if (!QueryBuffer(buffer, list)) return {};

    StringArray names;
    for (const PRINTER_INFO_1W& printer : std::span(reinterpret_cast<const PRINTER_INFO_1W*>(buffer.data()), count)) {
        names.Add(printer.pName);
    }
    return names;
}

void AddDriverVersionRows(ReportPage& report, const OPrinterInfo& printer) {
    if (printer.GetConfigFile().IsEmpty()) return report.AddRow(IDS_INFO_VERSION, IDS_INFO_NOT_SET);

    const OString path = printer.GetDriverDirectory() + '\\' + printer.GetConfigFile();
    report.AddRow(IDS_INFO_VERSION, GetComponentVersionText(path));
    VersionStrings strings;
    if (!ReadVersionStrings(path, strings)) return;
    report.AddRowIfSet(IDS_INFO_COMPANY, strings.companyName);
    report.AddRowIfSet(IDS_DESCRIPTION, strings.fileDescription);
    report.AddRowIfSet(IDS_INFO_COPYRIGHT, strings.legalCopyright);
}

void AddPrinterRows(ReportPage& report, const OPrinterInfo& printer) {
    const auto addOrNotSet = [&](u32 labelId, const OString& value) {
        report.AddRow(labelId, ValueOr(value, IDS_INFO_NOT_SET));
    };
    report.AddSubheading(printer.GetName());
    report.AddRow(IDS_INFO_PORT, printer.GetPortName());
    report.AddRow(IDS_INFO_DRIVER_NAME, printer.GetDriverName());
    AddDriverVersionRows(report, printer);
    report.AddRow(IDS_SERVER, printer.GetServerName());
    report.AddRow(IDS_SHARE_NAME, ValueOr(printer.GetShareName(), IDS_INFO_NOT_SHARED));
    report.AddRow(IDS_INFO_DRIVER_FILE, printer.GetDriverFile());
    addOrNotSet(IDS_INFO_CONFIG_FILE, printer.GetConfigFile());
    addOrNotSet(IDS_INFO_DATA_FILE, printer.GetDataFile());
    addOrNotSet(IDS_INFO_HELP_FILE, printer.GetHelpFile());
    report.AddRowIfSet(IDS_INFO_DEPENDENT_FILES, printer.GetDependentFiles().Join(", "));
    addOrNotSet(IDS_INFO_MONITOR, printer.GetMonitorName());
    addOrNotSet(IDS_INFO_PRINT_PROCESSOR, printer.GetPrintProcessor());
    addOrNotSet(IDS_INFO_DATA_TYPE, printer.GetDataType());
    report.AddRowIfSet(IDS_INFO_MANUFACTURER, printer.GetManufacturer());
    report.AddRowIfSet(IDS_PROVIDER, printer.GetProvider());
    report.AddRowIfSet(IDS_INFO_HARDWARE_ID, printer.GetHardwareId());
}

}  // namespace

void AddPortsSection(ReportPage& report) {
    const PortList ports;
    const OString serialMonitor = ports.GetFirstSerialMonitor();
    for (const PortRecord& port : ports.FillRecords()) AddPortRows(report, port, serialMonitor);
}

void AddPrintersSection(ReportPage& report) {
    for (const OString& name : ListPrinters()) {
        const OPrinterInfo printer(name);
        if (!printer.GetPortName().IsEmpty()) AddPrinterRows(report, printer);
    }
}
