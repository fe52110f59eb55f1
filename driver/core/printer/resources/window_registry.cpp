/*
 * Stores each window handle as a property of the desktop window, under a prefixed key, where other
 * processes can find it.
 */
#include "core/printer/resources/window_registry.h"

namespace {

OString GetPropertyName(const OString& key) { return "Tarnwick:Drivers:Window:" + key; }

}  // namespace

void RegisterWindow(const OString& key, HWND window) {
    SetPropW(GetDesktopWindow(), GetPropertyName(key).GetWide(), window);
}

void UnregisterWindow(const OString& key) { RemovePropW(GetDesktopWindow(), GetPropertyName(key).GetWide()); }

HWND FindRegisteredWindow(const OString& key) {
    return static_cast<HWND>(GetPropW(GetDesktopWindow(), GetPropertyName(key).GetWide()));
}

HWND ActivateRegisteredWindow(const OString& key) {
    const HWND window = FindRegisteredWindow(key);
    // A process that ended without unregistering leaves its handle behind, so a dead window counts
    // as none.
    if (!IsWindow(window)) return nullptr;
    SetForegroundWindow(window);
    return window;
}
