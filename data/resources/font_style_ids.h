// What the dialogs that choose a Windows font have in common.
#pragma once

#define IDC_FONT_SAMPLE 362
#define IDC_FONT_STYLE 1137
#define IDC_FONT_WIDTH 2009

// A weight's name lies at IDS_WEIGHT_ANY + weight / 100.
#define IDS_WEIGHT_ANY 4400
#define IDS_WEIGHT_THIN 4401
#define IDS_WEIGHT_EXTRA_LIGHT 4402
#define IDS_WEIGHT_LIGHT 4403
#define IDS_WEIGHT_REGULAR 4404
#define IDS_WEIGHT_MEDIUM 4405
#define IDS_WEIGHT_SEMIBOLD 4406
#define IDS_WEIGHT_BOLD 4407
#define IDS_WEIGHT_EXTRA_BOLD 4408
#define IDS_WEIGHT_HEAVY 4409
#define IDS_STYLE_ITALIC 4410
