#include "core/printer/test_page.h"

#include "core/library/numbers.h"
#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/printer/printer_dc.h"

namespace {

constexpr i32 kMilsPerInch = 1000;

// Two opposite corners, in thousandths of an inch.
struct Bar {
    i32 x1, y1, x2, y2;
};

// clang-format off
constexpr Bar kPattern[] = {
    // The outer frame and the inner one.
    {0, 0, 2000, 10}, {1990, 0, 2000, 1000}, {2000, 990, 0, 1000}, {0, 1000, 10, 0},
    {30, 30, 1970, 40}, {1960, 30, 1970, 970}, {1970, 960, 30, 970}, {30, 970, 40, 30},
    // T, E, S and T.
    {100, 200, 500, 250}, {275, 200, 325, 800},
    {600, 200, 950, 250}, {600, 475, 900, 525}, {600, 750, 950, 800}, {600, 200, 650, 800},
    {1050, 200, 1400, 250}, {1050, 475, 1400, 525}, {1050, 750, 1400, 800}, {1050, 200, 1100, 525},
    {1350, 475, 1400, 800},
    {1500, 200, 1900, 250}, {1675, 200, 1725, 800},
};
// clang-format on

BarRecord MakeBarRecord(int left, int top, int width, int height) {
    const bool vertical = width <= height;
    const int thickness = std::max(vertical ? width : height, 1);
    return {.x = static_cast<u16>(vertical ? left + thickness / 2 : left),
            .y = static_cast<u16>(vertical ? top : top + thickness / 2),
            .length = static_cast<u16>(std::max(vertical ? height : width, 1)),
            .thickness = static_cast<u16>(thickness),
            .direction = vertical ? BarRecord::kVertical : BarRecord::kHorizontal};
}

class PrinterTestDC : public PrinterDC {
public:
    explicit PrinterTestDC(Driver& driver)
        : PrinterDC(driver),
          xResolution(driver.GetDevMode()->dmPrintQuality),
          yResolution(driver.GetDevMode()->dmYResolution),
          printerDrawsLines(driver.GetModel().GetCapabilities().lineFlags & LineFlag::kLine) {}

    void DrawBar(const Bar& bar) {
        const auto [left, right] = std::minmax({ToDots(bar.x1, xResolution), ToDots(bar.x2, xResolution)});
        const auto [top, bottom] = std::minmax({ToDots(bar.y1, yResolution), ToDots(bar.y2, yResolution)});
        if (printerDrawsLines) {
            Escape(EscapeCode::kDrawBar, AsBytes(MakeBarRecord(left, top, right - left, bottom - top)));
        } else if (Get()) {
            SetMapMode(Get(), MM_TEXT);
            PatBlt(Get(), left, top, right - left, bottom - top, BLACKNESS);
        }
    }

private:
    static i32 ToDots(i32 mils, i32 resolution) { return MulDivRound(mils, resolution, kMilsPerInch); }

    i32 xResolution;
    i32 yResolution;
    bool printerDrawsLines;
};

}  // namespace

void PrintTestPage(Driver& driver, TestPageMode mode) {
    PrinterTestDC dc(driver);
    dc.StartDoc("Printer Test");
    dc.StartPage();
    if (mode == TestPageMode::kPattern) {
        for (const Bar& bar : kPattern) dc.DrawBar(bar);
    }
    dc.EndPage();
    dc.EndDoc();
}
