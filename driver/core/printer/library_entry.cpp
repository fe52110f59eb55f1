#include "core/printer/library_entry.h"

#include "core/library/platform.h"

void AttachLibrary(HINSTANCE instance) {
    SetModuleInstance(instance);
    SelectPlatform(GetModuleDirectory());
}

void DetachLibrary() {}
