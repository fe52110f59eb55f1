// The preparation of a dialog template for the running version of Windows.
#pragma once

#include "core/library/memory.h"
#include "core/library/ostring.h"

struct DialogStyle {
    OString faceName;
    bool wideRichEdits;

    static DialogStyle OfThisSystem();
};

// A copy of a classic or extended template in that style. One without a font is copied as it is; a damaged one
// gives nothing.
ByteBuffer PrepareDialogTemplate(Bytes source, const DialogStyle& style);
