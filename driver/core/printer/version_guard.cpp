#include "core/printer/version_guard.h"

#include "core/library/platform.h"
#include "core/library/version_info.h"

bool PassesVersionGuard() {
    if (IsVersion3Directory()) return true;
    // Every version x.0 passes, not just that of Windows 2000. Existing installations may rely on it.
    const OSVERSIONINFOEXW version = GetWindowsVersion().info;
    return version.dwMajorVersion < kWindows2000MajorVersion || version.dwMinorVersion == 0;
}

void ShowVersionGuardMessage() {
    MessageBoxA(nullptr,
                "This driver will not work with Windows XP, 2002, or higher.\n"
                "We have created a different driver for this operating system.\n\n"
                "If the printer successfully installed, delete it immediately.\n"
                "It will not function reliably.",
                "Incorrect Driver Version", MB_OK | MB_ICONERROR);
}

void MarkPrinterRejected(HANDLE printer) {
    wchar_t valueName[] = L"Self-Destruct Sequence Initiated";
    u8 mark = 0xFF;
    SetPrinterDataW(printer, valueName, REG_BINARY, &mark, sizeof mark);
}
