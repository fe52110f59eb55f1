#include "core/printer/font_download.h"

#include "core/library/byte_reader.h"
#include "core/model/fonts/log_font.h"
#include "host/stand_ins/stand_ins.h"
#include "support/policy_driver.h"

namespace {

constexpr char kFace[] = "Liberation Sans";

DownloadedFont MakeFont(FontType type) {
    DownloadedFont font{.type = type, .faceName = kFace};
    font.info.location = 'A';
    return font;
}

// Each character has its own code.
DownloadedFont MakeBitmapFont(std::string_view characters) {
    DownloadedFont font = MakeFont(FontType::kBitmap);
    font.SetEncodingTable({});
    for (const char c : characters) font.encodingTable[c] = c;
    return font;
}

// The font escapes of a job: "2.1" is command 2 with argument 1, "D" a chunk of data, "[A]" the glyph of code 'A'.
std::string Outline(const RecordedJob& job) {
    std::string text;
    for (const RecordedEscape& escape : job.escapes) {
        if (escape.code == EscapeCode::kFontCommand) {
            const auto info = escape.As<FontInfo>();
            text += std::to_string(static_cast<int>(info.command)) + '.' + std::to_string(info.argument) + ' ';
        } else if (escape.code == EscapeCode::kGlyph) {
            text += std::string{'[', static_cast<char>(escape.As<GlyphHeader>().code), ']', ' '};
        } else if (escape.code == EscapeCode::kFontData && !text.ends_with("D ")) {
            text += "D ";
        }
    }
    return text + (job.ended ? "end" : "");
}

// What Windows itself says about a font, and how it draws it.
class WindowsFont {
public:
    explicit WindowsFont(const LOGFONTW& description) : font(CreateFontIndirectW(&description)) {
        GetTextMetricsW(dc.Get(), &metrics);
    }

    ByteBuffer ReadFile() const {
        ByteBuffer file(GetFontData(dc.Get(), 0, 0, nullptr, 0));
        GetFontData(dc.Get(), 0, 0, file.data(), file.size());
        return file;
    }

    FontInfo Describe(const OString& fullName) const {
        FontInfo info{.cellHeight = static_cast<u16>(metrics.tmHeight),
                      .characterHeight = static_cast<u16>(metrics.tmHeight - metrics.tmInternalLeading),
                      .averageWidth = static_cast<u16>(metrics.tmAveCharWidth),
                      .maximumWidth = static_cast<u16>(metrics.tmMaxCharWidth),
                      .ascent = static_cast<u16>(metrics.tmAscent),
                      .descent = static_cast<u16>(metrics.tmDescent),
                      .internalLeading = static_cast<u16>(metrics.tmInternalLeading),
                      .location = 'A'};
        fullName.CopyTo(info.fullName);
        return info;
    }

    // The input of a glyph escape, read off the drawing pixel by pixel.
    ByteBuffer DrawGlyph(u16 code, wchar_t character, bool turned) const {
        SIZE size;
        GetTextExtentPoint32W(dc.Get(), &character, 1, &size);
        const UniqueBitmap bitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
        const ScopedSelect canvas(dc.Get(), bitmap.Get());
        TextOutW(dc.Get(), 0, 0, &character, 1);

        const LONG rows = turned ? size.cx : size.cy;
        const LONG stride = ((turned ? size.cy : size.cx) + 7) / 8;
        ByteBuffer record;
        for (const LONG word :
             {LONG{code}, size.cx, size.cy, metrics.tmAscent, LONG{turned}, rows * stride, rows, stride}) {
            record.Append(AsBytes(static_cast<u16>(word)));
        }
        ByteBuffer dots(rows * stride);
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const auto [row, dot] = turned ? std::pair<int, int>(x, size.cy - 1 - y) : std::pair(y, x);
                if (GetPixel(dc.Get(), x, y) == RGB(0, 0, 0)) dots[row * stride + dot / 8] |= 0x80 >> dot % 8;
            }
        }
        EXPECT_EQ(std::ranges::any_of(dots, std::identity()), character != ' ');
        record.Append(dots);
        return record;
    }

    TEXTMETRICW metrics;

private:
    UniqueDC dc = CreateMemoryDC();
    UniqueFont font;
    ScopedSelect selection{dc.Get(), font.Get()};
};

// No installed font has a glyph without width.
constexpr wchar_t kZeroWidthSpace = 0x200B;
BOOL WINAPI MeasureText(HDC dc, const wchar_t* text, int count, SIZE* size) {
    return GetTextExtentPointW(dc, text, *text == kZeroWidthSpace ? 0 : count, size);
}

