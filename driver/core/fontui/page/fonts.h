// The pages that the printer's sheet has for its fonts.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetFontsPage();
// Takes its place where fonts cannot be managed.
PageDefinition GetFontsNoticePage();

constexpr char kFontsHelpTopic[] = "/base/Fonts.html";
