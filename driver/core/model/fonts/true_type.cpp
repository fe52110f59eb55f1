/*
 * Finds the glyph index of a character, and the character set of a face, by way of GDI. The reader
 * selects a font into its own memory DC, loads the 'cmap' table at the first glyph query and keeps
 * the parsed map. SelectFont must therefore come before GetGlyphIndex, whereas GetCharset needs no
 * selected font. CharacterMap checks the table's sizes once and then searches its words in host
 * order.
 */
#include "core/model/fonts/true_type.h"

#include "core/library/byte_reader.h"
#include "core/model/fonts/font_enumerator.h"

namespace {

// GetFontData expects the tag's first letter in the lowest byte.
constexpr DWORD kCmapTag = 'c' | 'm' << 8 | 'a' << 16 | 'p' << 24;
constexpr u16 kWindowsPlatform = 3;
constexpr u16 kSymbolEncoding = 0;
constexpr u16 kUnicodeEncoding = 1;
constexpr u16 kSegmentFormat = 4;

// Made of single bytes, so the structures below have no padding and can be read from any offset.
struct BigEndianWord {
    operator u16() const { return static_cast<u16>(high << 8 | low); }

    u8 high;
    u8 low;
};

struct CmapHeader {
    BigEndianWord version;
    BigEndianWord recordCount;
};

struct EncodingRecord {
    BigEndianWord platform;
    BigEndianWord encoding;
    BigEndianWord offsetHigh;
    BigEndianWord offsetLow;
};

// Four arrays with a word per segment follow: the ends, (a padding word,) the starts, the deltas and the range offsets.
// The glyph array fills the rest.
struct SubtableHeader {
    BigEndianWord format;
    BigEndianWord length;
    BigEndianWord language;
    BigEndianWord doubledSegmentCount;
    BigEndianWord searchHints[3];
};
static_assert(sizeof(CmapHeader) == 4 && sizeof(EncodingRecord) == 8 && sizeof(SubtableHeader) == 14);

// The last one counts.
std::optional<u32> FindWindowsSubtable(Bytes cmapTable) {
    ByteReader reader(cmapTable);
    CmapHeader header;
    if (!reader.Read(header)) return std::nullopt;

    std::optional<u32> offset;
    for (int i = 0; i < header.recordCount; ++i) {
        EncodingRecord record;
        if (!reader.Read(record)) return std::nullopt;
        if (record.platform != kWindowsPlatform) continue;
        if (record.encoding == kUnicodeEncoding || record.encoding == kSymbolEncoding) {
            offset = u32{record.offsetHigh} << 16 | record.offsetLow;
        }
    }
    return offset;
}

ByteBuffer ReadFontTable(HDC dc, DWORD tag) {
    const DWORD size = GetFontData(dc, tag, 0, nullptr, 0);
    if (size == GDI_ERROR) return {};
    ByteBuffer table(size);
    // A partial read leaves an empty table, which the character map takes as mapping nothing.
    if (GetFontData(dc, tag, 0, table.data(), table.size()) != table.size()) table.Clear();
    return table;
}

}  // namespace

CharacterMap::CharacterMap(Bytes cmapTable) {
    const std::optional<u32> offset = FindWindowsSubtable(cmapTable);
    ByteReader reader(cmapTable);
    SubtableHeader header;
    if (!offset || !reader.Seek(*offset) || !reader.Read(header) || header.format != kSegmentFormat) return;

    const u32 segments = header.doubledSegmentCount / 2;
    // Four arrays and the padding word: three segments need 13 words, so with the 14-byte header
    // the length must be at least 40.
    const size_t arrayWords = 4 * segments + 1;
    if (header.length < sizeof header + arrayWords * sizeof(u16)) return;
    const size_t size = header.length - sizeof header;
    if (size > reader.GetRemaining() || !words.SetSize(size / sizeof(u16))) return;

    for (u16& word : words) word = *reader.Read<BigEndianWord>();
    // Set only after all checks have passed. Until then the count is 0, and every lookup ends with
    // glyph 0.
    segmentCount = segments;
}

u16 CharacterMap::GetGlyphIndex(u16 character) const {
    const std::span<const u16> ends(words.data(), segmentCount);
    // The ends ascend, so the first one not below the character marks the only segment that can
    // hold it.
    const size_t segment = std::ranges::find_if(ends, [&](u16 end) { return end >= character; }) - ends.begin();
    if (segment == segmentCount) return 0;

    // The 1 skips the padding word. With three segments, segment 1 has its start at word 5, its
    // delta at 8 and its range offset at 11.
    const size_t startAt = segmentCount + 1 + segment;
    const size_t deltaAt = startAt + segmentCount;
    const size_t rangeOffsetAt = deltaAt + segmentCount;
    if (words[startAt] > character) return 0;
    // The sum wraps at 65536, which is how negative deltas work: 65507 + 65 gives glyph 36.
    if (words[rangeOffsetAt] == 0) return static_cast<u16>(words[deltaAt] + character);

    // A range offset counts bytes from its own place.
    const size_t glyphAt = rangeOffsetAt + words[rangeOffsetAt] / sizeof(u16) + (character - words[startAt]);
    // A 0 in the glyph array means unmapped, so the delta must not be added to it.
    if (glyphAt >= words.size() || words[glyphAt] == 0) return 0;
    return static_cast<u16>(words[deltaAt] + words[glyphAt]);
}

HDC TrueTypeFontReader::GetDC() {
    if (!dc) dc = CreateMemoryDC();
    return dc.Get();
}

void TrueTypeFontReader::SelectFont(const LOGFONTW& description) {
    if (font) return;
    font.Reset(CreateFontIndirectW(&description));
    if (font) selection.emplace(GetDC(), font.Get());
}

u16 TrueTypeFontReader::GetGlyphIndex(u16 character) {
    if (!font) return 0;
    // Read from the font selected in the DC. The map can be kept because a selected font is not
    // replaced.
    if (!characterMap) characterMap.emplace(ReadFontTable(GetDC(), kCmapTag));
    return characterMap->GetGlyphIndex(character);
}

u8 TrueTypeFontReader::GetCharset(const LOGFONTW& pattern) {
    for (const FontFace& face : ListFonts(GetDC(), OString::FromField(pattern.lfFaceName), DEFAULT_CHARSET)) {
        if (face.HasStyleOf(pattern)) return face.GetCharset();
    }
    return DEFAULT_CHARSET;
}
