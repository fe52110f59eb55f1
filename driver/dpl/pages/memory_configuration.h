// Shows and changes the printer's memory modules and the division of its internal memory.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetMemoryConfigurationDialog();
