/*
 * Pairs a lock interface with a guard that holds a lock for its own lifetime. The base class does
 * nothing, so the same guarded code runs with or without real exclusion, depending on the object
 * passed.
 */
#pragma once

#include "core/library/handles.h"

class Lock : NonCopyable {
public:
    virtual ~Lock() = default;
    virtual void Acquire() {}
    virtual void Release() {}
};

// Re-entrant for the thread that holds it.
class CriticalSectionLock final : public Lock {
public:
    CriticalSectionLock() { InitializeCriticalSection(&section); }
    ~CriticalSectionLock() override { DeleteCriticalSection(&section); }
    void Acquire() override { EnterCriticalSection(&section); }
    void Release() override { LeaveCriticalSection(&section); }

private:
    CRITICAL_SECTION section;
};

class [[nodiscard]] ScopedLock : NonCopyable {
public:
    // Without `acquire` the pointer stays null, so the destructor releases nothing.
    explicit ScopedLock(Lock& lock, bool acquire = true) : held(acquire ? &lock : nullptr) {
        if (held) held->Acquire();
    }
    ~ScopedLock() {
        if (held) held->Release();
    }

private:
    Lock* held;
};
