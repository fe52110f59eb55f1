#include "core/ui/framework/warning.h"

#include "core/ui/framework/page.h"

bool ConfirmWarning(const UPage& page, u32 textId, const UText& caption, std::initializer_list<OString> arguments) {
    OString text = page.LoadString(textId);
    int number = 0;
    for (const OString& argument : arguments) text.Replace("%" + OString::FromInt(++number), argument);
    return page.MessageBox(text, caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}
