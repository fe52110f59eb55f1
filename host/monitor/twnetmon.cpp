// The exports of the network and status monitor, passed on to the MonitorStandIn of the calling process.
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/library/handles.h"
#include "host/monitor/monitor_link.h"
#include "host/monitor/status_window.h"

#define MONITOR_EXPORT extern "C" __declspec(dllexport)

namespace {

// Followed by the bytes.
struct Response {
    i32 size;
};

// Null in a process that has only inherited the variable.
MonitorLink* FindLink() {
    // Room for 8 digits, a space, 16 digits and the NUL, which is 26 characters.
    char text[40] = "";
    GetEnvironmentVariableA(kMonitorLinkVariable, text, sizeof text);
    char* address = nullptr;
    // strtoul leaves `address` at the space behind the process id, and _strtoui64 skips it. With
    // "1A4 7FF0", process 0x1A4 gets the pointer 0x7FF0 and any other gets null.
    if (std::strtoul(text, &address, 16) != GetCurrentProcessId()) return nullptr;
    return reinterpret_cast<MonitorLink*>(static_cast<uintptr_t>(_strtoui64(address, nullptr, 16)));
}

Response* MakeResponse(std::string_view answer) {
    // Size and bytes share one block, so that HTTPResponse_Free releases both at once. An answer
    // of 5 bytes takes 9, and `size` says 5.
    auto* response = static_cast<Response*>(HeapAlloc(GetProcessHeap(), 0, sizeof(Response) + answer.size()));
    if (!response) return nullptr;
    response->size = static_cast<i32>(answer.size());
    std::memcpy(response + 1, answer.data(), answer.size());
    return response;
}

void LogCommandLine(const wchar_t* commandLine) {
    wchar_t path[MAX_PATH] = L"";
    GetEnvironmentVariableW(kStatusMonitorLogVariable, path, MAX_PATH);
    // OPEN_EXISTING creates nothing, so there is a log only if its file was made beforehand.
    // FILE_APPEND_DATA alone puts each write at the end, even when several processes write.
    const UniqueHandle log(CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr));
    // The NUL is counted, as it separates one command line from the next: "open" takes 10 bytes.
    const auto size = static_cast<DWORD>((std::wcslen(commandLine) + 1) * sizeof(wchar_t));
    DWORD written = 0;
    if (log) WriteFile(log.Get(), commandLine, size, &written, nullptr);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    // Without a buffer the call gives the length needed, including the NUL, so 0 means that the
    // variable is not set. FALSE then makes the loading fail.
    return reason != DLL_PROCESS_ATTACH || GetEnvironmentVariableA(kMonitorLinkVariable, nullptr, 0) != 0;
}

MONITOR_EXPORT BOOLEAN WINAPI HostNameToIP(const char* hostName, u32* address) {
    MonitorLink* link = FindLink();
    return link && link->OnHostName(hostName, *address);
}

MONITOR_EXPORT u32 WINAPI SendXPMLRequest(const wchar_t* printerName, const char* request, Response** response) {
    MonitorLink* link = FindLink();
    std::string_view answer;
    const u32 result = link ? link->OnRequest(printerName, request, answer) : 0;
    // Copied at once, since the answer is valid only until the next call. An empty one leaves
    // `*response` as the caller set it.
    if (response && !answer.empty()) *response = MakeResponse(answer);
    return result;
}

MONITOR_EXPORT i32 WINAPI HTTPResponse_Size(const Response* response) { return response->size; }

MONITOR_EXPORT void WINAPI HTTPResponse_Data(const Response* response, void* buffer) {
    // The caller provides the buffer, with room for as many bytes as HTTPResponse_Size gives.
    std::memcpy(buffer, response + 1, response->size);
}

MONITOR_EXPORT void WINAPI HTTPResponse_Free(Response* response) { HeapFree(GetProcessHeap(), 0, response); }

MONITOR_EXPORT u32 WINAPI Query(HWND, const wchar_t* commandLine) {
    MonitorLink* link = FindLink();
    return link ? link->OnQueryWindow(commandLine) : 0;
}

// What rundll32 calls for "StatusMonitor".
MONITOR_EXPORT void WINAPI StatusMonitorW(HWND, HINSTANCE, const wchar_t* commandLine, int show) {
    LogCommandLine(commandLine);
    RunStatusWindowCommand(commandLine, show != SW_HIDE);
}
