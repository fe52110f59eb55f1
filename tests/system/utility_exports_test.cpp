#include "core/library/checksum.h"
#include "core/library/image_dither.h"
#include "core/library/image_stretch.h"
#include "support/staged_library.h"

namespace {

class UtilityExports : public testing::Test {
protected:
    // Runs a codec between buffers that end at unreadable pages. Nothing when it answers false.
    std::optional<std::string> Run(const char* name, Bytes input, u32 room) const {
        const GuardedBuffer source(input);
        const GuardedBuffer output(room);
        u32 size = room;
        if (OString(name).StartsWith("X16_Base64")) {
            library.Call(name, source.data(), source.size(), output.data(), &size);
        } else if (!library.Call<bool>(name, source.data(), source.size(), output.data(), &size)) {
            return {};
        }
        return ToText(Bytes(output).first(size));
    }

    ByteBuffer Dithered(ImageDither block, Bytes pixels, u32 width, const char* name = "X16_ImageDither_Dither") const {
        const GuardedBuffer image(pixels);
        block.SetImage(image.data(), width, image.size() / 3 / width);
        library.Call(name, &block);
        return ByteBuffer(Bytes(image));
    }

    static ByteBuffer Gradient() {
        ByteBuffer pixels;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) pixels.Append(std::array{u8(x * 16 + y * 3), u8(y * 16 + x), u8(x * y + 40)});
        }
        return pixels;
    }

    StagedLibrary library;
};

TEST_F(UtilityExports, Checksums) {
    EXPECT_EQ(library.Call<u16>("X16_CRC16", "123456789", 9u, u16{0xFFFF}), 0x29B1);
    EXPECT_EQ(library.Call<u16>("X16_CRC16", "123456789", 9u, u16{0}), 0x31C3);
    const u32 start = library.Call<u32>("X16_CRC32", "1234", 4u, 0u);
    EXPECT_EQ(library.Call<u32>("X16_CRC32", "56789", 5u, start), 0xCBF43926);
    EXPECT_EQ(library.Call<u32>("X16_CRC32", nullptr, 0u, start), start);
}

TEST_F(UtilityExports, Base64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFE\x01", "+//+AQ=="}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Run("X16_Base64_Encode", ToBytes(plain), text.size()), text);
        EXPECT_EQ(Run("X16_Base64_Decode", ToBytes(text), plain.size()), plain);
    }
    EXPECT_EQ(Run("X16_Base64_Decode", ToBytes("Zg"), 1), "f");
    EXPECT_EQ(Run("X16_Base64_Decode", ToBytes("Zm9vY"), 3), "foo");
    EXPECT_EQ(Run("X16_Base64_Decode", ToBytes("Zm9v\xE9m9v"), 3), "foo");
}

TEST_F(UtilityExports, Container) {
    const std::string plain = "label label label label";
    const ByteBuffer container = HexBytes("5A4C4942 17000000 10000000 789CCB494C4ACD51C841270164870861");
    EXPECT_EQ(Run("X16_LZ77_Encode", ToBytes(plain), container.size()), ToText(container));
    EXPECT_EQ(Run("X16_LZ77_Decode", container, plain.size()), plain);

    const ByteBuffer empty = HexBytes("5A4C4942 00000000 08000000 789C030000000001");
    EXPECT_EQ(Run("X16_LZ77_Encode", {}, 20), ToText(empty));
    EXPECT_EQ(Run("X16_LZ77_Decode", empty, 0), "");

    EXPECT_FALSE(Run("X16_LZ77_Decode", container, plain.size() - 1));
    EXPECT_FALSE(Run("X16_LZ77_Decode", ToBytes(ToText(container) + '!'), 100));
    for (u32 i = 0; i < container.size(); ++i) {
        EXPECT_FALSE(Run("X16_LZ77_Encode", ToBytes(plain), i)) << i;
        EXPECT_FALSE(Run("X16_LZ77_Decode", Bytes(container).first(i), 100)) << i;
        ByteBuffer damaged = container;
        damaged[i] ^= 0x01;
        EXPECT_FALSE(Run("X16_LZ77_Decode", damaged, 100)) << i;
    }
}

