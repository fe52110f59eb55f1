/*
 * Does rounded integer division and converts decimal numbers to and from text. Signed division
 * works on unsigned magnitudes and puts the sign back last. Parsing and formatting hold the digits
 * in a 64-bit integer and scale by powers of ten, and the percent functions build on them.
 */
#include "core/library/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "core/library/cstring.h"

namespace {

// Unsigned subtraction also handles INT32_MIN, whose negation does not fit an i32.
u32 Magnitude(i32 value) { return value < 0 ? 0u - value : value; }

// Gives 1 for a negative exponent, which ParseDecimal relies on.
double PowerOfTen(int exponent) {
    double power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

}  // namespace

u32 MulDivRoundUnsigned(u32 a, u32 b, u32 c) { return c ? static_cast<u32>((u64{a} * b + c / 2) / c) : 0; }

i32 MulDivRound(i32 a, i32 b, i32 c) {
    const u32 magnitude = MulDivRoundUnsigned(Magnitude(a), Magnitude(b), Magnitude(c));
    // The sign bit of the XOR is set for an odd number of negative operands. Halves round away
    // from zero: -7 * 1 / 2 gives -4.
    return static_cast<i32>((a ^ b ^ c) < 0 ? 0u - magnitude : magnitude);
}

i32 DivRound(i32 a, i32 b) { return MulDivRound(a, 1, b); }

i32 RoundToInt(double value) {
    const double narrowed = RoundToFloat(value);
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(narrowed)) return 0;
    return static_cast<i32>(std::clamp<double>(narrowed + (narrowed < 0 ? -0.5 : 0.5), INT32_MIN, INT32_MAX));
}

double ParseDecimal(const OString& text) {
    constexpr int kMaxExponent = 100;
    constexpr u64 kMaxDigits = u64{1} << 59;

    const OString trimmed = OString(text).TrimWhitespace();
    const char* next = trimmed.GetNarrow();
    const bool negative = *next == '-';
    if (negative || *next == '+') ++next;

    u64 digits = 0;
    i64 exponent = 0;
    for (bool fraction = false; IsAsciiDigit(*next) || (*next == '.' && !fraction); ++next) {
        if (*next == '.') {
            fraction = true;
        } else if (digits < kMaxDigits) {
            // Below 2^59, ten times the value plus 9 still fits 64 bits. "12.5" gives digits 125
            // and exponent -1.
            digits = digits * 10 + (*next - '0');
            exponent -= fraction;
        } else {
            // Further whole digits only raise the exponent; further fraction digits are dropped.
            exponent += !fraction;
        }
    }
    if (ToAsciiUpper(*next) == 'E' && next[1] > ' ') exponent += StrToInt(next + 1);

    const int limited = Clamp(SaturateToInt(exponent), -kMaxExponent, kMaxExponent);
    // One of the two powers is 1. Dividing by 10 is more exact than multiplying by 0.1, which a
    // double cannot hold exactly.
    const volatile double value = static_cast<double>(digits) * PowerOfTen(limited) / PowerOfTen(-limited);
    return negative ? -value : value;
}

OString FormatDecimal(double value, int decimals) {
    constexpr double kLargest = 1e18;
    const volatile double scaled = std::fabs(value) * PowerOfTen(decimals);
    const u64 digits = std::isnan(value) ? 0 : static_cast<u64>(std::min(scaled + 0.5, kLargest));

    // Padding ensures a digit before the point: 0.05 with 2 decimals goes from "5" to "005" to
    // "0.05".
    OString text = OString::FromUnsigned(digits).PadLeft(decimals + 1, L'0');
    if (decimals > 0) text.Insert(text.GetLength() - decimals, ".");
    // A value that rounds to zero gets no minus sign.
    return value < 0 && digits ? "-" + text : text;
}

OString FormatOneDecimal(double value) {
    OString text = FormatDecimal(std::fabs(value), 1);
    text.Replace(".0", "");
    return text.StartsWith("0.") ? text.Mid(1) : text;
}

OString FormatPercent(float factor) { return FormatOneDecimal(factor * 100.0) + '%'; }

float ParsePercent(const OString& text) {
    // Limits the factor to 0.025 to 40; text without a number parses as 0 and gives 0.025.
    return RoundToFloat(std::clamp(ParseDecimal(OString(text).Trim(" %")), 2.5, 4000.0) * 0.01);
}

void FormatString(OString& out, const wchar_t* format, ...) {
    wchar_t text[1025] = {};  // wvsprintfW's own limit.
    va_list arguments;
    va_start(arguments, format);
    wvsprintfW(text, format, arguments);
    va_end(arguments);
    // Assigned after formatting, so an argument may point into the old text of `out`.
    out = text;
}
