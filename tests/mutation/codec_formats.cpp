// The formats that are read without a printer.
#include <numeric>

#include "core/fontui/character_sets/character_set_file.h"
#include "core/library/base64.h"
#include "core/library/compression.h"
#include "core/model/fonts/true_type.h"
#include "core/ui/pages/dither_preview.h"
#include "core/ui/pages/label_preview.h"
#include "mutation/formats.h"

namespace {

// Of any length up to some hundred bytes, and with repetitions for the compressor.
ByteBuffer MakeContent(Mutator& mutator) {
    ByteBuffer content(mutator.Below(400));
    // A small alphabet makes repetitions likely: with 1 every byte is 0, with 256 any value can
    // occur.
    const u32 alphabet = 1 + mutator.Below(256);
    for (u8& byte : content) byte = static_cast<u8>(mutator.Below(alphabet));
    return content;
}

std::string MakeBitmapFile(Mutator& mutator) {
    static constexpr u16 kBitCounts[] = {1, 4, 8, 16, 24, 32};
    const u16 bitCount = mutator.Pick(kBitCounts);
    const i32 width = 1 + mutator.Below(20);
    const i32 height = 1 + mutator.Below(20);
    // A negative height means rows from top to bottom. The fields left out are zero, which stands
    // for no compression and a palette of full size.
    const BITMAPINFOHEADER info{sizeof info, width, mutator.OneIn(2) ? height : -height, 1, bitCount};
    // Up to 8 bits a palette of 2^bitCount entries comes before the rows. With 4 bits it takes 4
    // << 4 = 64 bytes, so the rows start at 14 + 40 + 64 = 118.
    const DWORD rowsOffset = sizeof(BITMAPFILEHEADER) + sizeof info + (bitCount <= 8 ? sizeof(RGBQUAD) << bitCount : 0);
    const DWORD size = rowsOffset + GetDibStride(width, bitCount) * height;

    // Only the two headers are laid out here; the loop behind them fills palette and rows alike
    // with random bytes.
    std::string file =
        ToText(AsBytes(BITMAPFILEHEADER{'B' | 'M' << 8, size, 0, 0, rowsOffset})) + ToText(AsBytes(info));
    while (file.size() < size) file += static_cast<char>(mutator.Below(256));
    return file;
}

}  // namespace

// As blob text. Decoding never fails, so an input counts as accepted when it still gives as many bytes.
void MutateBase64(Campaign& campaign) {
    static constexpr std::string_view kWords[] = {"=", "==", "+", "A", "AAAA", "////"};
    campaign.Run([](Mutator& mutator) {
        const std::string sample = EncodeBlobText(MakeContent(mutator)).GetNarrow();
        const std::string text = mutator.DamageText(sample, kWords);
        ByteBuffer decoded;
        EXPECT_TRUE(Base64DecodeBuffer(Guard(text), decoded));
        EXPECT_LE(decoded.size(), text.size() * 3 / 4);

        // Decodes again into a buffer of exactly the length found before, so that a single byte
        // too many runs into the unreadable page. The size goes in as the room and comes back as
        // the length.
        const GuardedBuffer exact(decoded.size());
        u32 size = exact.size();
        Base64::Decode(Guard(text).As<char>(), text.size(), exact.data(), &size);
        EXPECT_EQ(ToText(exact), ToText(decoded));

        ByteBuffer content;
        EXPECT_TRUE(DecodeBlobText(text.c_str(), content) || content.empty());
        // The 2 makes up for padding: 4 bytes become 8 characters, two of them "=", and 4 + 2 just
        // reaches 8 * 3 / 4 = 6.
        return size + 2 >= sample.size() * 3 / 4;
    });
}

