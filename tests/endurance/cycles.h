#pragma once

#include <algorithm>
#include <cstdlib>

// How often to repeat something: `full` when TW_ENDURANCE is set, else `usual`, or half that where 32-bit programs may
// be emulated.
inline int ChooseCycles(int full, int usual) {
    if (std::getenv("TW_ENDURANCE")) return full;
    return sizeof(void*) == 4 ? std::max(usual / 2, 1) : usual;
}
