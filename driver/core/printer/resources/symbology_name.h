/*
 * Turns a symbology into its text id by offset, so both lists must keep the same order.
 */
#pragma once

#include "core/model/database/bar_code_capability.h"
#include "resources/symbology_ids.h"

constexpr u32 GetSymbologyNameId(Symbology symbology) { return IDS_SYMBOLOGY_CODE39 + static_cast<u32>(symbology); }
static_assert(GetSymbologyNameId(Symbology::kMicroQrCode) == IDS_SYMBOLOGY_MICRO_QR_CODE);
