// Dialog templates in memory: their preparation for the running version of Windows, and those of the 16-bit bridge.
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

// The frame of a classic or extended template as a Win16 template without controls. A damaged one gives nothing.
ByteBuffer ConvertDialogTemplateHeader(Bytes source);
// The template of a property page that has a caption and nothing else.
ByteBuffer MakeEmptyPageTemplate(const OString& caption);
