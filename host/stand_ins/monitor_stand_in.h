// Plays the network and status monitor behind host/monitor's twnetmon.dll. While no such object lives, the monitor is
// absent. The driver asks the monitor only about remote printers and those with PRINTER_ATTRIBUTE_ENABLE_BIDI.
//
//   MonitorStandIn monitor;
//   monitor.version = "6.5";                           // An old one.
//   monitor.Script("action='update'", {.result = 0});  // Refuses pushes.
//   monitor.printer = [](const std::string& command) { return "OK\r"; };
//   EXPECT_EQ(monitor.CountRequests("action='restart'"), 1);
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/library/array.h"
#include "core/library/handles.h"
#include "host/monitor/monitor_link.h"

class XpmlElement;

// One at a time, used from one thread.
class MonitorStandIn final : NonCopyable, MonitorLink {
public:
    struct Reply {
        u32 result = 1;  // 0 is no answer.
        std::string answer;
    };
    // Gives nothing to leave the request to the usual handling.
    using Handler = std::function<std::optional<Reply>(const std::string& request)>;

    struct Request {
        OString printerName;
        std::string text;
    };
    // One request of a query.
    struct Command {
        std::string id;
        std::string name;
        std::string data;  // Without escapes.
        std::string response;
    };

    MonitorStandIn();
    ~MonitorStandIn();

    // Copies the library from this program's directory into another driver directory, until this object goes.
    [[nodiscard]] bool InstallIn(const OString& driverDirectory);

    // For the requests that contain `part`. The latest script that fits holds.
    void Script(const std::string& part, Reply reply);
    void Script(const std::string& part, Handler handler);
    void ClearScripts() { scripts.clear(); }

    // Old monitors get their queries as print jobs; see StandIns.
    void ReceiveJob(const std::string& data);

    // From now on the status monitor has a window of this title, until this object goes.
    void OfferStatusWindow(const OString& title);
    // Null while the status monitor is not running.
    HWND FindStatusWindow() const;

    int CountRequests(std::string_view part) const;
    // The command lines with which the status monitor was started. Waits some seconds for `expectedCount` of them.
    StringArray GetStatusMonitorCommands(int expectedCount = 0) const;

    // What it says about itself and the port.
    std::string version = "7.1.0";
    std::string operatingSystem = "Windows XP";
    bool configurationSharing = true;
    bool monitoringSupported = true;
    std::string portType = "TCP/IP";
    bool bidirectional = true;
    bool disconnected = false;
    // Of every host, in memory order; nothing when names are not found.
    std::optional<u32> hostAddress = 0x0A01A8C0;  // 192.168.1.10

    // Of every request. With 0 the monitor fails: it logs requests and does nothing.
    u32 result = 1;
    DWORD delayMilliseconds = 0;
    u32 queryWindowResult = 1;
    // The printer's answer to the bytes of a query's request. Without it the printer is silent.
    std::function<std::string(const std::string& command)> printer;
    // So many status polls find a query still pending.
    int pendingPolls = 0;
    // A query fails until it has been retried so many times.
    int failures = 0;

    std::vector<Request> requests;
    std::vector<Command> commands;  // Of the last query.
    StringArray queryWindowCommands;
    // The registry text of each area, by its first section line. It serves all printers.
    std::map<std::wstring, StringArray> masterCopy;

private:
    u32 OnRequest(const wchar_t* printerName, const char* request, std::string_view& answer) override;
    bool OnHostName(const char* hostName, u32& address) override;
    u32 OnQueryWindow(const wchar_t* commandLine) override;

    Reply Handle(const std::string& request);
    std::string AnswerBatch(std::string_view batch);
    std::string AnswerElement(const XpmlElement& element);
    std::string AnswerState(const std::string& name) const;
    std::string AnswerAboutQuery(const XpmlElement& element);
    std::string AnswerAboutCommand(const std::string& id, const std::string& question) const;
    void RunCommand(std::string id, std::string name, std::string data);
    void StoreSettings(const std::string& payload);
    std::string PackSettings() const;

    std::vector<std::pair<std::string, Handler>> scripts;
    std::string lastAnswer;
    OString statusMonitorLog;
    OString statusWindowTitle;
    StringArray installedCopies;
};
