// The page on the monitor's timeouts and polling intervals.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetStatusCommunicationPage();
