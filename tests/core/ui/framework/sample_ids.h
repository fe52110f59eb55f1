/*
 * Numbers the controls that the sample page and its tests address, 101 to 111 without a gap.
 */
#pragma once

#define IDC_COPIES 101
#define IDC_LENGTH 102
#define IDC_NOTES 103
#define IDC_MIRROR 104
#define IDC_RUN 105
#define IDC_CHOICES 106
#define IDC_ROWS 107
#define IDC_DRAWN 108
#define IDC_MORE 109
#define IDC_NAMES 110
#define IDC_LEVEL 111
