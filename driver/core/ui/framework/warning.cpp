/*
 * Loads a warning, fills in its arguments and asks the user; anything but Yes, even a failed
 * message box, is a refusal.
 */
#include "core/ui/framework/warning.h"

#include "core/model/text_helpers.h"
#include "core/ui/framework/page.h"

bool ConfirmWarning(const UPage& page, u32 textId, const UText& caption, std::initializer_list<OString> arguments) {
    const OString text = FillPlaceholders(page.LoadString(textId), arguments);
    return page.MessageBox(text, caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}
