// The texts of the DplDriver.
#pragma once

// Font checks. "%1" and "%2" are the lowest and the highest number.
#define IDS_DPL_SCALABLE_ID_RULE 4455
#define IDS_DPL_BITMAP_ID_RULE 4457

// The memory modules, consecutive by letter
#define IDS_DPL_MODULE_A 5001
#define IDS_DPL_MODULE_B 5002
#define IDS_DPL_MODULE_C 5003
#define IDS_DPL_MODULE_D 5004
#define IDS_DPL_MODULE_E 5005
#define IDS_DPL_MODULE_F 5006
#define IDS_DPL_MODULE_G 5007