TEST_F(UtilityExports, RawStreams) {
    const ByteBuffer stream = HexBytes("4B4C4A0600");
    EXPECT_EQ(Run("X16_LZ77_RawEncode", ToBytes("abc"), 16), ToText(stream));
    EXPECT_FALSE(Run("X16_LZ77_RawEncode", ToBytes("abc"), 4));
    EXPECT_EQ(Run("X16_LZ77_RawDecode", stream, 10), "abc");
    EXPECT_EQ(Run("X16_LZ77_RawDecode", Bytes(stream).first(4), 3), "abc") << "only the end mark is missing";
    EXPECT_FALSE(Run("X16_LZ77_RawDecode", Bytes(stream).first(3), 3)) << "cut off";
    EXPECT_FALSE(Run("X16_LZ77_RawDecode", Bytes(stream).first(4), 2)) << "output left over";
}

TEST_F(UtilityExports, EveryDitherMethodGivesItsPixels) {
    // The CRC32 of the dithered gradient in grey, packed palette, eight colours, and packed eight colours with black.
    // The figures come from a separate rendering of the algorithms, not from this library.
    const struct {
        DitherMethod method;
        i16 selector;
        u32 checksums[4];
    } cases[] = {
        {DitherMethod::kThreshold, 0, {0x0C72F15A, 0x63C9194D, 0xCEA8FFB5, 0x34A330EC}},
        {DitherMethod::kMatrix, 0, {0x30D5A44A, 0x4BA02393, 0x9A455344, 0x0160B7DC}},
        {DitherMethod::kMatrix, 1, {0x2A9B419E, 0xFD4F11F3, 0x1AB26C53, 0x55898B7C}},
        {DitherMethod::kMatrix, 2, {0x0CA86668, 0x4AC823ED, 0x8E2588EF, 0x9DB9AB5E}},
        {DitherMethod::kPattern, 0, {0x8A9CA30C, 0x43AC13F2, 0xCDAB6EEF, 0xFB2463CD}},
        {DitherMethod::kPattern, 1, {0x8FEBD963, 0x93484009, 0xE67D8006, 0x570D12A9}},
        {DitherMethod::kPattern, 2, {0x208D6AF5, 0x50246A81, 0x234FEE5B, 0x734727D8}},
        {DitherMethod::kPattern, 3, {0xF6C50354, 0xEBE1D9E7, 0xB0DC2223, 0x58DBCD87}},
        {DitherMethod::kScreen, 6, {0x3887F12D, 0xC4739DDD, 0x9DA56F5E, 0xCAB9EBAF}},
        {DitherMethod::kScreen, 19, {0xDA6848F1, 0x447840E4, 0xE3AB19D5, 0xE26772D1}},
        {DitherMethod::kDiffusion, 0, {0x56D2029F, 0x8278AEFC, 0x7DB405D2, 0x9CCE69E5}},
        {DitherMethod::kDiffusionAlias, 1, {0x61BC0BE5, 0xC3578326, 0xE454B5AC, 0xA6D64C0F}},
    };
    for (const auto& [method, selector, checksums] : cases) {
        for (u32 mode = 0; mode < 4; ++mode) {
            ImageDither block = {.xOffset = 1, .yOffset = 2};
            block.SetPalette(DWordArray{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0)});
            block.SetColorMode(DitherColorMode{mode}, mode % 2);
            block.SetParameters(
                {.method = method, .matrix = selector, .pattern = selector, .weightSet = selector, .screen = selector});
            EXPECT_EQ(CRC32(Dithered(block, Gradient(), 16)), checksums[mode])
                << "method " << int(method) << ", selector " << selector << ", mode " << mode;
        }
    }
}

TEST_F(UtilityExports, DitherAdjustsMirrorsAndSmooths) {
    const DitherMethod none{9};
    const std::pair<DitherParameters, const char*> cases[] = {
        {{.method = none, .flags = DitherParameters::kInvert}, "FF01C0 408080 F6ECE2 D8CEC4"},
        {{.method = none, .contrast = 100}, "00FF00 FF8080 000000 000000"},
        {{.method = none, .brightness = 1, .redOffset = 2, .blueOffset = -3}, "00FF43 BE8183 081521 26333F"},
        {{.method = none, .flags = DitherParameters::kMirror}, "C08080 00FF40 28323C 0A141E"},
        {{.method = none, .flags = DitherParameters::kFlip}, "0A141E 28323C 00FF40 C08080"},
    };
    for (const auto& [parameters, expected] : cases) {
        const ImageDither block = {.colorMode = DitherColorMode::kEightColors, .parameters = parameters};
        EXPECT_EQ(Dithered(block, HexBytes("00FF40 C08080 0A141E 28323C"), 2), HexBytes(expected)) << expected;
    }

    const ImageDither matrix = {.parameters = {.method = DitherMethod::kMatrix}};
    EXPECT_EQ(Dithered(matrix, HexBytes("646464"), 1, "X16_ImageDither_DitherSmooth"), HexBytes("7F7F7F"));
}

