/*
 * Sets the module instance before creating the caches and selecting the platform; detaching
 * destroys the caches in their order of creation.
 */
#include "core/printer/library_entry.h"

#include "core/library/platform.h"
#include "core/model/database/model_cache.h"

void AttachLibrary(HINSTANCE instance) {
    SetModuleInstance(instance);
    ArchiveCache::Create();
    ModelObjectCache::Create();
    SelectPlatform(GetModuleDirectory());
}

void DetachLibrary() {
    ArchiveCache::Destroy();
    ModelObjectCache::Destroy();
}
