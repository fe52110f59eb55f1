#pragma once

#include "core/model/printer_model.h"
#include "core/settings/tagged_block.h"

// The blocks of a settings file that apply to the model's printer.
inline Array<TaggedBlock> ReadModelBlocks(OFile& file, const OString& tag, const PrinterModel& model) {
    return ReadTaggedBlocks(file, tag, {.modelName = model.GetModelName(), .driverName = model.GetModelCode()});
}
