#pragma once

#include "core/fontui/page/font_rows.h"

// What the fonts page shows for the selected font.
OString GetDetailsText(const UPage& page, const FontRecord& record);
