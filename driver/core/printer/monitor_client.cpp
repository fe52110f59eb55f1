// The calls into the monitor library, and the state that it reports.
#include "core/printer/monitor_client.h"

#include "core/library/platform.h"
#include "core/library/version_info.h"
#include "core/settings/printer_settings_key.h"

namespace {

using HostNameToIpFunction = BOOLEAN WINAPI(const char* hostName, u32* address);
using SendRequestFunction = u32 WINAPI(const wchar_t* printerName, const char* request, void** response);
using ResponseSizeFunction = i32 WINAPI(void* response);
using ResponseDataFunction = void WINAPI(void* response, void* buffer);
using ResponseFreeFunction = void WINAPI(void* response);
using QueryFunction = u32 WINAPI(HWND owner, const wchar_t* commandLine);

// Holds the library for the length of one call. The functions from Get may be used only while the
// object lives, so each caller keeps it as a local variable next to them.
class MonitorLibrary {
public:
    template <typename Function>
    Function* Get(const char* name) const {
        return GetFunction<Function>(module.Get(), name);
    }

private:
    UniqueModule module{LoadLibraryW(GetMonitorLibraryPath().GetWide())};
};

constexpr char kStateRequest[] =
    "<state name='Monitor Version' action='get' />;"
    "<state name='Configuration Sharing' action='get' />;"
    "<state name='Monitoring Supported' action='get' />;"
    "<port action='get' name='type' />;"
    "<port action='get' name='bidirectional' />;"
    "<port action='get' name='disconnected' />";
// In the order of the actions in kStateRequest, since the answer is split at its semicolons and
// read by position. A new action needs its field at the same place here.
enum StateField { kVersion, kSharing, kMonitoring, kPortType, kBidirectional, kDisconnected, kStateFieldCount };

// A local printer with bidirectional support switched off has no monitor to ask. A remote one
// always counts as connected.
bool LacksMonitorConnection(const PrinterSettingsKey& key) { return !key.IsRemote() && !key.IsBidiEnabled(); }

}  // namespace

OString GetMonitorLibraryPath() { return GetModuleDirectory() + "\\twnetmon.dll"; }

OString MonitorClient::HostNameToIp(const OString& hostName) {
    // The monitor library cannot be loaded without Winsock.
    if (!IsComponentVersionAtLeast("Winsock", "0.0")) return {};
    const MonitorLibrary library;
    const auto resolve = library.Get<HostNameToIpFunction>("HostNameToIP");
    u32 address = 0;
    if (!resolve || !resolve(hostName.GetNarrow(), &address)) return {};

    StringArray numbers;
    // The bytes are joined as they lie in memory, which gives the usual dotted notation for an
    // address in network order.
    for (const u8 number : AsBytes(address)) numbers.Add(OString::FromInt(number));
    return numbers.Join(".");
}

u32 MonitorClient::SendXpmlRequest(const char* request) {
    const MonitorLibrary library;
    const auto send = library.Get<SendRequestFunction>("SendXPMLRequest");
    return send ? RecordResult(send(printerName.GetWide(), request, nullptr)) : 0;
}

u32 MonitorClient::SendXpmlRequest(const char* request, ByteBuffer& response) {
    const MonitorLibrary library;
    const auto send = library.Get<SendRequestFunction>("SendXPMLRequest");
    const auto getSize = library.Get<ResponseSizeFunction>("HTTPResponse_Size");
    const auto getData = library.Get<ResponseDataFunction>("HTTPResponse_Data");
    const auto release = library.Get<ResponseFreeFunction>("HTTPResponse_Free");
    // All four functions are needed before anything is sent, so that no answer arrives that could
    // not be read or released.
    if (!send || !getSize || !getData || !release) return 0;

    void* answer = nullptr;
    const u32 result = RecordResult(send(printerName.GetWide(), request, &answer));
    if (!answer) return result;
    // Declared after the library and therefore run before it is unloaded, on each of the returns
    // below.
    const ScopeExit freeAnswer([&] { release(answer); });
    // The size is asked for only after a success. With an empty answer, the caller's buffer stays
    // unchanged and the result is still passed on.
    const i32 size = result ? getSize(answer) : 0;
    if (size <= 0) return result;
    if (!response.SetSize(size)) return 0;
    getData(answer, response.data());
    return result;
}

