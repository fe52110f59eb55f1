#pragma once

#include "core/printer/user_interface.h"

// Without a template: the model data names that.
PageDefinition GetAboutPage();
