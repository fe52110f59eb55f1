// Tell the driver which optional hardware and which font packs are fitted in the printer.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetInstalledFeaturesDialog();
PageDefinition GetArgoxInstalledFeaturesDialog();
