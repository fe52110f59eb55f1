// What the lists of code pages and character sets have in common.
#pragma once

#define IDC_CODE_PAGE 2008

#define IDS_CUSTOM 2225
#define IDS_FONT_WARNING 4412
