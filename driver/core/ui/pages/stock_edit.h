#pragma once

#include "core/model/media/form_item.h"
#include "core/ui/framework/page.h"

// Edits the stock from the first keystroke on, so the caller passes a copy and keeps it only when this answers true.
[[nodiscard]] bool RunStockEditDialog(const UPage& parent, FormItem& stock);

// Whether even a restricted user, or an application's sheet, may change the stock.
bool IsStockOpenToAll(const FormItem& stock);
