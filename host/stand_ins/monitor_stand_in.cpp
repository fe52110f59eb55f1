#include "host/stand_ins/monitor_stand_in.h"

#include <cstdio>

#include "core/library/base64.h"
#include "core/library/compression.h"
#include "core/library/file.h"
#include "host/stand_ins/xpml_element.h"

namespace {

constexpr char kLibraryFile[] = "\\twnetmon.dll";
constexpr char kStatusPending[] = "1";
constexpr char kStatusDone[] = "2";
constexpr char kStatusFailed[] = "4";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

OString GetProgramDirectory() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return OString(path).GetPathDirectory().TrimRight("\\");
}

StringArray ReadTerminatedTexts(const OString& path) {
    ByteBuffer bytes;
    StringArray texts;
    if (OFile::ReadAll(path, bytes)) {
        texts.UnpackWide({reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)},
                         StringListForm::kMultiString);
    }
    return texts;
}

// Waits for its process, which holds the library's file open.
void CloseStatusWindow(HWND window) {
    constexpr DWORD kPatienceMilliseconds = 10000;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.Get(), kPatienceMilliseconds);
}

}  // namespace

MonitorStandIn::MonitorStandIn() : statusMonitorLog(OFile::MakeTempFileName("mon")) {
    char link[40];
    std::snprintf(link, sizeof link, "%lx %p", GetCurrentProcessId(),
                  static_cast<void*>(static_cast<MonitorLink*>(this)));
    SetEnvironmentVariableA(kMonitorLinkVariable, link);
    SetEnvironmentVariableW(kStatusMonitorLogVariable, statusMonitorLog.GetWide());
}

MonitorStandIn::~MonitorStandIn() {
    if (const HWND window = FindStatusWindow()) CloseStatusWindow(window);
    SetEnvironmentVariableW(kStatusWindowTitleVariable, nullptr);
    SetEnvironmentVariableA(kMonitorLinkVariable, nullptr);
    SetEnvironmentVariableW(kStatusMonitorLogVariable, nullptr);
    OFile::Delete(statusMonitorLog);
    for (const OString& copy : installedCopies) OFile::Delete(copy);
}

bool MonitorStandIn::InstallIn(const OString& driverDirectory) {
    if (driverDirectory.EqualsNoCase(GetProgramDirectory())) return true;
    const OString copy = driverDirectory + kLibraryFile;
    if (!CopyFileW((GetProgramDirectory() + kLibraryFile).GetWide(), copy.GetWide(), FALSE)) return false;
    installedCopies.Add(copy);
    return true;
}

void MonitorStandIn::Script(const std::string& part, Reply reply) {
    Script(part, [reply](const std::string&) { return reply; });
}

void MonitorStandIn::Script(const std::string& part, Handler handler) {
    scripts.emplace(scripts.begin(), part, std::move(handler));
}

void MonitorStandIn::ReceiveJob(const std::string& data) {
    std::string_view text = data;
    std::optional<XpmlElement> document = XpmlElement::Take(text);
    if (!document || document->name != "xpml") return;
    commands.clear();
    while (const auto element = XpmlElement::Take(document->content)) {
        const std::string name = element->GetAttribute("name");
        if (element->name == "query") RunCommand(name, name, std::string(element->content));
    }
}

void MonitorStandIn::OfferStatusWindow(const OString& title) {
    statusWindowTitle = title;
    SetEnvironmentVariableW(kStatusWindowTitleVariable, title.GetWide());
}

HWND MonitorStandIn::FindStatusWindow() const {
    return statusWindowTitle.IsEmpty() ? nullptr : FindWindowW(nullptr, statusWindowTitle.GetWide());
}

int MonitorStandIn::CountRequests(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const Request& request) { return Contains(request.text, part); }));
}

StringArray MonitorStandIn::GetStatusMonitorCommands(int expectedCount) const {
    constexpr DWORD kPauseMilliseconds = 50;
    constexpr int kMaxPauses = 400;
    for (int pauses = 0;; ++pauses) {
        StringArray lines = ReadTerminatedTexts(statusMonitorLog);
        if (lines.GetSize() >= expectedCount || pauses == kMaxPauses) return lines;
        Sleep(kPauseMilliseconds);
    }
}

u32 MonitorStandIn::OnRequest(const wchar_t* printerName, const char* request, std::string_view& answer) {
    requests.push_back({printerName, request});
    if (delayMilliseconds) Sleep(delayMilliseconds);
    Reply reply = Handle(request);
    answer = lastAnswer = std::move(reply.answer);
    return reply.result;
}

bool MonitorStandIn::OnHostName(const char*, u32& address) {
    address = hostAddress.value_or(0);
    return hostAddress.has_value();
}

