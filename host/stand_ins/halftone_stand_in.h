#pragma once

#include "host/stand_ins/import_patch.h"

// While the object lives, a module that asks for the system's htui.dll gets the stand-in beside this program.
class HalftoneStandIn {
public:
    explicit HalftoneStandIn(HMODULE module = GetModuleHandleW(nullptr));

private:
    ImportPatch patch;
};
