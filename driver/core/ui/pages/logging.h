// The dialogs for the log file and for recorded print jobs. Only the local one reaches the files.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetLocalLoggingPage();
PageDefinition GetRemoteLoggingPage();
