/*
 * Assigns one icon control the number that identifies it.
 */
#pragma once

#define IDC_FONTS_NOTICE_ICON 758
