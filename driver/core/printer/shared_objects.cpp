#include "core/printer/shared_objects.h"

SharedObjectLoan::SharedObjectLoan(SharedObjectMap& objects, const char* objectName, void* object)
    : map(&objects), name(objectName) {
    if (void** entry = map->Lookup(name)) previous = *entry;
    map->Set(name, object);
}

SharedObjectLoan::~SharedObjectLoan() {
    if (!map) return;
    if (previous) {
        map->Set(name, previous);
    } else {
        map->Remove(name);
    }
}
