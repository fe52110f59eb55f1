#pragma once

#include "core/library/ostring.h"

class UControlHost;

// An argument that is either a literal text or the id of a text in the resource libraries.
class UText {
public:
    UText() = default;
    UText(u32 textId) : id(textId) {}
    UText(const char* literal) : text(literal) {}
    UText(const wchar_t* literal) : text(literal) {}
    UText(const OString& literal) : text(literal) {}

    OString Resolve(const UControlHost& owner) const;

private:
    OString text;
    u32 id = 0;
};