u32 MonitorStandIn::OnQueryWindow(const wchar_t* commandLine) {
    queryWindowCommands.Add(commandLine);
    return queryWindowResult;
}

MonitorStandIn::Reply MonitorStandIn::Handle(const std::string& request) {
    for (const auto& [part, handler] : scripts) {
        if (!Contains(request, part)) continue;
        if (const std::optional<Reply> reply = handler(request)) return *reply;
    }
    if (!result) return {.result = 0};

    std::string answer = AnswerBatch(request);
    if (pendingPolls > 0 && Contains(request, "get='status'")) --pendingPolls;
    return {result, std::move(answer)};
}

// Each element is replaced by its answer; the text between them comes back as it is.
std::string MonitorStandIn::AnswerBatch(std::string_view batch) {
    std::string answer;
    while (const auto element = XpmlElement::Take(batch)) {
        answer += UnescapeXpml(element->textBefore);
        answer += AnswerElement(*element);
    }
    return answer + UnescapeXpml(batch);
}

std::string MonitorStandIn::AnswerElement(const XpmlElement& element) {
    if (element.name == "state" || element.name == "port") return AnswerState(element.GetAttribute("name"));
    if (element.name == "query") return AnswerAboutQuery(element);
    if (element.name == "request") return AnswerAboutCommand(element.GetAttribute("id"), element.GetAttribute("get"));
    if (element.name == "xpml") return AnswerBatch(element.content);
    if (element.name == "encode") return PackSettings();
    if (element.name == "settings") {
        std::string_view content = element.content;
        if (const auto payload = XpmlElement::Take(content)) StoreSettings(std::string(payload->content));
    }
    return {};
}

std::string MonitorStandIn::AnswerState(const std::string& name) const {
    const std::map<std::string, std::string> state = {
        {"Monitor Version", version},
        {"OS", operatingSystem},
        {"Configuration Sharing", std::to_string(configurationSharing)},
        {"Monitoring Supported", std::to_string(monitoringSupported)},
        {"type", portType},
        {"bidirectional", std::to_string(bidirectional)},
        {"disconnected", std::to_string(disconnected)},
    };
    return state.contains(name) ? state.at(name) : "";
}

std::string MonitorStandIn::AnswerAboutQuery(const XpmlElement& element) {
    const std::string action = element.GetAttribute("action");
    if (action == "get") return AnswerAboutCommand(element.GetAttribute("name"), element.GetAttribute("value"));
    if (action == "retry" && failures > 0) --failures;

    std::string answer;
    if (element.GetAttribute("get") == "requests") {
        for (const Command& command : commands) answer += command.id + "\r\n";
    } else if (action.empty()) {
        commands.clear();
        std::string_view content = element.content;
        while (const auto request = XpmlElement::Take(content)) {
            RunCommand(request->GetAttribute("id"), request->GetAttribute("name"), UnescapeXpml(request->content));
        }
    }
    return answer;
}

std::string MonitorStandIn::AnswerAboutCommand(const std::string& id, const std::string& question) const {
    const auto command = std::ranges::find(commands, id, &Command::id);
    if (command == commands.end()) return {};
    if (question == "name") return command->name;
    if (question == "response") return command->response;
    if (pendingPolls > 0) return kStatusPending;
    return failures > 0 ? kStatusFailed : kStatusDone;
}

void MonitorStandIn::RunCommand(std::string id, std::string name, std::string data) {
    std::string response = printer ? printer(data) : "";
    commands.push_back({std::move(id), std::move(name), std::move(data), std::move(response)});
}

void MonitorStandIn::StoreSettings(const std::string& payload) {
    ByteBuffer packed;
    if (!DecodeBlobText(payload.c_str(), packed)) return;
    StringArray lines;
    lines.Unpack(packed, StringListForm::kLines, kCodePageUtf8);

    StringArray* area = nullptr;
    OString subSectionStart;
    for (const OString& line : lines) {
        if (line.StartsWith("[") && !(area && line.StartsWith(subSectionStart))) {
            area = &(masterCopy[line.GetWide()] = {});
            subSectionStart = line.Left(line.GetLength() - 1) + '\\';
        }
        if (area) area->Add(line);
    }
}

// A client's checksums cover its own registry path, so they are not compared: every area goes out.
std::string MonitorStandIn::PackSettings() const {
    StringArray lines;
    for (const auto& [section, text] : masterCopy) lines.Append(text);
    ByteBuffer packed;
    lines.Pack(packed, StringListForm::kLines, kCodePageUtf8);
    if (lines.IsEmpty() || !CompressBuffer(packed)) return {};
    return {packed.begin(), packed.end()};
}
