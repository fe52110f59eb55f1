#include "core/ui/pages/stock_limits.h"

namespace {

// A quarter of an inch is always allowed, whatever the model says.
constexpr i32 kLargestMinimum = 6350;

// What `used` leaves of `total`.
i32 GetRoom(i32 total, i64 used) { return std::max(SaturateToInt(total - used), 0); }

// Cuts the second margin to the room that the first leaves.
void ShareRoom(i32 room, i32& first, i32& second) {
    first = Clamp(first, 0, room);
    second = Clamp(second, 0, room - first);
}

}  // namespace

StockLimits StockLimits::FromModel(const PrinterModel& model) {
    return {.minimumWidth = std::min(model.GetMinimumStockWidth().GetMicrometres(), kLargestMinimum),
            .maximumWidth = model.GetMaximumStockWidth().GetMicrometres(),
            .minimumLength = std::min(model.GetMinimumStockLength().GetMicrometres(), kLargestMinimum),
            .maximumLength = model.GetMaximumStockLength().GetMicrometres(),
            .tracking = model.GetStockTracking()};
}

FormData StockLimits::WithWidth(FormData stock, i32 width) const {
    stock.width = Clamp(width, minimumWidth, maximumWidth);
    const i32 room = GetRoom(maximumWidth, stock.width);
    if (i64{stock.leftMargin} + stock.rightMargin <= room) return stock;

    switch (tracking) {
        case StockTracking::kRight: ShareRoom(room, stock.rightMargin, stock.leftMargin); break;
        case StockTracking::kLeft: ShareRoom(room, stock.leftMargin, stock.rightMargin); break;
        case StockTracking::kCenter: stock.leftMargin = stock.rightMargin = room / 2; break;
    }
    return stock;
}

FormData StockLimits::WithLength(FormData stock, i32 length) const {
    stock.length = Clamp(length, minimumLength, GetRoom(maximumLength, i64{stock.topMargin} + stock.bottomMargin));
    return stock;
}

FormData StockLimits::WithMargin(FormData stock, Side side, i32 margin) const {
    i32& changed = side == Side::kLeft ? stock.leftMargin : stock.rightMargin;
    i32& other = side == Side::kLeft ? stock.rightMargin : stock.leftMargin;
    const i32 room = GetRoom(maximumWidth, stock.width);
    changed = std::max(margin, 0);
    switch (tracking) {
        case StockTracking::kRight:
        case StockTracking::kLeft: ShareRoom(room, changed, other); break;
        case StockTracking::kCenter: other = changed = std::min(changed, room / 2); break;
    }
    return stock;
}
