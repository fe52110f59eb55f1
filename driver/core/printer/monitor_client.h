// This library's side of the network and status monitor, and the settings that govern it.
#pragma once

#include "core/library/memory.h"
#include "core/library/ostring.h"

class PrinterSettingsKey;

// The kinds of port that the monitor reports and that can answer.
namespace PortType {
constexpr char kSerial[] = "COM";
constexpr char kParallel[] = "LPT";
constexpr char kUsb[] = "USB";
constexpr char kTcpIp[] = "TCP/IP";
}  // namespace PortType

// The monitor library, which lies beside this one.
OString GetMonitorLibraryPath();

// The monitor library is loaded for each request and freed after it. When it is missing, requests fail quietly.
class MonitorClient {
public:
    // The result of a request that the monitor carried out. 0 is failure.
    static constexpr u32 kSuccess = 1;

    MonitorClient() = default;
    explicit MonitorClient(const OString& printer) : printerName(printer) {}
    void SetPrinterName(const OString& printer) { printerName = printer; }

    // The dotted IPv4 address of a host; empty when it cannot be found.
    static OString HostNameToIp(const OString& hostName);

    // Both give the monitor's result. Without an answer `response` is left alone.
    u32 SendXpmlRequest(const char* request);
    u32 SendXpmlRequest(const char* request, ByteBuffer& response);
    // Of the last request that reached the monitor.
    u32 GetLastResult() const { return lastResult; }
    DWORD GetLastRequestError() const { return lastError; }
    // Makes the monitor read the network settings again. Does nothing for a remote printer.
    void RequestRestart();
    // Has a monitor older than 7.0.2 show the progress of a query job. True when the query was carried out.
    bool RunQueryWindow(HWND owner, const OString& jobName, u32 jobId) const;

    // The state is asked once, and again after Invalidate or when the port or its bidirectional support changes.
    bool QueryState();
    bool RefreshState();
    void Invalidate() { stateValid = false; }
    OString GetMonitorVersion();
    bool IsMonitoringSupported();
    bool IsBidirectional();
    bool IsDisconnected();
    OString GetPortType();
    bool IsMonitorAvailable();
    // A local printer without bidirectional support, about which the monitor is never asked.
    bool HasNoMonitorConnection() const;

    // The level that a user needs to change settings.
    int GetEffectiveAccessLevel();
    int GetLocalAccessLevel() const;
    void SetLocalAccessLevel(int level);
    int GetNetworkAccessLevel() const;
    void SetNetworkAccessLevel(int level);

    // Setting one of these three restarts the monitor of a local printer.
    bool IsNetworkCommunicationEnabled() const;
    void SetNetworkCommunicationEnabled(bool enabled);
    bool IsTcpEnabled() const;
    void SetTcpEnabled(bool enabled);
    u32 GetTcpPort() const;
    void SetTcpPort(u32 port);

    u32 GetConnectionTimeout() const;  // In milliseconds.
    void SetConnectionTimeout(u32 milliseconds);
    u32 GetConnectionRetries() const;
    void SetConnectionRetries(u32 retries);
    bool IsServerAddressOverride() const;
    void SetServerAddressOverride(bool overridden);
    OString GetServerAddress() const;
    void SetServerAddress(const OString& address);

    bool IsConfigurationSharingEnabled();
    void SetConfigurationSharing(bool on);
    // While the mark is set, no settings are exchanged.
    bool IsShadowBlocked() const;
    void SetShadowBlocked(bool blocked);

    // Keep this computer's shadow copy of the settings in step with the monitor's master copy. Both answer false
    // when the monitor's state cannot be read, and a push also when the monitor refused it.
    bool PullSettings();
    bool PushSettings();

private:
    struct State {
        bool configurationSharing = false;
        bool monitoringSupported = false;
        OString portType;
        bool portBidirectional = false;
        bool portDisconnected = false;
    };
    enum class Exchange { kSkip, kFail, kRun };

    const State& GetState();
    Exchange PrepareExchange(const PrinterSettingsKey& key);
    u32 RecordResult(u32 result);

    OString printerName;
    OString monitorVersion;
    State state;
    bool stateValid = false;
    // What the state was asked under.
    OString portName;
    bool noMonitorConnection = false;
    u32 lastResult = 0;
    DWORD lastError = ERROR_SUCCESS;
};
