// Says that the monitor of a shared or remote printer cannot be reached. Every result but kNetworkErrorGiveUp is
// "retry".
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetClientNetworkErrorDialog();
PageDefinition GetServerNetworkErrorDialog();
