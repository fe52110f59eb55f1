// The copyright text of a version resource, such as "Copyright (c) 2001-2004 Holder".
#pragma once

#include "core/library/ostring.h"

// With the real sign in place of "(c) ", where the user interface's code page is the Western one.
OString FormatCopyright(const OString& text, u32 codePage);

struct CopyrightYears {
    int first = 0;
    int last = 0;
};
CopyrightYears ParseCopyrightYears(const OString& text);