DWORD WINAPI ReadNothing(HDC, DWORD, DWORD, void*, DWORD) { return GDI_ERROR; }
DWORD WINAPI ReadOnlyTheSize(HDC, DWORD, DWORD, void* buffer, DWORD) { return buffer ? GDI_ERROR : 40000; }

class FontDownload : public testing::Test {
protected:
    bool Download(DownloadedFont& font) { return FontDownloader(*driver).Download(font); }
    void Name(DownloadedFont& font) { FontDownloader(*driver).BuildFontNames(list, font); }

    void ExpectCommandsToCarry(FontInfo info) {
        for (const RecordedEscape& escape : rendering.GetEscapes(EscapeCode::kFontCommand)) {
            info.command = escape.As<FontInfo>().command;
            info.argument = escape.As<FontInfo>().argument;
            EXPECT_EQ(escape.input, ByteBuffer(AsBytes(info)));
        }
    }

    RenderingStandIn rendering;
    TestDriver driver{kIndustrialModel};
    DownloadedFontList list;
};

TEST_F(FontDownload, MakesAFileNameOfFaceSizeAndStyle) {
    const struct {
        OString face;
        FontType type;
        u16 weight;
        bool italic;
        int maxLength;
        const char* first;
        const char* second;
    } cases[] = {
        {"Courier New", FontType::kBitmap, FW_BOLD, true, 16, "COURIERNEW12BI", "COURIERNEW12BI2"},
        {"Courier New", FontType::kBitmap, FW_BOLD, true, 12, "COURIERN12BI", "COURIER12BI2"},
        {"Courier New", FontType::kBitmap, FW_BOLD, true, 3, "12BI", "12BI2"},
        {"Arial Narrow 2", FontType::kTrueType, FW_MEDIUM, false, 16, "ARIALNARROWR", "ARIALNARROWR2"},
        {L"MS \u660E\u671D", FontType::kTrueType, FW_LIGHT, false, 16, "FONTL", "FONTL2"},
        {"Segoe", FontType::kTrueType, 350, false, 16, "SEGOE", "SEGOE2"},
    };
    PolicyDriver other(driver.GetPrinter(), {.usesFileName = true});
    for (const auto& row : cases) {
        other.policy.maxNameLength = row.maxLength;
        DownloadedFont font{
            .type = row.type, .faceName = row.face, .weight = row.weight, .italic = row.italic, .pointSize = 129};
        font.info.location = 'R';
        list.DeleteAll();
        for (const OString name : {row.first, row.second}) {
            FontDownloader(other).BuildFontNames(list, font);
            EXPECT_EQ(font.GetFileName(), name);
            EXPECT_EQ(font.GetFilePath(), "R:" + name + ".FNT");
            list.Add(font);
        }
    }
}

TEST_F(FontDownload, TakesTheFirstFreeIdUntilThereIsNone) {
    list.Add(DownloadedFont())->SetFileId("S50");
    list.Add(DownloadedFont())->SetFileId("S52");
    DownloadedFont font = MakeFont(FontType::kTrueType);
    Name(font);
    EXPECT_EQ(font.GetFileId(), "S51");

    font.type = FontType::kBitmap;
    for (int i = 0; i < 50; ++i) {
        Name(font);
        list.Add(font);
    }
    EXPECT_EQ(font.GetFileId(), "898,899");
    EXPECT_EQ(font.GetFileName(), "LIBERATIONS12R50");

    DownloadedFont refused = MakeFont(FontType::kBitmap);
    Name(refused);
    EXPECT_EQ(refused.GetFileId() + refused.GetFileName(), "");
}

TEST_F(FontDownload, AFixedIdDescribesTheFont) {
    PolicyDriver other(driver.GetPrinter(), {.idIsFixed = true});
    for (const auto& [weight, id] : {std::pair{FW_LIGHT, "Arial Light Italic"},
                                     {FW_MEDIUM, "Arial Medium Italic"},
                                     {FW_SEMIBOLD, "Arial Italic"},
                                     {FW_BOLD, "Arial Bold Italic"}}) {
        DownloadedFont font{.type = FontType::kTrueType, .weight = static_cast<u16>(weight), .italic = true};
        FontDownloader(other).BuildFontNames(list, font);
        EXPECT_EQ(font.GetFileId(), id);
        EXPECT_EQ(font.GetFileName(), "");
    }
}

