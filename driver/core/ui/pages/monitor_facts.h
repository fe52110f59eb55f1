// What the network setup sheet and the driver information report tell of the connection to the monitor.
#pragma once

#include "core/library/ostring.h"

class UPage;

// A "label: value" line.
struct FactRow {
    u32 labelId;
    OString value;
};

class MonitorFacts {
public:
    // `request` asks for the monitor's version and its operating system, in the caller's own spelling.
    MonitorFacts(const UPage& owner, const char* request);

    bool IsConnected() const { return result != 0; }
    bool IsConnectedByTcp() const;
    // Whether the answer held both texts; otherwise they are empty.
    bool HasVersions() const { return hasVersions; }

    FactRow GetStatusRow() const;
    FactRow GetConnectionRow() const;
    FactRow GetMonitorVersionRow() const;
    FactRow GetServerSystemRow() const;
    FactRow GetWinsockRow() const;

private:
    const UPage& page;
    u32 result = 0;
    bool hasVersions = false;
    OString monitorVersion;
    OString serverSystem;
};
