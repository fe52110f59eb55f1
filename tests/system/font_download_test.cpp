// Fonts are downloaded by clicks on the fonts page of the built library, and arrive at the rendering stand-in.
#include "core/model/fonts/downloaded_font.h"
#include "host/stand_ins/rendering_stand_in.h"
#include "resources/download_font_ids.h"
#include "resources/download_subset_ids.h"
#include "resources/fonts_ids.h"
#include "support/sheet_fixture.h"

namespace {

using FontDownloads = SheetTest;

// The inputs of a job's escapes of one kind, each without its first bytes.
std::string Join(const RecordedJob& job, EscapeCode code, size_t skipped = 0) {
    std::string bytes;
    for (const RecordedEscape& escape : job.escapes) {
        if (escape.code == code) bytes += ToText(Bytes(escape.input).subspan(skipped));
    }
    return bytes;
}

TEST_F(FontDownloads, AWholeFontAndASubsetAreSentAndCanBeSentAgainLater) {
    UsePrinter(kIndustrialModel);
    RenderingStandIn rendering(GetLibrary().GetModule());

    RunDeviceSheet([&](Dialog& sheet) {
        sheet.OpenPage("Fonts");
        for (const bool whole : {true, false}) {
            ui.ExpectMenu(IDM_FONTS_DOWNLOAD);
            ui.ExpectDialog([&](Dialog& dialog) {
                dialog.Select(IDC_DOWNLOAD_FACE, "Liberation Serif");
                if (whole) return dialog.Ok();
                dialog.Click(IDC_DOWNLOAD_BITMAP);
                dialog.Type(IDC_DOWNLOAD_SIZE, "10.5");
                ui.ExpectDialog([](Dialog& subset) {
                    subset.Select(IDC_SUBSET_LIST, "Digits");
                    subset.Ok();
                });
                dialog.Click(IDC_DOWNLOAD_SUBSET);
                dialog.Ok();
            });
            sheet.Click(IDC_FONTS_FONT_MENU);
        }
    });
    RunDeviceSheet([&](Dialog& sheet) {
        sheet.OpenPage("Fonts");
        EXPECT_EQ(sheet.GetItems(IDC_FONTS_LIST), (Texts{"Liberation Serif", "Liberation Serif 10.5"}));
        ui.ExpectMenu(IDM_FONTS_DOWNLOAD_ALL);
        sheet.Click(IDC_FONTS_TOOLS_MENU);
    });

    ASSERT_EQ(rendering.jobs.size(), 4u);
    const auto begin = rendering.GetEscapes(EscapeCode::kFontCommand).at(0).As<FontInfo>();
    const std::string file = Join(rendering.jobs[0], EscapeCode::kFontData, sizeof(u16));
    EXPECT_STREQ(begin.fileId, "S50");
    EXPECT_EQ(file.size(), begin.dataSize);
    EXPECT_EQ(ToBytes(file.substr(0, 4)), HexBytes("00010000")) << "The start of a TrueType file";

    std::string codes;
    for (const RecordedEscape& escape : rendering.jobs[1].escapes) {
        if (escape.code == EscapeCode::kGlyph) codes += static_cast<char>(escape.As<GlyphHeader>().code);
    }
    EXPECT_EQ(codes, " ,-.0123456789 ,-.0123456789");

    EXPECT_TRUE(Join(rendering.jobs[2], EscapeCode::kFontData, sizeof(u16)) == file);
    EXPECT_EQ(Join(rendering.jobs[3], EscapeCode::kGlyph), Join(rendering.jobs[1], EscapeCode::kGlyph));
}

}  // namespace
