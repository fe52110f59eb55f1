#include "core/model/fonts/font_values.h"

#include "core/library/byte_reader.h"
#include "core/library/checksum.h"
#include "core/library/cstring.h"
#include "core/library/numbers.h"

namespace {

// In the order of FontType.
constexpr const char* kFontTypeNames[] = {"Unknown", "TrueType", "Bitmap", "PostScript", "Intellifont", "Speedo"};

constexpr u32 kLastLocationLetter = 127;
constexpr size_t kLocationDigits = 8;

}  // namespace

OString FontTypeToName(FontType type) {
    const auto index = static_cast<size_t>(type);
    return kFontTypeNames[index < std::size(kFontTypeNames) ? index : 0];
}

FontType FontTypeFromName(const OString& name) {
    const auto* found = std::ranges::find_if(kFontTypeNames, [&](const char* word) { return name == word; });
    return found == std::end(kFontTypeNames) ? FontType::kUnknown : static_cast<FontType>(found - kFontTypeNames);
}

float FixedToFactor(u32 fixed) { return RoundToFloat(static_cast<double>(fixed) / kFixedOne); }

u32 FactorToFixed(double factor) { return RoundToInt(factor * kFixedOne); }

u32 PointsToTenths(double points) { return RoundToInt(points * 10); }

OString FormatPointSize(u32 tenths) { return FormatOneDecimal(tenths / 10.0); }

u32 ParsePointSize(const OString& text) { return PointsToTenths(ParseDecimal(OString(text).TrimWhitespace())); }

OString FormatLocation(u32 location) {
    // A blank would be trimmed away when the line is read.
    const bool isLetter = location > ' ' && location <= kLastLocationLetter;
    return isLetter ? OString(static_cast<char>(location)) : OString::FromHex(location);
}

u32 ParseLocation(const OString& text) {
    const std::wstring_view characters = text.GetWideView();
    if (characters.size() == 1) return characters[0];
    if (characters.size() != kLocationDigits) return 0;

    u32 location = 0;
    for (const wchar_t character : characters) {
        const int digit = HexDigitValue(character);
        if (digit < 0) return 0;
        location = location * 16 + digit;
    }
    return location;
}

FullEncodingTable ToFullEncodingTable(const WordArray& table) {
    FullEncodingTable full{};
    std::copy_n(table.begin(), std::min(table.size(), full.size()), full.begin());
    return full;
}

WordArray EncodingTableFromBytes(Bytes bytes) {
    FullEncodingTable full{};
    ByteReader(bytes).ReadPartial(full);
    return WordArray(full);
}

u32 HashEncodingTable(const WordArray& table, u32 seed) {
    return table.IsEmpty() ? seed : CRC32(AsBytes(ToFullEncodingTable(table)), seed);
}
