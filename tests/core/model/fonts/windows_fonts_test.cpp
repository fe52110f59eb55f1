/*
 * Checks the font enumerator, the glyph lookup and the parser for character maps against the fonts
 * that Windows reports. The enumerator tests change one filter after another and see whether a
 * known installed family stays listed. The reader is compared with GDI character by character. The
 * parser gets a small handmade table instead, first intact and then shortened or altered, where a
 * damaged table has to give glyph 0.
 */
#include "core/model/fonts/font_enumerator.h"
#include "core/model/fonts/true_type.h"
#include "support/test_support.h"

namespace {

// Not Liberation Sans, which Wine lists once more as its replacement for Arial.
constexpr wchar_t kInstalledFace[] = L"Liberation Serif";

// Everything not given here stays zero, so a pattern asks for an upright face of any size.
LOGFONTW Pattern(const OString& face, LONG weight = FW_NORMAL, u8 charset = DEFAULT_CHARSET) {
    LOGFONTW pattern{.lfWeight = weight, .lfCharSet = charset};
    face.CopyTo(pattern.lfFaceName);
    return pattern;
}

TEST(FontEnumerator, ListsAnInstalledFamily) {
    FontEnumerator fonts;
    fonts.SetCharsetFilter({GREEK_CHARSET});
    EXPECT_TRUE(fonts.GetFamilies().Contains(kInstalledFace));

    const Array<const FontFace*> faces = fonts.GetFaces(kInstalledFace);
    // With a single charset let through, each style of the family is listed just once.
    EXPECT_EQ(faces.GetSize(), 4);
    for (const FontFace* face : faces) {
        EXPECT_EQ(face->GetCharset(), GREEK_CHARSET);
        // The mask drops the bits 32 and 64, which depend on the outline format of the installed
        // file.
        EXPECT_EQ(face->kinds & 0x1F, FontFace::kNotDevice | FontFace::kVector | FontFace::kTrueType);
    }
    // The arrays hold pointers, so equality means that the second call returned the same face
    // objects.
    EXPECT_EQ(fonts.GetFaces(kInstalledFace), faces);
    EXPECT_TRUE(fonts.GetFaces("No Such Face").IsEmpty());

    EXPECT_TRUE(fonts.FaceExists(Pattern(kInstalledFace, FW_BOLD)));
    // GDI would offer the nearest weight here; FaceExists must insist on the one requested.
    EXPECT_FALSE(fonts.FaceExists(Pattern(kInstalledFace, FW_THIN)));
    EXPECT_FALSE(fonts.FaceExists(Pattern(kInstalledFace, FW_BOLD, SHIFTJIS_CHARSET)));
    EXPECT_EQ(fonts.GetFirstCharset("No Such Face"), 0);
}

// One enumerator serves the whole test, so a result kept from an earlier filter would show up at
// once: the family has to disappear with filter 1 and return with 2.
TEST(FontEnumerator, EveryFilterTakesEffectAtOnce) {
    FontEnumerator fonts;
    const auto isListed = [&] { return fonts.GetFamilies().Contains(kInstalledFace); };
    for (const auto& [filter, expected] : {std::pair{0, true}, {1, false}, {2, true}, {8, false}, {4 | 16, true}}) {
        fonts.SetKindFilter(filter);
        EXPECT_EQ(isListed(), expected) << filter;
    }
    // Windows lists vertical fonts under names that begin with "@", so the plain name must vanish.
    fonts.SetOrientationFilter(FontEnumerator::kVertical);
    EXPECT_FALSE(isListed());
    fonts.SetOrientationFilter(FontEnumerator::kHorizontal);
    fonts.SetCharsetFilter({SHIFTJIS_CHARSET});
    EXPECT_FALSE(isListed());
    fonts.ResetCharsetFilter();

    EXPECT_TRUE(fonts.GetCharsets().Contains(GREEK_CHARSET));
    fonts.SetExcludedCharsets({GREEK_CHARSET}, true);
    EXPECT_FALSE(fonts.GetCharsets().Contains(GREEK_CHARSET));
    // Excluding one charset does not hide the family, as it has others besides ANSI.
    EXPECT_TRUE(isListed());
    fonts.ClearExcludedCharsets();
    EXPECT_TRUE(fonts.GetCharsets().Contains(GREEK_CHARSET));
}

TEST(FontEnumerator, UnknownPrinterHasNoFonts) {
    FontEnumerator fonts;
    EXPECT_NE(fonts.GetDC(), nullptr);
    // The device context obtained before must not be used any further, or its fonts would be
    // listed here.
    fonts.SetPrinterName("No Such Printer");
    EXPECT_TRUE(fonts.GetFamilies().IsEmpty());
}

// True for ANSI plus one excluded charset. A family with two excluded charsets counts as a general
// one and stays, and so does a family that had ANSI alone from the start.
TEST(FontEnumerator, DropsOnlyFamiliesOfAnExcludedScript) {
    const ByteArray excluded{GREEK_CHARSET, TURKISH_CHARSET};
    EXPECT_TRUE(IsLeftWithAnsiOnly({ANSI_CHARSET, GREEK_CHARSET}, excluded));
    EXPECT_FALSE(IsLeftWithAnsiOnly({ANSI_CHARSET, GREEK_CHARSET, TURKISH_CHARSET}, excluded));
    EXPECT_FALSE(IsLeftWithAnsiOnly({ANSI_CHARSET, RUSSIAN_CHARSET}, excluded));
    EXPECT_FALSE(IsLeftWithAnsiOnly({ANSI_CHARSET}, excluded));
}

TEST(FontEnumerator, OutlineFormatsCountOnNtOnly) {
    const auto kindsOf = [](DWORD type, DWORD flags) { return MakeFontFace({}, {.ntmFlags = flags}, type).kinds; };
    // 6 = 2 | 4, a raster font of the device. With an outline flag, the device bit 2 gives way to
    // 1 in the next lines.
    EXPECT_EQ(kindsOf(DEVICE_FONTTYPE | RASTER_FONTTYPE, 0), 6);
    EXPECT_EQ(kindsOf(DEVICE_FONTTYPE, NTM_TYPE1), 1 | 8 | 32);
    EXPECT_EQ(kindsOf(DEVICE_FONTTYPE, NTM_PS_OPENTYPE), 1 | 8 | 64);
    EXPECT_EQ(kindsOf(TRUETYPE_FONTTYPE, NTM_TT_OPENTYPE), 1 | 8 | 16 | 64);
    // Applies until the end of the test and so must come last. The same call as above now ignores
    // the flag and yields a device font.
    const ScopedPlatform windows9x("system");
    EXPECT_EQ(kindsOf(DEVICE_FONTTYPE, NTM_TYPE1), 2 | 8);
}

TEST(TrueTypeFontReader, AgreesWithWindows) {
    const LOGFONTW pattern = Pattern(kInstalledFace);
    const UniqueDC dc = CreateMemoryDC();
    const UniqueFont font(CreateFontIndirectW(&pattern));
    // Declared after the device context and the font, and therefore destroyed before them, so the
    // font is no longer selected when it is deleted.
    const ScopedSelect selected(dc.Get(), font.Get());

    TrueTypeFontReader reader;
    EXPECT_EQ(reader.GetGlyphIndex('A'), 0);
    reader.SelectFont(pattern);
    // A face that does not exist must leave the earlier selection in force, so 'A' still has a
    // glyph.
    reader.SelectFont(Pattern("No Such Face"));
    EXPECT_NE(reader.GetGlyphIndex('A'), 0);
    for (wchar_t character = ' '; character < 0x2700; ++character) {
        WORD glyph = 0;
        GetGlyphIndicesW(dc.Get(), &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
        // GDI marks a missing glyph with 0xFFFF, the reader with 0. ASSERT ends the test at the
        // first difference instead of reporting thousands.
        ASSERT_EQ(reader.GetGlyphIndex(character), glyph == 0xFFFF ? 0 : glyph) << int{character};
    }

    EXPECT_EQ(reader.GetCharset(pattern), ANSI_CHARSET);
    // DEFAULT_CHARSET stands for "no exact match", in weight as well as in name.
    EXPECT_EQ(reader.GetCharset(Pattern(kInstalledFace, FW_THIN)), DEFAULT_CHARSET);
    EXPECT_EQ(reader.GetCharset(Pattern("No Such Face")), DEFAULT_CHARSET);
}

// Maps 'A' to 'C' by a delta of -1, and 'a' to 'c' through a glyph array that holds only two entries.
ByteBuffer SampleCmap() {
    return HexBytes(
        "0000 0003  0003 0001 000000FF  0003 0000 0000001C  0003 000A 000000FF"
        "0004 0024 0000 0004 0000 0000 0000  0043 0063 0000  0041 0061  FFFF 0002  0000 0002  0007 0000");
}

TEST(CharacterMap, UsesTheLastWindowsSubtable) {
    const CharacterMap map{GuardedBuffer(SampleCmap())};
    // 'A' is 0x41, and the delta of -1 gives 0x40. 'c' belongs to a segment, but its place lies
    // beyond the two entries of the glyph array, so it gets 0 like the characters outside.
    for (const auto& [character, glyph] :
         {std::pair{'@', 0}, {'A', 0x40}, {'C', 0x42}, {'D', 0}, {'a', 9}, {'b', 0}, {'c', 0}, {'d', 0}}) {
        EXPECT_EQ(map.GetGlyphIndex(character), glyph) << character;
    }
}

TEST(CharacterMap, DamagedTablesMapNothing) {
    const ByteBuffer sound = SampleCmap();
    // Cuts the table at every possible length. Even a single missing byte at the end must make the
    // lookup fail.
    for (size_t size = 0; size < sound.size(); ++size) {
        EXPECT_EQ(CharacterMap(GuardedBuffer(Bytes(sound).first(size))).GetGlyphIndex('A'), 0) << size;
    }
    // The record count, the offset, the format, the length (twice) and the segment count.
    for (const auto& [offset, value] : {std::pair{2, 0xFF}, {16, 0xFF}, {29, 6}, {31, 4}, {31, 0x1E}, {34, 0xFF}}) {
        // A new copy for each case, so that only one byte is wrong at a time.
        ByteBuffer damaged = sound;
        damaged[offset] = value;
        EXPECT_EQ(CharacterMap(GuardedBuffer(damaged)).GetGlyphIndex('A'), 0) << offset;
    }
}

}  // namespace
