// The page on which the user says in which order the printer's encodings are preferred.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetEncodingPage();
