#pragma once

#include "core/library/lock.h"

// Held while a list of stocks, presets or fonts is read from the store or written to it. A list is rewritten value by
// value, and a thread that read half of one would save that half. Not to be taken under the model caches' locks.
class [[nodiscard]] StoredListsGuard : NonCopyable {
private:
    static inline CriticalSectionLock lock;
    ScopedLock held{lock};
};
