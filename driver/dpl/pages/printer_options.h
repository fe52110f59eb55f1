// Tells the driver which control codes and which line end the printer is set to.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetPrinterOptionsDialog();
