// Lengths as the user reads and types them.
#pragma once

#include "core/library/ostring.h"

// The numbers are stored in the user's settings.
enum class MeasurementSystem : u32 { kLocale = 0, kInches = 1, kMillimetres = 2, kCentimetres = 3 };

struct NumberFormat {
    OString decimalSeparator = ".";
    bool leadingZero = true;

    // 50 with two decimals is "0.50".
    OString FormatFixed(i32 scaled, int decimals) const;
    // The number alone: one decimal for millimetres, two for the others.
    OString FormatLength(i32 micrometres, MeasurementSystem system) const;
    // Micrometres, 25.4 m at the most. A unit in the text holds over `system`.
    i32 ParseLength(const OString& text, MeasurementSystem system) const;
};
