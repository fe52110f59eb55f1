// Spooler calls that answer in a buffer of unknown size, and their stand-ins for Windows 9x.
#pragma once

#include "core/library/handles.h"
#include "core/library/memory.h"
#include "core/library/ostring.h"

// Both give no handle for the empty name, which would open the print server. The first asks for no particular access.
UniquePrinter OpenPrinterNamed(const OString& printerName, PRINTER_DEFAULTSW* defaults = nullptr);
UniquePrinter OpenWithAllAccess(const OString& printerName);

// The two-call size query. `call(u8* buffer, DWORD size, DWORD* needed)` answers whether it succeeded. The answer can
// grow between the calls, so a few rounds are made. On failure the buffer is empty.
template <typename Call>
[[nodiscard]] bool QueryBuffer(ByteBuffer& buffer, Call call) {
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        DWORD needed = 0;
        if (call(buffer.data(), buffer.size(), &needed)) return true;
        if (needed <= buffer.size() || !buffer.SetSize(needed)) break;
    }
    buffer.Clear();
    return false;
}

// The four wide calls that Windows 9x lacks. These go to the system on the NT family and to the stand-ins below
// elsewhere, by the real Windows version.
namespace Spooler {
BOOL GetPrinterW(HANDLE printer, DWORD level, u8* buffer, DWORD size, DWORD* needed);
BOOL GetPrinterDriverW(HANDLE printer, const wchar_t* environment, DWORD level, u8* buffer, DWORD size, DWORD* needed);
BOOL EnumPrintersW(DWORD flags, const wchar_t* name, DWORD level, u8* buffer, DWORD size, DWORD* needed,
                   DWORD* returned);
BOOL EnumPortsW(const wchar_t* server, DWORD level, u8* buffer, DWORD size, DWORD* needed, DWORD* returned);
}  // namespace Spooler

// Each calls the ANSI function and lays the wide records out as the NT spooler does.
BOOL ShimGetPrinterW(HANDLE printer, DWORD level, u8* buffer, DWORD size, DWORD* needed);
BOOL ShimGetPrinterDriverW(HANDLE printer, const wchar_t* environment, DWORD level, u8* buffer, DWORD size,
                           DWORD* needed);
BOOL ShimEnumPrintersW(DWORD flags, const wchar_t* name, DWORD level, u8* buffer, DWORD size, DWORD* needed,
                       DWORD* returned);
BOOL ShimEnumPortsW(const wchar_t* server, DWORD level, u8* buffer, DWORD size, DWORD* needed, DWORD* returned);

// Writes the wide form of an ANSI DEVMODE into sizeof(DEVMODEW) + dmDriverExtra zeroed bytes.
void CopyDevMode(const DEVMODEA& source, DEVMODEW* destination);