TEST_F(UtilityExports, DitherClampsWildValues) {
    for (const DitherMethod method : {DitherMethod::kMatrix, DitherMethod::kPattern, DitherMethod::kScreen}) {
        const ImageDither highest = {.parameters = {.method = method, .matrix = 2, .pattern = 3, .screen = 19}};
        ImageDither wild = {.xOffset = -7,
                            .parameters = {.method = method, .matrix = 999, .pattern = 999, .screen = 999}};
        EXPECT_EQ(Dithered(wild, Gradient(), 16), Dithered(highest, Gradient(), 16));

        wild.colorMode = DitherColorMode::kPalette;
        wild.paletteCount = 5000;
        std::ranges::fill(wild.palette, RGB(1, 2, 3));
        EXPECT_EQ(Dithered(wild, HexBytes("102030 F0E0D0"), 2), HexBytes("030201 030201"));
    }
}

TEST_F(UtilityExports, StretchReadsEveryDepth) {
    // Two rows of two pixels, bottom row first: red and blue under blue and red.
    const u32 colors[] = {0x00FF0000, 0x000000FF};
    const std::pair<WORD, const char*> cases[] = {{1, "40 80"},
                                                  {4, "01 10"},
                                                  {8, "0001 0100"},
                                                  {16, "007C1F00 1F00007C"},
                                                  {24, "0000FF FF0000 FF0000 0000FF"},
                                                  {32, "0000FF11 FF000022 FF000033 0000FF44"}};
    for (const auto& [depth, hex] : cases) {
        const GuardedBuffer bits(HexBytes(hex));
        const BITMAPINFOHEADER header = {.biBitCount = depth};
        const ImageStretchBlock block = {.header = &header,
                                         .colorTable = colors,
                                         .bits = bits.data(),
                                         .width = 2,
                                         .height = 2,
                                         .stride = i16(bits.size() / 2),
                                         .destWidth = 3,
                                         .destHeight = 3,
                                         .destStride = 9};
        const GuardedBuffer output(27);
        library.Call("X16_ImageStretch_Stretch", &block, output.data());
        EXPECT_EQ(ByteBuffer(Bytes(output)),
                  HexBytes("FF0000 FF0000 0000FF  0000FF 0000FF FF0000  0000FF 0000FF FF0000"))
            << depth;
    }
}

TEST_F(UtilityExports, FileTimes) {
    const TempDirectory directory;
    const OString path = directory.Write("label.txt", "text");
    const FILETIME stamp = {0xD53E8000, 0x01C0B1DE};
    FILETIME written = {};
    EXPECT_EQ(library.Call<BOOL>("X16_OFile_SetTime", path.GetNarrow(), nullptr, nullptr, &stamp), TRUE);
    EXPECT_EQ(library.Call<BOOL>("X16_OFile_GetTime", path.GetNarrow(), nullptr, nullptr, &written), TRUE);
    EXPECT_EQ(CompareFileTime(&written, &stamp), 0);
    EXPECT_EQ(library.Call<BOOL>("X16_OFile_GetTime", "missing", nullptr, nullptr, &written), FALSE);
    EXPECT_EQ(library.Call<BOOL>("X16_OFile_SetTime", "missing", nullptr, nullptr, &stamp), FALSE);
}

TEST_F(UtilityExports, TrivialExports) {
    EXPECT_EQ(library.Call<BOOL>("DevQueryPrintEx", nullptr), TRUE);
    EXPECT_FALSE(library.Call<bool>("MonitorInterface", 1u, 2u));
    EXPECT_EQ(library.Call<BOOL>("DllInitialize", library.Get(), DWORD{DLL_THREAD_ATTACH}, nullptr), TRUE);
}

}  // namespace
