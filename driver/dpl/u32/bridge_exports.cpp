// What the 16-bit driver of Windows 9x and its installer have this library do.

#include "core/printer/installation.h"
#include "core/printer/monitor_client.h"
#include "core/ui/bridge/bridge.h"

extern "C" {

void WINAPI X16_Install(const char* printerName) { X16InstallBody(printerName); }

void WINAPI X16_CreateShadow(const char* printerName) { MonitorClient(printerName).PullSettings(); }

void WINAPI X16_CommitShadow(const char* printerName) { MonitorClient(printerName).PushSettings(); }

// Has the form of a rundll32 entry point, with the channel's id as its command line.
void WINAPI X16_DocumentProperties(HWND, HINSTANCE, const char* channelId, int) { ServeBridgeChannel(channelId); }

}  // extern "C"
