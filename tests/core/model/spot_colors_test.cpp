#include "core/model/spot_colors.h"

#include "support/model_bench.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kCyan = 0xFFFF00, kMagenta = 0xFF00FF;
constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0;

// What each ink prints on its own.
DWordArray GetPureInks(const SpotColorSettings& settings) {
    const DWordArray palette = settings.GetPalette();
    return {palette[8], palette[4], palette[2], palette[1]};
}

TEST(SpotColors, StartFromTheModel) {
    const struct {
        const char* lines;
        u32 mode;
        u32 inkCount;
        DWordArray inks;
    } rows[] = {
        {"", 1, 1, {kBlack, kWhite, kWhite, kWhite}},
        {"Color=1\nColor.Spot=2", 2, 2, {kYellow, kCyan, kWhite, kWhite}},
        {"Color=1\nColor.Spot=2,4", 2, 4, {kYellow, kCyan, kMagenta, kWhite}},
        {"Color=1\nColor.Process=CMY", 1, 3, {kBlue, kRed, kBlack, kWhite}},
        {"Color=1\nColor.Spectrum=24", 4, 4, {kYellow, kCyan, kMagenta, kBlack}},
    };
    ForEachModel(rows, [](const PrinterModel& model, const auto& row) {
        SpotColorSettings settings;
        settings.InitFromModel(model);
        settings.Load(model.GetSettingsKey());
        EXPECT_EQ(static_cast<u32>(settings.mode), row.mode);
        EXPECT_EQ(settings.GetInkCount(), row.inkCount);
        EXPECT_EQ(GetPureInks(settings), row.inks);
    });
}

TEST(SpotColors, StoredInksAreMixedAndKeptUntilTheModeChanges) {
    const TestPrinter printer;
    // The ink count is more than the record has room for.
    const u32 stored[19] = {1, 1, 1, kYellow, 0, 0, 1, kCyan, 0, 0, 0, kRed, 0, 0, 0, kRed, 0, 0, 9};
    printer.GetKey().SetBinary("Settings:Spot Color", AsBytes(stored));
    SpotColorSettings settings{};
    settings.Load(printer.GetKey());

    settings.SetMode(SpotColorMode::kSpot);
    ASSERT_EQ(settings.GetPalette().GetSize(), 16);
    EXPECT_EQ(settings.GetPalette()[0], kWhite);
    EXPECT_EQ(settings.GetPalette()[15], kGreen);
    EXPECT_FALSE(settings.IsInkEnabled(2) || settings.IsInkEnabled(8));

    settings.SetMode(SpotColorMode::kSpot, true);
    EXPECT_EQ(GetPureInks(settings), (DWordArray{kYellow, kCyan, kRed, kRed}));
    EXPECT_EQ(SubtractiveBlend(0xFFC08040, 0x00C0C0C0), 0x814101);
}

}  // namespace
