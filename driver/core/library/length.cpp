/*
 * Converts between text with a unit and counts of a tenth of a micrometre. One table of units
 * serves both directions: FromText reads the number as a scaled integer and turns it into counts,
 * and Format turns counts into a scaled integer and places the point. The arithmetic is in
 * integers with 64-bit products, and FromCount saturates the result.
 */
#include "core/library/length.h"

#include "core/library/array.h"
#include "core/library/cstring.h"

namespace {

constexpr i32 kPointsPerInch = 72;
constexpr i32 kMaxDecimals = 6;
constexpr i32 kPowersOfTen[kMaxDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

struct Unit {
    bool (*hasName)(const OString& name);
    i32 counts;  // One unit is counts / divisor.
    i32 divisor;
    i32 decimals;  // How many are read.
};

// A point is 254000 / 72 counts, which is not whole, so the divisor stays apart until the final
// division. Mils read no decimals: "10.5 mils" gives 10 mils, or 2540 counts.
constexpr Unit kUnits[] = {
    {Length::IsInchUnit, Length::kPerInch, 1, 3},
    {Length::IsMillimetreUnit, Length::kPerMillimetre, 1, 3},
    {Length::IsCentimetreUnit, Length::kPerCentimetre, 1, 4},
    {Length::IsMilUnit, Length::kPerMil, 1, 0},
    {Length::IsPointUnit, Length::kPerInch, kPointsPerInch, 3},
};

const Unit* FindUnit(const OString& name) {
    const Unit* unit = std::ranges::find_if(kUnits, [&](const Unit& candidate) { return candidate.hasName(name); });
    return unit == std::end(kUnits) ? nullptr : unit;
}

// MulDivRound with a result that cannot wrap, for b and c above 0.
i64 Scale(i32 a, i32 b, i32 c) { return (i64{a} * b + (a < 0 ? -c : c) / 2) / c; }

}  // namespace

// A prefix is enough, so "in", "inch" and "inches" all match.
bool Length::IsInchUnit(const OString& unit) { return unit.StartsWithNoCase("in"); }
bool Length::IsMillimetreUnit(const OString& unit) { return unit.EqualsNoCase("mm"); }
bool Length::IsCentimetreUnit(const OString& unit) { return unit.EqualsNoCase("cm"); }
bool Length::IsMilUnit(const OString& unit) { return unit.EqualsNoCase("mils"); }
bool Length::IsPointUnit(const OString& unit) {
    return StringArray{"pt", "pts", "point", "points"}.FindNoCase(unit) >= 0;
}

i32 Length::SetMicrometres(i32 micrometres) { return count = Length(micrometres).count; }
void Length::SetInches(i32 inches) { *this = FromCount(Scale(inches, kPerInch, 1)); }
void Length::SetHundredthsOfInch(i32 hundredths) { *this = FromCount(Scale(hundredths, kPerInch, 100)); }
void Length::SetPoints(i32 points) { *this = FromCount(Scale(points, kPerInch, kPointsPerInch)); }

Length Length::FromText(const OString& text) {
    OString number;
    OString unitName;
    SplitNumberAndUnit(text, number, unitName);
    const Unit* unit = FindUnit(unitName);
    if (!unit) return {};
    // "12.5 mm" is read as 12500 thousandths, and 12500 * 10000 / 1000 gives 125000 counts.
    return FromCount(
        Scale(ParseFixedDecimal(number, unit->decimals), unit->counts, unit->divisor * kPowersOfTen[unit->decimals]));
}

OString Length::Format(const OString& pattern) const {
    StringArray items;
    items.SplitAny(pattern, ". ");
    const Unit* unit = FindUnit(items.GetAt(2));
    // A known unit at index 2 also proves that items[0] and items[1] exist.
    if (!unit) return {};

    const i32 decimals = Clamp(items[1].ToInt(), 0, kMaxDecimals);
    const i32 power = kPowersOfTen[decimals];
    i32 scale = power * unit->divisor;
    i32 factor = unit->counts;
    // Shortens the fraction without changing its value. For "0.2 mm", 100 / 10000 becomes 1 / 100,
    // so 125000 counts give the digits 1250 and the text "12.50 mm".
    RemoveCommonTrailingZeros(&scale, &factor);
    const u64 digits = std::abs(Scale(count, scale, factor));

    OString text = count < 0 ? "-" : "";
    // The whole part is left out only if it is 0, the pattern has nothing before its point and
    // decimals follow: half an inch by ".1 in" is ".5 in".
    if (digits / power || !items[0].IsEmpty() || decimals == 0) text += OString::FromUnsigned(digits / power);
    if (decimals > 0) text += "." + OString::FromInt(static_cast<int>(digits % power), decimals);
    return text + ' ' + items[2];
}

void SplitNumberAndUnit(const OString& text, OString& number, OString& unit) {
    const OString trimmed = OString(text).TrimWhitespace();
    // What remains after the leading number characters is the unit, still with its space. The
    // number is cut by that length, so the unit may be trimmed only afterwards: "12.5 mm" leaves "
    // mm", and the first 4 characters are the number.
    unit = OString(trimmed).TrimLeft("+-.0123456789");
    number = trimmed.Left(trimmed.GetLength() - unit.GetLength());
    unit.TrimWhitespace();
}

i32 ParseFixedDecimal(const OString& text, i32 fractionDigits) {
    const StringArray pieces = SplitString(text, ".");
    const OString whole = pieces.GetAt(0).TrimLeft(" \t");
    const OString fraction = pieces.GetAt(1);

    i32 weight = kPowersOfTen[Clamp(fractionDigits, 0, kMaxDecimals)];
    i64 value = i64{std::abs(whole.ToInt())} * weight;
    // Each digit weighs a tenth of the one before, and the loop ends when the weight reaches 0 or
    // the digits stop. With 3 fraction digits, "0.25" adds 200 and 50.
    for (int i = 0; (weight /= 10) && IsAsciiDigit(fraction.GetAt(i)); ++i) value += (fraction.GetAt(i) - '0') * weight;
    // The sign comes from the text, because the integer read from "-0" in "-0.25" has lost it.
    return SaturateToInt(whole.StartsWith("-") ? -value : value);
}

void RemoveCommonTrailingZeros(i32* a, i32* b) {
    // Two zeros would divide by 10 for ever, hence the first test.
    while ((*a || *b) && *a % 10 == 0 && *b % 10 == 0) {
        *a /= 10;
        *b /= 10;
    }
}
