#include "host/stand_ins/halftone_stand_in.h"

#include "core/library/platform.h"

namespace {

constexpr wchar_t kLibraryName[] = L"htui.dll";

HMODULE WINAPI LoadLibraryOrStandIn(const wchar_t* path) {
    // A bare name is looked for beside the program first.
    return LoadLibraryExW(GetSystemFilePath(kLibraryName).EqualsNoCase(path) ? kLibraryName : path, nullptr, 0);
}

}  // namespace

HalftoneStandIn::HalftoneStandIn(HMODULE module)
    : patch(module, "LoadLibraryW", reinterpret_cast<void*>(LoadLibraryOrStandIn)) {}
