// The printer ports of this computer, with the settings that matter for a connection.
#pragma once

#include <variant>
#include <vector>

#include "core/library/ostring.h"

// Ports are listed in this order.
enum class PortKind : u32 {
    kSerial,
    kParallel,
    kUsb,
    kTarnwickTcpIp,
    kTarnwick,
    kStandardTcpIp,
    kHpStandardTcpIp,
    kOther = 10,
};

struct SerialSettings {
    enum class FlowControl { kHardware, kXonXoff, kNone };

    static SerialSettings FromDcb(const DCB& dcb);

    u32 baudRate;
    u32 dataBits;
    u32 parity;    // NOPARITY to SPACEPARITY.
    u32 stopBits;  // ONESTOPBIT to TWOSTOPBITS.
    FlowControl flowControl;
};

enum class ParallelMode { kPlain, kEcp, kEpp };

struct NetworkPortSettings {
    OString monitorName;  // The monitor under whose settings the port was found.
    OString address;
    u32 portNumber;
};

struct PortRecord {
    OString name;  // Without a trailing colon.
    OString monitorName;
    PortKind kind;
    std::variant<std::monostate, SerialSettings, ParallelMode, NetworkPortSettings> details;
};

PortKind ClassifyPort(const OString& name);

class PortList {
public:
    PortList() { Refresh(); }
    void Refresh();

    // Leaves out the serial and parallel ports whose details cannot be read.
    std::vector<PortRecord> FillRecords() const;
    // Empty when there is no serial port.
    OString GetFirstSerialMonitor() const;

private:
    std::vector<PortRecord> ports;  // Without details.
};
