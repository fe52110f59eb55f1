#include <set>

#include "core/ui/pages/page_setup_fixture.h"
#include "core/ui/pages/stock_limits.h"
#include "resources/stock_edit_ids.h"
#include "support/control_window.h"

namespace {

using Side = StockLimits::Side;
using enum StockTracking;

TEST(StockLimits, FitsWidthAndMarginsIntoTheWidestStock) {
    const FormData stock{.width = 50, .length = 50, .leftMargin = 10, .rightMargin = 20};
    const struct {
        StockTracking tracking;
        std::optional<Side> side;  // None for the width.
        i32 typed;
        std::array<i32, 3> widthLeftRight;
    } cases[] = {
        {kRight, {}, 0, {5, 10, 20}},
        {kRight, {}, 70, {70, 10, 20}},
        {kRight, {}, 75, {75, 5, 20}},
        {kRight, {}, 90, {90, 0, 10}},
        {kLeft, {}, 75, {75, 10, 15}},
        {kLeft, {}, 95, {95, 5, 0}},
        {kLeft, {}, INT32_MAX, {100, 0, 0}},
        {kCenter, {}, 75, {75, 12, 12}},
        {kLeft, Side::kLeft, -3, {50, 0, 20}},
        {kLeft, Side::kLeft, 40, {50, 40, 10}},
        {kRight, Side::kRight, 99, {50, 0, 50}},
        {kCenter, Side::kRight, 7, {50, 7, 7}},
        {kCenter, Side::kLeft, 40, {50, 25, 25}},
    };
    for (const auto& [tracking, side, typed, expected] : cases) {
        const StockLimits limits{5, 100, 5, 200, tracking};
        const FormData result = side ? limits.WithMargin(stock, *side, typed) : limits.WithWidth(stock, typed);
        EXPECT_EQ((std::array{result.width, result.leftMargin, result.rightMargin}), expected) << typed;
    }

    const StockLimits limits{5, 100, 5, 200, kLeft};
    EXPECT_EQ(limits.WithLength({.topMargin = 10, .bottomMargin = 20}, 500).length, 170);
    EXPECT_EQ(limits.WithMargin({.width = 101}, Side::kLeft, 5), FormData{.width = 101});
}

class StockEdit : public PageSetupTest {
protected:
    FormData GetStored(const OString& name) {
        CloseDriver();
        const FormItem* stock = GetDriver().GetStockList().FindByName(name);
        return stock ? stock->GetData() : FormData{};
    }
};

TEST_F(StockEdit, AHalfTypedWidthDoesNotCutTheMargins) {
    RunBehind(IDC_SETUP_NEW_STOCK, [](Dialog& dialog) {
        dialog.Fill(IDC_STOCK_LEFT_MARGIN, "0.1");
        dialog.Fill(IDC_STOCK_RIGHT_MARGIN, "0.2");
        dialog.Fill(IDC_STOCK_LENGTH, "0");
        EXPECT_EQ(dialog.GetText(IDC_STOCK_LENGTH), "0.25 in");
        dialog.Type(IDC_STOCK_WIDTH, "50 mm");  // On the way it is 50 inches.
        dialog.Ok();
    });
    EXPECT_EQ(GetStored("New Stock"),
              (FormData{.width = 50000, .length = 6350, .leftMargin = 2540, .rightMargin = 5080}));
}

TEST_F(StockEdit, CentredStockHasEqualMargins) {
    UsePrinter(kTwoColorModel);
    RunBehind(IDC_SETUP_NEW_STOCK, [](Dialog& dialog) {
        dialog.Fill(IDC_STOCK_WIDTH, "4");
        dialog.Type(IDC_STOCK_RIGHT_MARGIN, "0.15");
        EXPECT_EQ(dialog.GetText(IDC_STOCK_RIGHT_MARGIN), "0.15");
        EXPECT_EQ(dialog.GetText(IDC_STOCK_LEFT_MARGIN), "0.15");
        dialog.Fill(IDC_STOCK_LEFT_MARGIN, "3");
        EXPECT_EQ(dialog.GetText(IDC_STOCK_RIGHT_MARGIN), "0.25 in");
        // Below the model's own minimum.
        dialog.Fill(IDC_STOCK_WIDTH, "0.3");
        dialog.Ok();
    });
    EXPECT_EQ(GetStored("New Stock"),
              (FormData{.width = 7620, .length = 76200, .leftMargin = 6350, .rightMargin = 6350}));
}

TEST_F(StockEdit, ShowsTheDiagram) {
    RunBehind(IDC_SETUP_NEW_STOCK, [](Dialog& dialog) {
        const HWND diagram = dialog.GetItem(IDC_STOCK_DIAGRAM);
        RECT area{};
        GetClientRect(diagram, &area);
        UpdateWindow(diagram);
        std::set<COLORREF> colors;
        for (int x = 0; x < area.right; x += 4) colors.insert(ReadPixel(diagram, {x, area.bottom / 2}));
        EXPECT_GE(colors.size(), 3) << "The background, the liner and a label";
    });
}

TEST_F(StockEdit, RefusesReservedAndEmptyNames) {
    RunBehind(IDC_SETUP_NEW_STOCK, [&](Dialog& dialog) {
        for (const OString name : {"user DEFINED", "User", ""}) {
            dialog.Fill(IDC_STOCK_NAME, name);
            ExpectMessage(name.IsEmpty() ? IDS_STOCK_NAME_MISSING : IDS_STOCK_NAME_RESERVED);
            EXPECT_FALSE(dialog.TryOk());
            EXPECT_EQ(dialog.GetText(IDC_STOCK_NAME), "New Stock");
            EXPECT_TRUE(dialog.HasFocus(IDC_STOCK_NAME));
        }
        dialog.Ok();
    });
    EXPECT_EQ(GetStored("New Stock").length, 152400);
}

}  // namespace
