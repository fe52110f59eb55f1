// Physical lengths and their text forms.
#pragma once

#include <compare>

#include "core/library/numbers.h"

constexpr i32 kMicrometresPerInch = 25400;

// A count of tenths of a micrometre, about 214 m at the most. Setters saturate.
class Length {
public:
    static constexpr i32 kPerInch = 254000;
    static constexpr i32 kPerCentimetre = 100000;
    static constexpr i32 kPerMillimetre = 10000;
    static constexpr i32 kPerMil = 254;
    static constexpr i32 kPerMicrometre = 10;

    constexpr Length() = default;
    constexpr explicit Length(i32 micrometres) : count(SaturateToInt(i64{micrometres} * kPerMicrometre)) {}
    static constexpr Length FromCount(i64 tenthsOfMicrometre) {
        Length length;
        length.count = SaturateToInt(tenthsOfMicrometre);
        return length;
    }
    static Length FromText(const OString& text);

    auto operator<=>(const Length&) const = default;
    constexpr Length operator+(Length other) const { return FromCount(i64{count} + other.count); }
    constexpr Length operator-(Length other) const { return FromCount(i64{count} - other.count); }

    constexpr i32 GetCount() const { return count; }
    i32 GetTenthsOfMillimetre() const { return DivRound(count, kPerMillimetre / 10); }
    i32 GetMicrometres() const { return DivRound(count, kPerMicrometre); }

    // Gives the new count.
    i32 SetMicrometres(i32 micrometres);
    void SetInches(i32 inches);
    void SetHundredthsOfInch(i32 hundredths);
    void SetPoints(i32 points);

    // From a text such as "12.5 mm". Extra decimals are dropped; without a known unit the length is 0.
    void Parse(const OString& text) { *this = FromText(text); }
    // By a pattern such as "0.2 mm" (two decimals) or ".1 in" (one, and no leading zero). Empty for a bad pattern.
    OString Format(const OString& pattern) const;

    static bool IsInchUnit(const OString& unit);
    static bool IsMillimetreUnit(const OString& unit);
    static bool IsCentimetreUnit(const OString& unit);
    static bool IsMilUnit(const OString& unit);
    static bool IsPointUnit(const OString& unit);

private:
    i32 count = 0;
};

void SplitNumberAndUnit(const OString& text, OString& number, OString& unit);
// The decimal number times 10 to the power of fractionDigits (at most 6). Truncates, and saturates.
i32 ParseFixedDecimal(const OString& text, i32 fractionDigits);
void RemoveCommonTrailingZeros(i32* a, i32* b);
