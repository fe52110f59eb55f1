// How the stand-in monitor library reaches the object that answers for it. The library is freed after every call, so
// it keeps nothing itself.
#pragma once

#include <string_view>

#include "core/library/win32.h"

// Holds "<process id> <address of the MonitorLink>" in hexadecimal. Without it the library refuses to load.
constexpr char kMonitorLinkVariable[] = "TW_MONITOR_LINK";
// Names the file to which the status monitor, a process of its own, appends its command line: UTF-16, with a NUL.
constexpr wchar_t kStatusMonitorLogVariable[] = L"TW_STATUS_MONITOR_LOG";
// Holds the title of the status monitor's window. Without it the status monitor has none.
constexpr wchar_t kStatusWindowTitleVariable[] = L"TW_STATUS_WINDOW_TITLE";

class MonitorLink {
public:
    // `answer` is valid until the next call.
    virtual u32 OnRequest(const wchar_t* printerName, const char* request, std::string_view& answer) = 0;
    virtual bool OnHostName(const char* hostName, u32& address) = 0;
    virtual u32 OnQueryWindow(const wchar_t* commandLine) = 0;

protected:
    ~MonitorLink() = default;
};
