// The page on whether the monitor waits for jobs and labels to be printed.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetJobVerificationPage();
