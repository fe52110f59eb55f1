/*
 * Defines the number by which dialogs and code identify one control.
 */
#pragma once

#define IDC_DISPLAY_FONT_FAMILY 849
