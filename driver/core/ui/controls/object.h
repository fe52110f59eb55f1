#pragma once

#include "core/library/handles.h"

// The root of the user-interface classes. Windows hold pointers to them, so they are neither copied nor moved.
class UObject : NonCopyable {
public:
    virtual ~UObject() = default;
};
