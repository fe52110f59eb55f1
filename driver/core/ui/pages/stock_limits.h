#pragma once

#include "core/model/media/form_item.h"
#include "core/model/printer_model.h"

// Keeps a stock within what a model can feed while one of its measures is changed. All are micrometres.
struct StockLimits {
    enum class Side { kLeft, kRight };

    static StockLimits FromModel(const PrinterModel& model);

    // A width that needs the room takes it from the margins, first from the one away from the guide edge.
    FormData WithWidth(FormData stock, i32 width) const;
    FormData WithLength(FormData stock, i32 length) const;
    // The other margin gives way; with centred stock it is the same.
    FormData WithMargin(FormData stock, Side side, i32 margin) const;

    i32 minimumWidth;
    i32 maximumWidth;
    i32 minimumLength;
    i32 maximumLength;
    StockTracking tracking;
};
