#include "core/ui/pages/monitor_facts.h"

#include "core/library/version_info.h"
#include "core/ui/framework/page.h"
#include "resources/report_words_ids.h"

MonitorFacts::MonitorFacts(const UPage& owner, const char* request) : page(owner) {
    ByteBuffer answer;
    result = page.GetDriver().GetMonitor().SendXpmlRequest(request, answer);
    const StringArray fields = SplitString(OString::FromBytes(answer), ";");
    hasVersions = IsConnected() && fields.GetSize() >= 2;
    if (hasVersions) {
        monitorVersion = fields[0];
        serverSystem = fields[1];
    }
}

bool MonitorFacts::IsConnectedByTcp() const { return result == MonitorClient::kSuccess; }

FactRow MonitorFacts::GetStatusRow() const {
    return {IDS_MONITOR_STATUS, page.LoadString(IsConnected() ? IDS_MONITOR_CONNECTED : IDS_MONITOR_NOT_CONNECTED)};
}

FactRow MonitorFacts::GetConnectionRow() const {
    const u32 otherwise = IsConnected() ? IDS_CONNECTION_SPOOLER : IDS_CONNECTION_NONE;
    return {IDS_MONITOR_CONNECTION, page.LoadString(IsConnectedByTcp() ? IDS_CONNECTION_TCP : otherwise)};
}

FactRow MonitorFacts::GetMonitorVersionRow() const { return {IDS_MONITOR_VERSION, monitorVersion}; }

FactRow MonitorFacts::GetServerSystemRow() const { return {IDS_SERVER_SYSTEM, serverSystem}; }

FactRow MonitorFacts::GetWinsockRow() const {
    const bool installed = IsComponentVersionAtLeast("Winsock", "0.0");
    return {IDS_WINSOCK_VERSION, installed ? GetComponentVersionText("Winsock") : page.LoadString(IDS_WINSOCK_MISSING)};
}
