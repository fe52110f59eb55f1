#pragma once

#include "core/library/handles.h"

// Sends a module's calls of an imported function elsewhere while the object lives. Does nothing when the module does
// not import the function by name.
class ImportPatch : NonCopyable {
public:
    ImportPatch(HMODULE module, const char* functionName, void* replacement);
    ~ImportPatch();

private:
    // The module must outlast the patch.
    UniqueModule reference;
    u8* slot = nullptr;
    uintptr_t original = 0;
};
