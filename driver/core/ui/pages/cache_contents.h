// The page that lists and manages the objects in the printer's cache.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetCacheContentsPage();
