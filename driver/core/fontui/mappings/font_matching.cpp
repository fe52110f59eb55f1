#include "core/fontui/mappings/font_matching.h"

#include <numeric>
#include <set>

#include "core/fontui/font_queries.h"
#include "core/library/numbers.h"
#include "core/model/fonts/font_mapping.h"

namespace {

// What counts against a printer font.
namespace Penalty {
constexpr u32 kStretched = 10;
constexpr u32 kBitmap = 50;
constexpr u32 kOtherPitchOrFamily = 100;
constexpr u32 kLacksAnsi = 500;
constexpr u32 kLacksOtherCharset = 1'000;
constexpr u32 kDataFont = 100'000;
constexpr u32 kUnknownKind = 1'000'000;
}  // namespace Penalty

// Large, so that rounding hardly shows in the widths.
constexpr LONG kScalableTestHeight = 512;

std::set<u8> CollectCharsets(FontFaces faces) {
    std::set<u8> charsets;
    for (const FontFace* face : faces) charsets.insert(face->GetCharset());
    return charsets;
}

u8 GetPitchAndFamily(FontFaces faces) { return faces.empty() ? 0 : faces[0]->GetLogFont().lfPitchAndFamily; }

u32 ScoreLooks(FontFaces printerFaces, FontFaces windowsFaces) {
    u32 score = GetPitchAndFamily(printerFaces) == GetPitchAndFamily(windowsFaces) ? 0 : Penalty::kOtherPitchOrFamily;
    const std::set<u8> available = CollectCharsets(printerFaces);
    for (const u8 charset : CollectCharsets(windowsFaces)) {
        if (!available.contains(charset))
            score += charset == ANSI_CHARSET ? Penalty::kLacksAnsi : Penalty::kLacksOtherCharset;
    }
    return score;
}

u32 ScoreKind(const PrinterFontDescription& font) {
    if (font.kind == PrinterFontDescription::Kind::kData) return Penalty::kDataFont;
    if (!font.IsTextFont()) return Penalty::kUnknownKind;
    return (font.IsBitmap() ? Penalty::kBitmap : 0) + (font.HasNaturalWidth() ? 0 : Penalty::kStretched);
}

// A bitmap font is measured in the largest size that it has.
LONG GetTestHeight(FontFaces faces) {
    if (faces.empty() || !(faces[0]->kinds & FontFace::kRaster)) return kScalableTestHeight;
    LONG height = 0;
    for (const FontFace* face : faces)
        height = std::max(height, face->metrics.tmHeight - face->metrics.tmInternalLeading);
    return height;
}

// Of all printable ASCII characters; 0 on failure.
LONG MeasureWidth(HDC dc, const LOGFONTW& font) {
    std::array<wchar_t, '~' - ' ' + 1> text;
    std::iota(text.begin(), text.end(), L' ');

    const UniqueFont handle(CreateFontIndirectW(&font));
    const ScopedSelect selected(dc, handle.Get());
    SIZE extent{};
    return selected && GetTextExtentPointW(dc, text.data(), static_cast<int>(text.size()), &extent) ? extent.cx : 0;
}

}  // namespace

StringArray FilterPrinterFonts(FontEnumerator& printerFonts) {
    StringArray families = printerFonts.GetFamilies();
    families.RemoveIf([&](const OString& family) {
        const FontFace* face = printerFonts.GetFirstFace(family);
        const auto font = face ? QueryPrinterFont(printerFonts.GetDC(), face->GetLogFont()) : std::nullopt;
        return !(font && font->IsTextFont() && font->HasNaturalWidth());
    });
    return families;
}

OString SuggestTarget(FontEnumerator& printerFonts, FontFaces windowsFaces) {
    OString best;
    u32 bestScore = UINT32_MAX;
    for (const OString& family : printerFonts.GetFamilies()) {
        const Array<const FontFace*> faces = printerFonts.GetFaces(family);
        if (faces.IsEmpty()) continue;

        const auto font = QueryPrinterFont(printerFonts.GetDC(), faces[0]->GetLogFont());
        const u32 score = ScoreLooks(faces, windowsFaces) + (font ? ScoreKind(*font) : 0);
        if (score < bestScore) {
            best = family;
            bestScore = score;
        }
    }
    return best;
}

void ComputeSubstitutionScale(const OString& printerName, FontMapping& mapping) {
    FontEnumerator fonts;
    fonts.SetPrinterName(printerName);
    const LONG height = GetTestHeight(fonts.GetFaces(mapping.targetName));
    const auto measure = [&](const OString& face) {
        const FontStyle style{mapping.weight, mapping.italic};
        return MeasureWidth(fonts.GetDC(), MakeLogFont(face, style, fonts.GetFirstCharset(face), -height));
    };

    const LONG targetWidth = measure(mapping.targetName);
    const LONG sourceWidth = measure(mapping.sourceName);
    const bool measured = sourceWidth > 0 && targetWidth > 0;
    mapping.horizontalRatio = measured ? RoundToFloat(static_cast<double>(sourceWidth) / targetWidth) : 1;
    mapping.verticalRatio = 1;
}
