// Rounded arithmetic, and numbers as text. Nothing here follows a locale.
#pragma once

#include "core/library/ostring.h"

// a * b / c on the full product, halves rounded away from zero; 0 when c is 0.
u32 MulDivRoundUnsigned(u32 a, u32 b, u32 c);
i32 MulDivRound(i32 a, i32 b, i32 c);
i32 DivRound(i32 a, i32 b);
// Gives `low` for a value below it, even when `low` exceeds `high`.
constexpr i32 Clamp(i32 value, i32 low, i32 high) { return value < low ? low : value < high ? value : high; }
constexpr i32 SaturateToInt(i64 value) {
    return static_cast<i32>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}
// Narrows to float first, then rounds halves away from zero. Saturates; 0 for NaN.
i32 RoundToInt(double value);
// Drops the extra precision that the x87 unit keeps, so that both builds store the same bytes.
inline float RoundToFloat(double value) {
    const volatile float stored = static_cast<float>(value);
    return stored;
}

// The number at the start of a text, with "." as the point; 0 when there is none.
double ParseDecimal(const OString& text);
// Exactly that many decimals, with "." as the point.
OString FormatDecimal(double value, int decimals);
// The magnitude with one decimal, or none when it would be 0, and without a leading zero: "12", "10.5", ".5".
OString FormatOneDecimal(double value);
// 0.755 is "75.5%".
OString FormatPercent(float factor);
// The factor of a percentage, which is limited to 2.5 .. 4000.
float ParsePercent(const OString& text);

// Formats as wsprintfW does: %s takes a const wchar_t*, and the result ends at 1024 characters.
void FormatString(OString& out, const wchar_t* format, ...);
