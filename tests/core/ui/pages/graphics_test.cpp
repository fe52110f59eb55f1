#include "core/ui/pages/graphics.h"

#include "core/ui/controls/color.h"
#include "core/ui/pages/dither_preview.h"
#include "core/ui/pages/halftone.h"
#include "host/stand_ins/halftone_stand_in.h"
#include "resources/color_adjustment_ids.h"
#include "resources/dithering_setup_ids.h"
#include "resources/graphics_ids.h"
#include "support/control_window.h"
#include "support/page_fixture.h"

namespace {

constexpr char kSampleKey[] = "UserSettings:Graphics/Sample Bitmap";

// 1 by 2 pixels, top-down: black above white. Its table has two of the 256 colours.
ByteBuffer MakeSampleFile() {
    // The pixel data starts at 62: 14 bytes of file header, 40 of bitmap header and two colours of
    // 4 bytes. Each row is padded to 4 bytes, which makes 70 in all. The top pixel has index 255,
    // beyond the table, and must come out black; the lower one has index 1, white.
    return HexBytes(
        "424D 46000000 00000000 3E000000 28000000 01000000 FEFFFFFF 0100 0800 00000000"
        "00000000 00000000 00000000 02000000 00000000 00000000 FFFFFF00 FF000000 01000000");
}

TEST(BitmapFile, RefusesWhatTheEnginesCannotTake) {
    const ByteBuffer sound = MakeSampleFile();
    EXPECT_TRUE(BitmapFile::Parse(GuardedBuffer(sound)));
    // Every shorter piece, from 0 to 69 bytes, must be refused, wherever the cut falls.
    for (size_t size = 0; size < sound.size(); ++size) {
        EXPECT_FALSE(BitmapFile::Parse(GuardedBuffer(Bytes(sound).first(size)))) << size;
    }
    // Each row overwrites one field of the sound file at its offset. 0040 makes the width 0x4000,
    // or 16384. The least height is the lowest 32-bit number, which has no positive counterpart,
    // so it cannot simply be negated like other top-down heights.
    const struct {
        const char* fault;
        size_t offset;
        const char* bytes;
    } cases[] = {
        {"signature", 0, "4241"},        {"pixel offset", 10, "FFFFFFFF"}, {"old header", 14, "0C"},
        {"huge header", 14, "FFFFFFFF"}, {"no width", 18, "00"},           {"too wide", 18, "0040"},
        {"no height", 22, "00000000"},   {"least height", 22, "00000080"}, {"too high", 22, "00400000"},
        {"bit count", 28, "02"},         {"compressed", 30, "01"},
    };
    for (const auto& [fault, offset, bytes] : cases) {
        ByteBuffer file = sound;
        // The largest case needs 16384 rows of 4 bytes, 65536 in all. With that much present, a
        // size must be refused for itself and not because the data ends early.
        file.SetSize(100'000);  // Room for the rows of any of them.
        std::ranges::copy(HexBytes(bytes), file.data() + offset);
        EXPECT_FALSE(BitmapFile::Parse(file)) << fault;
    }
}

TEST(DitherPreview, KeepsProportionsUnlessTheyNearlyFit) {
    const auto fit = [](int width, int height) {
        const SIZE size = DitherPreview::FitInto({width, height}, {100, 100});
        return std::pair<int, int>(size.cx, size.cy);
    };
    EXPECT_EQ(fit(40, 20), std::pair(100, 50));
    EXPECT_EQ(fit(20, 40), std::pair(50, 100));
    // Keeping proportions would give about 91 by 100. So near to a full fit, the picture is
    // stretched instead.
    EXPECT_EQ(fit(100, 110), std::pair(100, 100));
    // In proportion the height would be 0.02, so it is held at 1 to leave something to draw.
    EXPECT_EQ(fit(5000, 1), std::pair(100, 1));
}

TEST(Halftone, IsImitatedByPatternAndGamma) {
    HalftoneBlock block{.adjustment = {.caRedGamma = 20000, .caGreenGamma = 10000, .caBlueGamma = 0}};
    // The pattern does not simply grow with the size number: 15 gives 3, but 17 gives 2.
    for (const auto& [size, pattern] : {std::pair{1, 0}, {2, 1}, {5, 2}, {6, 3}, {15, 3}, {17, 2}, {18, 3}}) {
        block.info.HTPatternSize = size;
        EXPECT_EQ(ImitateHalftone({}, block).pattern, pattern) << size;
    }
    // A gamma of 10000 is neutral. Twice that gives -30, and inverting turns the sign round. Zero
    // must still yield an offset, one beyond the whole range of a colour.
    EXPECT_EQ(ImitateHalftone({}, block).redOffset, -30);
    EXPECT_EQ(ImitateHalftone({}, block).greenOffset, 0);
    EXPECT_GT(ImitateHalftone({}, block).blueOffset, 255);
    EXPECT_EQ(ImitateHalftone({.flags = DitherParameters::kInvert}, block).redOffset, 30);
}

class Graphics : public PageTest {
protected:
    // Refers into the live device mode, so a test can both prepare values and see a page's edits
    // through it.
    DitherSettings& GetDither() { return GetDevMode().GetModelPart()->dither; }
    void Run(Script script, Here here = Here::current()) { RunPage(GetGraphicsPage(), std::move(script), here); }
    // The place is in percent of the preview's size.
    static COLORREF ReadPreview(Dialog& page, int x, int y) {
        const HWND preview = page.GetItem(IDC_GRAPHICS_PREVIEW);
        RECT area{};
        GetClientRect(preview, &area);
        // Forces a pending repaint, or the pixel could still show the state before the last
        // change. A place of 100 percent would lie just outside the client area.
        UpdateWindow(preview);
        return ReadPixel(preview, {area.right * x / 100, area.bottom * y / 100});
    }
    void ChooseFromMenu(Dialog& page, int command) {
        // The choice is queued before the click, because the menu waits for it inside the click.
        ui.ExpectMenu(command);
        page.RightClick(IDC_GRAPHICS_PREVIEW);
    }
    void UseSampleFile() { GetSettings().SetString(kSampleKey, folder.Write("sample.bmp", MakeSampleFile())); }

    const TempDirectory folder;
};

TEST_F(Graphics, EditsResolutionColourAndIntent) {
    UsePrinter(kTwoColorModel);
    Run([&](Dialog& page) {
        page.Screenshot("Graphics in colour");
        EXPECT_EQ(page.GetItems(IDC_GRAPHICS_INTENT).size(), 5u);
        EXPECT_FALSE(page.IsEnabled(IDC_GRAPHICS_MODEL_METHOD));
        page.SelectIndex(IDC_GRAPHICS_RESOLUTION, 1);
        // The page writes to the device mode straight away, without waiting for OK: 300 across in
        // the low word, 600 down in the high one.
        EXPECT_EQ(GetDevMode().GetResolution(), MAKELONG(300, 600));

        page.Select(IDC_GRAPHICS_COLOR, LoadText(IDS_MONOCHROME));
        EXPECT_EQ(GetDevMode().GetIcmMethod(), DMICMMETHOD_NONE);
        EXPECT_FALSE(page.IsEnabled(IDC_GRAPHICS_INTENT));
        EXPECT_EQ(page.GetText(IDC_GRAPHICS_INTENT), "");
        page.Select(IDC_GRAPHICS_COLOR, LoadText(IDS_COLOR));
        // Monochrome clears the intent, and going back to colour starts from "None" instead of the
        // earlier choice.
        EXPECT_EQ(page.GetText(IDC_GRAPHICS_INTENT), "None");
        page.Select(IDC_GRAPHICS_INTENT, LoadText(IDS_INTENT_CONTRAST));
        page.Ok();
    });
    const DEVMODEW& applied = *GetDriver().GetDevModeSnapshot();
    EXPECT_EQ(applied.dmColor, DMCOLOR_COLOR);
    // Choosing an intent also switches the colour matching method from none to the system's.
    EXPECT_EQ(applied.dmICMMethod, DMICMMETHOD_SYSTEM);
    EXPECT_EQ(applied.dmICMIntent, DMICM_CONTRAST);
}

TEST_F(Graphics, EachMethodHasItsOwnVariants) {
    const struct {
        int radio;
        DitherMethod method;
        size_t count;
        const char* choice;
        i16 DitherParameters::*field;
        i16 value;
    } cases[] = {
        {IDC_GRAPHICS_ORDERED, DitherMethod::kMatrix, 3, "4 x 4 dots", &DitherParameters::matrix, 1},
        {IDC_GRAPHICS_HALFTONE, DitherMethod::kPattern, 3, "8 x 8 dots", &DitherParameters::pattern, 3},
        {IDC_GRAPHICS_SCREEN, DitherMethod::kScreen, 20, nullptr, &DitherParameters::screen, 0},
        {IDC_GRAPHICS_DIFFUSION, DitherMethod::kDiffusion, 2, "Jarvis", &DitherParameters::weightSet, 1},
    };
    Run([&](Dialog& page) {
        const ScopedPlatform windows9x("system");  // Where the halftone method is the driver's own too.
        for (const auto& row : cases) {
            page.Check(row.radio);
            ui.ExpectDialog([&](Dialog& dialog) {
                const Texts items = dialog.GetItems(IDC_DITHER_VARIANT);
                EXPECT_EQ(items.size(), row.count);
                EXPECT_NE(dialog.GetText(IDC_DITHER_VARIANT), "");
                dialog.Select(IDC_DITHER_VARIANT, row.choice ? row.choice : items.at(0));
                dialog.Ok();
            });
            page.Click(IDC_GRAPHICS_DITHERING_SETUP);
            EXPECT_EQ(GetDither().method, row.method);
            EXPECT_EQ(GetDither().*row.field, row.value);
        }
        page.Check(IDC_GRAPHICS_THRESHOLD);
        EXPECT_FALSE(page.IsEnabled(IDC_GRAPHICS_DITHERING_SETUP));
    });
}

TEST_F(Graphics, ThePreviewFollowsTheColourDialogAndCancelUndoesIt) {
    UseSampleFile();
    Run([&](Dialog& page) {
        page.Check(IDC_GRAPHICS_THRESHOLD);
        ui.ExpectDialog([&](Dialog& dialog) {
            EXPECT_EQ(ReadPreview(page, 10, 10), UColor::kBlack);
            dialog.Check(IDC_ADJUST_NEGATIVE);
            // The page behind the open dialog is repainted some time after the check box changes,
            // so the test waits. This script ends without OK, and the preview must then return to
            // black.
            UiDriver::WaitUntil([&] { return ReadPreview(page, 10, 10) == UColor::kWhite; });
        });
        page.Click(IDC_GRAPHICS_ADJUST);
        EXPECT_EQ(ReadPreview(page, 10, 10), UColor::kBlack);

        ui.ExpectDialog([](Dialog& dialog) {
            dialog.Slide(IDC_ADJUST_BRIGHTNESS, -30);
            dialog.Slide(IDC_ADJUST_BLUE, 100);
            dialog.Check(IDC_ADJUST_FLIP);
            EXPECT_EQ(dialog.GetText(IDC_ADJUST_BRIGHTNESS_VALUE), "-30");
            dialog.Ok();
        });
        page.Click(IDC_GRAPHICS_ADJUST);
    });
    EXPECT_EQ(GetDither().brightness, -30);
    EXPECT_EQ(GetDither().blueOffset, 100);
    // The flag set beforehand survives, and the negative from the cancelled dialog is absent.
    EXPECT_EQ(GetDither().flags, DitherSettings::kAllowAdvancedOption | DitherParameters::kFlip);
}

TEST_F(Graphics, RemembersTheUsersSampleAndForgetsABadOne) {
    const OString path = folder.Write("sample.bmp", MakeSampleFile());
    Run([&](Dialog& page) {
        ui.ExpectFileDialog(path, [](Dialog& shown) { EXPECT_EQ(shown.GetCaption(), "Open Sample Graphic"); });
        page.DoubleClick(IDC_GRAPHICS_PREVIEW);
        // At first the sample of 1 by 2 pixels is stretched over the whole preview. With its
        // proportions locked it becomes an upright strip in the middle: the corner is bare, the
        // top centre still black. Without scaling it no longer reaches the top.
        EXPECT_EQ(ReadPreview(page, 2, 2), UColor::kBlack);
        EXPECT_EQ(ReadPreview(page, 98, 98), UColor::kWhite);
        ChooseFromMenu(page, IDM_SAMPLE_LOCK_ASPECT_RATIO);
        EXPECT_NE(ReadPreview(page, 2, 2), UColor::kBlack);
        EXPECT_EQ(ReadPreview(page, 50, 2), UColor::kBlack);
        ChooseFromMenu(page, IDM_SAMPLE_SCALE_TO_FIT);
        EXPECT_NE(ReadPreview(page, 50, 2), UColor::kBlack);
        // The sample and the way it is shown are no print settings, so there is nothing to apply,
        // yet OK stores the path.
        EXPECT_FALSE(page.CanApply());
        page.Ok();
    });
    EXPECT_EQ(GetSettings().GetString(kSampleKey), path);

    folder.Write("sample.bmp", "BM and nothing else");
    Run([&](Dialog& page) {
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_FALSE(menu.IsEnabled(IDM_SAMPLE_STANDARD) || menu.IsEnabled(IDM_SAMPLE_LOCK_ASPECT_RATIO));
            // The choice made in the first sheet was remembered. Choosing the item again turns
            // scaling back on, so the pixel read below lies on the standard picture.
            EXPECT_FALSE(menu.IsChecked(IDM_SAMPLE_SCALE_TO_FIT));
            menu.Choose(IDM_SAMPLE_SCALE_TO_FIT);
        });
        page.RightClick(IDC_GRAPHICS_PREVIEW);
        EXPECT_EQ(ReadPreview(page, 0, 98), UColor::kBlack);  // The dark end of the model's grey scale.
        page.Ok();
    });
    // The default shows that the bad path was replaced by an empty string, not that the key was
    // removed.
    EXPECT_EQ(GetSettings().GetString(kSampleKey, "absent"), "");
}

