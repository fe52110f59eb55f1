#pragma once

#include <initializer_list>

#include "core/ui/framework/ui_text.h"

class UPage;

// Asks Yes or No under the warning sign. The arguments take the places of "%1", "%2" and so on in the text.
[[nodiscard]] bool ConfirmWarning(const UPage& page, u32 textId, const UText& caption,
                                  std::initializer_list<OString> arguments = {});
