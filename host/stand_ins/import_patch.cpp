#include "host/stand_ins/import_patch.h"

#include <string_view>

#include "core/library/memory.h"

namespace {

template <typename T>
T* At(HMODULE module, uintptr_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<u8*>(module) + offset);
}

// Linkers align the import tables to four bytes only.
uintptr_t ReadEntry(const u8* entry) {
    uintptr_t value = 0;
    MemCopy(&value, entry, sizeof value);
    return value;
}

u8* FindImportSlot(HMODULE module, std::string_view functionName) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); imports && library->Name; ++library) {
        const u8* names = At<u8>(module, library->OriginalFirstThunk);
        for (size_t offset = 0; const uintptr_t name = ReadEntry(names + offset); offset += sizeof name) {
            if (!IMAGE_SNAP_BY_ORDINAL(name) &&
                functionName == At<char>(module, name + offsetof(IMAGE_IMPORT_BY_NAME, Name))) {
                return At<u8>(module, library->FirstThunk + offset);
            }
        }
    }
    return nullptr;
}

uintptr_t ExchangeSlot(u8* slot, uintptr_t function) {
    const uintptr_t previous = ReadEntry(slot);
    DWORD protection = 0;
    VirtualProtect(slot, sizeof function, PAGE_READWRITE, &protection);
    MemCopy(slot, &function, sizeof function);
    VirtualProtect(slot, sizeof function, protection, &protection);
    return previous;
}

}  // namespace

ImportPatch::ImportPatch(HMODULE module, const char* functionName, void* replacement)
    : slot(FindImportSlot(module, functionName)) {
    if (!slot) return;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const wchar_t*>(module),
                       reference.Put());
    original = ExchangeSlot(slot, reinterpret_cast<uintptr_t>(replacement));
}

ImportPatch::~ImportPatch() {
    if (slot) ExchangeSlot(slot, original);
}
