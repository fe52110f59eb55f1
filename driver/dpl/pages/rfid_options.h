// Edits the RFID settings that the rendering part sends to the printer.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetRfidOptionsDialog();
