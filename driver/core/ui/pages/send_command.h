// The dialog that sends a typed command to the printer and shows its response.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetSendCommandDialog();
