// The font pages that the printer layer opens.
#include "core/printer/user_interface.h"

PageDefinition UserInterface::GetFontPage(FontPageId id) {
    switch (id) {
            // The printer's sheet.

            // The font settings sheet.

        default: return {};
    }
}