// The checksum is there to refuse damage, so few inputs are accepted; most get as far as the decompressor.
void MutateContainer(Campaign& campaign) {
    constexpr size_t kHeaderSize = 12;
    campaign.Run([](Mutator& mutator) {
        ByteBuffer container;
        EXPECT_TRUE(CompressInto(MakeContent(mutator), container));
        std::string input = mutator.DamageBytes(ToText(container));
        // Three in four inputs get the true length written back into the last four bytes of the
        // header, at offset 8, so that a length changed by the damage does not end the trial
        // early. Shorter inputs have no whole header, and the subtraction would wrap around.
        if (input.size() >= kHeaderSize && !mutator.OneIn(4)) {
            const u32 compressedSize = input.size() - kHeaderSize;
            MemCopy(&input[kHeaderSize - sizeof compressedSize], &compressedSize, sizeof compressedSize);
        }

        // The raw decoder gets the whole container, header included, and a room that is often too
        // small. It may refuse, but must not claim more bytes than it had room for.
        const GuardedBuffer room(mutator.Below(500));
        u32 size = room.size();
        EXPECT_TRUE(!LZ77::Decode(Guard(input).data(), input.size(), room.data(), &size) || size <= room.size());
        ByteBuffer content;
        return DecompressInto(Guard(input), content);
    });
}

void MutateBitmap(Campaign& campaign) {
    campaign.Run([](Mutator& mutator) {
        const GuardedBuffer file = Guard(mutator.DamageBytes(MakeBitmapFile(mutator)));
        // Gets the file before it is parsed, so the label preview also meets those that Parse
        // refuses.
        LabelPreview().LoadSample(file);
        const std::optional<BitmapFile> bitmap = BitmapFile::Parse(file);
        if (!bitmap) return false;

        DitherPreview preview;
        preview.SetSample(*bitmap,
                          mutator.OneIn(2) ? bitmap->GetSize() : DitherPreview::FitInto(bitmap->GetSize(), {24, 16}));
        // The parameters come from a DEVMODE, so they are as little to be trusted.
        DitherParameters parameters{.method = static_cast<DitherMethod>(mutator.Below(6))};
        mutator.DamageNumbers({reinterpret_cast<char*>(&parameters), sizeof parameters});
        static constexpr u32 kInks[] = {0xFFFFFF, 0x000000, 0xFF0000};
        // Between none and all three of the inks are passed, and drawing has to succeed even with
        // none.
        EXPECT_TRUE(preview.Draw(parameters, std::span(kInks, mutator.Below(std::size(kInks) + 1))));
        return true;
    });
}

// Accepted when some character still has a glyph.
void MutateCmap(Campaign& campaign) {
    // Two records, and a subtable of three segments: by a delta, through the glyph array, and the closing one.
    const std::string sample =
        ToText(HexBytes("0000 0002  0001 0000 00000014  0003 0001 00000014  0004 002E 0000 0006 0004 0001 0002"
                        "0043 0063 FFFF 0000  0041 0061 FFFF  FFC0 0002 0001  0000 0004 0000  0007 0008 0009"));
    // Undamaged, 0x41 plus the delta 0xFFC0 gives glyph 1 in 16 bits, while 0x61 finds 7 in the
    // glyph array and adds the delta 2, which makes 9.
    campaign.Run([&](Mutator& mutator) {
        const CharacterMap map{Guard(mutator.DamageBytes(sample))};
        bool mapsAny = map.GetGlyphIndex(UINT16_MAX) != 0;
        // The |= looks up each character even after a hit, where || would skip the remaining
        // lookups.
        for (u16 character = 0; character <= UINT8_MAX; ++character) mapsAny |= map.GetGlyphIndex(character) != 0;
        return mapsAny;
    });
}

void MutateCharacterSetFile(Campaign& campaign) {
    CharacterSetFile full{.codePage = 1252, .selection = GetPrintableCodes()};
    std::iota(full.table.begin(), full.table.end(), 0x100);
    CharacterSetFile upperHalf{.codePage = 1252};
    std::iota(upperHalf.table.begin(), upperHalf.table.end(), 0);
    const std::string samples[] = {ToText(FormatCharacterSetFile(full)), ToText(FormatCharacterSetFile(upperHalf))};

    campaign.Run([&](Mutator& mutator) {
        const auto content = ParseCharacterSetFile(Guard(mutator.DamageBytes(mutator.Pick(samples))));
        if (!content) return false;
        // Whatever the parser accepts must survive being saved and read again with the same table
        // and selection.
        const auto saved = ParseCharacterSetFile(FormatCharacterSetFile(*content));
        EXPECT_TRUE(saved && saved->table == content->table && saved->selection == content->selection);
        return true;
    });
}
