#pragma once

#include <string_view>
#include <vector>

#include "core/printer/user_interface.h"

// The printer commands that are sent around each job and each label.
PageDefinition GetUserCommandsPage();

// The parts of a command that begin with the function character; none when that is 0.
std::vector<std::wstring_view> FindFunctionSequences(std::wstring_view text, wchar_t functionChar);
