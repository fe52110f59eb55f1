// The Windows code pages that the font dialogs offer.
#pragma once

#include "core/library/array.h"

// Those that are installed, script by script; each ANSI page comes before the OEM pages of its script.
WordArray ListCodePages();
WordArray ListCodePages(u8 charset);
// "ANSI 1252", "OEM 850".
OString GetCodePageName(u16 codePage);
// Of an ANSI or an OEM code page; kNoCharset for any other.
u8 GetCharsetOfCodePage(u32 codePage);