TEST_F(FontDownload, SendsTheWholeTrueTypeFileInChunks) {
    rendering.SetResult(EscapeCode::kFontCommand, 0);
    rendering.SetResult(EscapeCode::kFontData, 0);
    DownloadedFont font = MakeFont(FontType::kTrueType);
    font.weight = FW_BOLD;
    Name(font);
    ASSERT_TRUE(Download(font));

    ASSERT_EQ(rendering.jobs.size(), 1u);
    EXPECT_EQ(rendering.jobs[0].name, "Liberation Sans Bold");
    EXPECT_EQ(Outline(rendering.jobs[0]), "1.0 D 5.0 4.0 end");

    const WindowsFont original(MakeLogFont(kFace, {FW_BOLD}, ANSI_CHARSET));
    const ByteBuffer file = original.ReadFile();
    ASSERT_GT(file.size(), 3 * 16384u);
    ByteReader reader(file);
    for (const RecordedEscape& escape : rendering.GetEscapes(EscapeCode::kFontData)) {
        const auto size = static_cast<u16>(std::min<size_t>(reader.GetRemaining(), 16384));
        ByteBuffer chunk(AsBytes(size));
        chunk.Append(*reader.ReadBytes(size));
        ASSERT_TRUE(size > 0 && escape.input == chunk) << "before " << reader.GetPosition();
    }
    EXPECT_EQ(reader.GetRemaining(), 0u);

    FontInfo info = original.Describe("Liberation Sans Bold");
    info.dataSize = file.size();
    OString("S50").CopyTo(info.fileId);
    OString("LIBERATIONSANSB").CopyTo(info.fileName);
    ExpectCommandsToCarry(info);
    EXPECT_EQ(ToText(AsBytes(font.info)), ToText(AsBytes(info)));
}

TEST_F(FontDownload, SendsEachGlyphUprightAndTurned) {
    rendering.SetResult(EscapeCode::kGlyph, 0);
    DownloadedFont font = MakeBitmapFont(" Wf");
    font.encodingTable['$'] = 0x20AC;
    const WordArray sentTable = font.encodingTable;
    font.encodingTable['~'] = kZeroWidthSpace;
    const ImportPatch measuring(GetModuleHandleW(nullptr), "GetTextExtentPoint32W",
                                reinterpret_cast<void*>(MeasureText));
    font.italic = true;
    font.info.dataSize = 77;
    ASSERT_TRUE(Download(font));

    ASSERT_EQ(rendering.jobs.size(), 1u);
    EXPECT_EQ(rendering.jobs[0].name, "Liberation Sans Italic");
    EXPECT_EQ(Outline(rendering.jobs[0]), "2.0 [ ] [$] [W] [f] 6.0 4.0 2.1 [ ] [$] [W] [f] 6.0 4.0 end");

    // 12 points at 203 dots per inch.
    const WindowsFont original(MakeLogFont(kFace, {FW_NORMAL, true}, ANSI_CHARSET, -34));
    const std::vector<RecordedEscape> glyphs = rendering.GetEscapes(EscapeCode::kGlyph);
    u32 total = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const u16 code = glyphs[i].As<GlyphHeader>().code;
        EXPECT_EQ(glyphs[i].input, original.DrawGlyph(code, sentTable[code], i >= 4)) << i;
        total += glyphs[i].input.size() - sizeof(GlyphHeader);
    }

    FontInfo info = original.Describe("Liberation Sans Italic");
    info.glyphCount = 4;
    info.dataSize = 77;
    ExpectCommandsToCarry(info);
    EXPECT_EQ(font.info.dataSize, total);
    EXPECT_EQ(font.encodingTable, sentTable);
}

TEST_F(FontDownload, ScalesOnlyTheWidth) {
    DownloadedFont natural = MakeBitmapFont("H");
    DownloadedFont wide = natural;
    wide.scaleFactor = 2 * kFixedOne;
    ASSERT_TRUE(Download(natural) && Download(wide));

    const std::vector<RecordedEscape> glyphs = rendering.GetEscapes(EscapeCode::kGlyph);
    EXPECT_NEAR(glyphs.back().As<GlyphHeader>().advance, 2 * glyphs.front().As<GlyphHeader>().advance, 2);
    EXPECT_NEAR(wide.info.cellHeight, natural.info.cellHeight, 1);
}

TEST_F(FontDownload, SendsOnlyTheOrientationsThatTheModelTakes) {
    for (const auto& [orientations, outline] : {std::pair{"90", "2.1 [A] 6.0 4.0 end"}, {"180", "end"}}) {
        CustomModel model(kIndustrialModel);
        TestDriver other(model.Set("Font", std::string("Download.Bitmap.Orientation=") + orientations).Install());
        DownloadedFont font = MakeBitmapFont("A");
        EXPECT_EQ(FontDownloader(*other).Download(font), outline != std::string("end"));
        EXPECT_EQ(Outline(rendering.jobs.back()), outline);
        EXPECT_EQ(font.encodingTable['A'], 'A');
    }
}

