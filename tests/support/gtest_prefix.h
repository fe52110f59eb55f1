// Included ahead of GoogleTest's own sources.
#pragma once

#define NOMINMAX
#include <windows.h>

// GoogleTest repeats every failure and skip for a debugger, which raises an exception. An emulated 32-bit process does
// not survive one once a system library has started a thread in it.
#define OutputDebugStringA IgnoreDebugText
inline void IgnoreDebugText(const char*) {}
