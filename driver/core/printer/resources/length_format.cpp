#include "core/printer/resources/length_format.h"

#include "core/library/cstring.h"
#include "core/library/length.h"

namespace {

constexpr i64 kLongestLength = 25'400'000;  // Micrometres.
constexpr i64 kThousand = 1000;

struct Unit {
    wchar_t initial;
    i32 micrometres;
    int decimals;   // That are shown,
    i32 lastDigit;  // and the micrometres of the last of them.
};
constexpr Unit kInch{L'I', kMicrometresPerInch, 2, 254};
constexpr Unit kCentimetre{L'C', 10000, 2, 100};
constexpr Unit kMillimetre{L'M', 1000, 1, 100};

const Unit& GetUnit(MeasurementSystem system) {
    switch (system) {
        case MeasurementSystem::kInches: return kInch;
        case MeasurementSystem::kCentimetres: return kCentimetre;
        default: return kMillimetre;
    }
}

// The readers below leave `text` behind what they have taken.
bool ReadMinus(const wchar_t*& text) {
    bool negative = false;
    for (; *text == L' ' || *text == L'+' || *text == L'-'; ++text) negative ^= *text == L'-';
    return negative;
}

i64 ReadThousandths(const wchar_t*& text, wchar_t separator) {
    i64 whole = 0;
    for (; IsAsciiDigit(*text); ++text) whole = std::min(whole * 10 + (*text - L'0'), kLongestLength);
    i64 value = whole * kThousand;
    if (*text && (*text == separator || *text == L'.')) {
        for (i64 weight = kThousand / 10; IsAsciiDigit(*++text); weight /= 10) value += weight * (*text - L'0');
    }
    return value;
}

const Unit& ReadUnit(const wchar_t*& text, const Unit& fallback) {
    while (*text == L' ') ++text;
    for (const Unit* unit : {&kInch, &kCentimetre, &kMillimetre}) {
        if (ToAsciiUpper(*text) == unit->initial) return *unit;
    }
    return fallback;
}

}  // namespace

OString NumberFormat::FormatFixed(i32 scaled, int decimals) const {
    OString digits = OString::FromUnsigned(std::abs(i64{scaled}));
    digits.PadLeft(decimals + leadingZero, L'0');
    const OString magnitude = digits.Left(digits.GetLength() - decimals) + decimalSeparator + digits.Right(decimals);
    return scaled < 0 ? "-" + magnitude : magnitude;
}

OString NumberFormat::FormatLength(i32 micrometres, MeasurementSystem system) const {
    const Unit& unit = GetUnit(system);
    return FormatFixed(DivRound(micrometres, unit.lastDigit), unit.decimals);
}

i32 NumberFormat::ParseLength(const OString& text, MeasurementSystem system) const {
    const wchar_t* rest = text.GetWide();
    const bool negative = ReadMinus(rest);
    const i64 thousandths = ReadThousandths(rest, decimalSeparator.GetAt(0));
    const Unit& unit = ReadUnit(rest, GetUnit(system));
    const i64 length = std::min((thousandths * unit.micrometres + kThousand / 2) / kThousand, kLongestLength);
    return static_cast<i32>(negative ? -length : length);
}
