#pragma once

#define IDC_COMMANDS_LIST 493
#define IDC_COMMANDS_TEXT 494
#define IDC_COMMANDS_FUNCTION 622
#define IDC_COMMANDS_INSERT 666

#define IDM_INSERT_FILE 115
#define IDM_INSERT_NUL 4900  // The other control codes follow in their order.
#define IDM_INSERT_DEL 4932

#define IDS_START_OF_JOB 462
#define IDS_END_OF_JOB 463
#define IDS_START_OF_LABEL 464
#define IDS_END_OF_LABEL 465