u32 MonitorClient::RecordResult(u32 result) {
    // Read right after the request, before unloading the library or any other call can change the
    // thread's last error.
    lastError = GetLastError();
    return lastResult = result;
}

void MonitorClient::RequestRestart() {
    if (!PrinterSettingsKey(printerName).IsRemote()) SendXpmlRequest("<network action='restart'/>");
}

bool MonitorClient::RunQueryWindow(HWND owner, const OString& jobName, u32 jobId) const {
    OString commandLine = "open " + QuoteArgument(printerName) + " -jn " + QuoteArgument(jobName);
    // The job's number is added only on the NT platforms; elsewhere the query gets the name alone.
    if (IsNtPlatform()) commandLine += " -ji " + OString::FromUnsigned(jobId);

    const MonitorLibrary library;
    const auto query = library.Get<QueryFunction>("Query");
    return query && query(owner, commandLine.GetWide()) == kSuccess;
}

bool MonitorClient::QueryState() {
    const PrinterSettingsKey key(printerName);
    // Cleared first, so that a failed query leaves the default values and not those of an earlier
    // port. The port name and the connection flag are noted here for RefreshState to compare.
    state = {};
    portName = key.GetPortName();
    noMonitorConnection = LacksMonitorConnection(key);
    // Having no monitor is a valid state, not a failure: no request is sent, and the cleared
    // values stand.
    if (noMonitorConnection) return true;

    ByteBuffer answer;
    if (!SendXpmlRequest(kStateRequest, answer)) return false;
    const StringArray fields = SplitString(OString::FromBytes(answer), ";");
    if (fields.GetSize() < kStateFieldCount) return false;

    monitorVersion = fields[kVersion];
    // The first two flags need exactly 1, while the port flags take any number but 0: a 2 would
    // set `portDisconnected` but not `configurationSharing`.
    state = {.configurationSharing = fields[kSharing].ToInt() == 1,
             .monitoringSupported = fields[kMonitoring].ToInt() == 1,
             .portType = fields[kPortType],
             .portBidirectional = fields[kBidirectional].ToInt() != 0,
             .portDisconnected = fields[kDisconnected].ToInt() != 0};
    stateValid = true;
    return true;
}

bool MonitorClient::RefreshState() {
    const PrinterSettingsKey key(printerName);
    // The state is kept until the port name or the connection setting changes. After a query
    // without an answer, later calls return true here with the cleared values, until such a change
    // or a direct call of QueryState.
    if (stateValid && noMonitorConnection == LacksMonitorConnection(key) && portName == key.GetPortName()) return true;
    // Set first, so that a monitor that does not answer is not waited for at every question.
    stateValid = true;
    return QueryState();
}

// The reference leads to the member itself, so its contents can change at the next refresh. A
// failed refresh is not reported; the values are then the defaults.
const MonitorClient::State& MonitorClient::GetState() {
    RefreshState();
    return state;
}

OString MonitorClient::GetMonitorVersion() {
    RefreshState();
    return monitorVersion;
}

bool MonitorClient::IsMonitoringSupported() { return GetState().monitoringSupported; }

bool MonitorClient::IsBidirectional() { return GetState().portBidirectional; }

bool MonitorClient::IsDisconnected() { return GetState().portDisconnected; }

OString MonitorClient::GetPortType() { return GetState().portType; }

// For a remote printer this may send a request, since it depends on whether the configuration is
// shared. For a local one the stored setting decides alone.
bool MonitorClient::IsMonitorAvailable() {
    const PrinterSettingsKey key(printerName);
    return key.IsRemote() ? GetState().configurationSharing : key.IsBidiEnabled();
}

// Reads the settings afresh, where the flag kept by QueryState may be out of date.
bool MonitorClient::HasNoMonitorConnection() const { return LacksMonitorConnection(PrinterSettingsKey(printerName)); }
