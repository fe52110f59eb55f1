// The open sheets of all processes on the desktop, so that a second request brings the first sheet forward.
#pragma once

#include "core/library/ostring.h"

// A key is the printer's name followed by one of these. Other programs look them up too.
constexpr char kPreferencesWindow[] = ":Preferences";
constexpr char kManageCacheWindow[] = ":ManageCache";
constexpr char kStatusMonitoringWindow[] = ":StatusMonitoring";
constexpr char kPropertiesWindow[] = ":Properties";

void RegisterWindow(const OString& key, HWND window);
void UnregisterWindow(const OString& key);
HWND FindRegisteredWindow(const OString& key);
// Brings the window to the foreground. Null when none is registered or it no longer exists.
HWND ActivateRegisteredWindow(const OString& key);
