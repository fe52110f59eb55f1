#pragma once

#include "core/printer/user_interface.h"

// The driver information report: what support staff need to know about an installation.
PageDefinition GetInformationDialog();