TEST_F(Graphics, HalftoneButtonsDoNothingWithoutTheSystemsLibrary) {
    // The stand-in lies beside this program, where a library without a path would be found.
    Run([](Dialog& page) {
        page.Click(IDC_GRAPHICS_ADJUST);
        page.Click(IDC_GRAPHICS_DITHERING_SETUP);
        EXPECT_FALSE(page.CanApply());
    });
}

TEST_F(Graphics, HalftoneButtonsOpenTheSystemsDialogs) {
    const HalftoneStandIn halftone;
    HalftoneBlock& block = *FindHalftoneBlock(GetDriver().GetDevMode());
    block.info.ColorInfo.RedGamma = 10001;
    GetDither().brightness = 5;
    GetDither().SetFlag(DitherParameters::kInvert, true);
    Run([&](Dialog& page) {
        // The first round cancels both dialogs. The second must then find nothing to apply and the
        // same texts as before, which proves that a cancelled dialog changed nothing.
        for (const int answer : {IDCANCEL, IDOK}) {
            EXPECT_FALSE(page.CanApply());
            ui.ExpectMessage("Picture: Sample, 180 x 160\nMonochrome: yes\nBrightness: 5\nContrast: 0\nNegative: yes",
                             answer);
            page.Click(IDC_GRAPHICS_ADJUST);
            // The 10001 stored above reaches the dialog as 10000.
            ui.ExpectMessage("device: no\nResolution: 203 x 203 dpi\nPattern: 5 (standard 5)\nRed gamma: 10000",
                             answer);
            page.Click(IDC_GRAPHICS_DITHERING_SETUP);
        }
    });
    EXPECT_EQ(GetDither().brightness, 25);
    EXPECT_EQ(GetDither().contrast, -20);
    EXPECT_TRUE(GetDither().flags & DitherParameters::kInvert);
    EXPECT_EQ(block.info.HTPatternSize, 7u);
}

}  // namespace
