// The page on network communication, the sharing of settings, and who may change them.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetNetworkSettingsPage();
