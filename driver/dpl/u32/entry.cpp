// The library's entry routine, and the two exports that have nothing to do.

#include "core/printer/library_entry.h"

namespace __gnu_cxx {
void __freeres();  // NOLINT(bugprone-reserved-identifier)
}

extern "C" {

BOOL WINAPI DllInitialize(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        AttachLibrary(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        DetachLibrary();
    }
    return TRUE;
}

// Called by the runtime, after the static constructors and before the static destructors.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    DllInitialize(instance, reason, reserved);
    // The C++ runtime never frees its emergency pool, and the spooler loads and frees us again and again.
    if (reason == DLL_PROCESS_DETACH) __gnu_cxx::__freeres();
    return TRUE;
}

BOOL WINAPI DevQueryPrintEx(void*) { return TRUE; }

bool WINAPI MonitorInterface(u32, u32) { return false; }

}  // extern "C"
