#include "core/fontui/font_replacement.h"

#include "core/ui/framework/page.h"
#include "resources/font_details_ids.h"

bool ConfirmReplacement(const UPage& page, const OString& name) {
    return page.MessageBox(IDS_REPLACE_FONT, name, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}