TEST_F(FontDownload, LeavesOutGlyphsOfMoreThan65535Bytes) {
    DownloadedFont font = MakeBitmapFont("Wi");
    font.pointSize = 3600;
    ASSERT_TRUE(Download(font));
    EXPECT_EQ(Outline(rendering.jobs.back()), "2.0 [i] 6.0 4.0 2.1 [i] 6.0 4.0 end");
    EXPECT_EQ(font.encodingTable, MakeBitmapFont("i").encodingTable);

    font.scaleFactor = 4 * kFixedOne;
    EXPECT_FALSE(Download(font));
    EXPECT_EQ(Outline(rendering.jobs.back()), "2.0 end");
}

TEST_F(FontDownload, AFailureEndsTheJobUncommittedAndLeavesTheRecord) {
    const DownloadedFont trueType = MakeFont(FontType::kTrueType);
    const DownloadedFont bitmap = MakeBitmapFont("AB");
    const auto expectFailure = [&](const DownloadedFont& before, const char* outline) {
        rendering.ClearRecords();
        DownloadedFont font = before;
        EXPECT_FALSE(Download(font)) << outline;
        EXPECT_EQ(rendering.jobs.empty() ? "no job" : Outline(rendering.jobs.at(0)), outline);
        EXPECT_EQ(ToText(AsBytes(font.info)), ToText(AsBytes(before.info)));
        EXPECT_EQ(font.encodingTable, before.encodingTable);
        EXPECT_EQ(rendering.GetOpenContextCount(), 0);
    };

    expectFailure(MakeFont(FontType::kSpeedo), "no job");
    expectFailure(MakeFont(FontType::kBitmap), "no job");
    for (DownloadedFont uninstalled : {trueType, bitmap}) {
        uninstalled.faceName = "No Such Face";
        expectFailure(uninstalled, "no job");
    }
    for (const auto& [reader, outline] : {std::pair{&ReadNothing, "no job"}, {&ReadOnlyTheSize, "1.0 end"}}) {
        const ImportPatch unreadable(GetModuleHandleW(nullptr), "GetFontData", reinterpret_cast<void*>(reader));
        expectFailure(trueType, outline);
    }
    expectFailure(MakeBitmapFont(""), "end");
    for (bool* fault : {&rendering.failCreateDC, &rendering.failStartDoc}) {
        const ScopedValue failing(*fault, true);
        expectFailure(trueType, "no job");
        expectFailure(bitmap, "no job");
    }

    rendering.SetHandler(EscapeCode::kFontCommand, [](Bytes record, MutableBytes) { return record[0] >= 5 ? -1 : 1; });
    expectFailure(trueType, "1.0 D 5.0 end");
    expectFailure(bitmap, "2.0 [A] [B] 6.0 end");
    rendering.SetResult(EscapeCode::kFontData, -1);
    rendering.SetResult(EscapeCode::kGlyph, -1);
    expectFailure(trueType, "1.0 D end");
    expectFailure(bitmap, "2.0 [A] end");
    rendering.SetResult(EscapeCode::kFontCommand, -1);
    expectFailure(trueType, "1.0 end");
    expectFailure(bitmap, "2.0 end");
}

TEST(CodePageTable, HasAsciiBelowAndTheCodePageAbove) {
    const struct {
        u32 codePage;
        int code;
        u16 character;
    } cases[] = {
        {1252, 0x80, 0x20AC}, {850, 0x82, 0xE9}, {1251, 0xFF, 0x044F}, {64001, 128, 0x0530},
        {64001, 223, 0x058F}, {64001, 224, 0},   {64006, 192, 0},      {57002, 255, 0x097F},
        {2, 128, 128},        {2, 255, 255},     {12345, 0xE9, 0},     {932, 0xB1, 0xFF71},
    };
    for (const auto& row : cases) {
        const WordArray table = BuildCodePageToUnicodeTable(row.codePage);
        ASSERT_EQ(table.GetSize(), 256);
        EXPECT_EQ(table[row.code], row.character) << row.codePage << ' ' << row.code;
        for (int code = 0; code < 128; ++code) ASSERT_EQ(table[code], code < 32 ? 0 : code) << row.codePage;
    }
}

}  // namespace
