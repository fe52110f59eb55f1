// The page from which the printer's actions are run.
#pragma once

#include "core/printer/actions.h"
#include "core/printer/user_interface.h"

PageDefinition GetToolsPage();

// A menu item of the page carries its action in the low bits of its command.
constexpr int kToolCommandTag = 0x7000;
constexpr int kToolActionMask = 0x0FFF;
constexpr int GetToolCommand(Action action) { return kToolCommandTag | static_cast<int>(action); }
