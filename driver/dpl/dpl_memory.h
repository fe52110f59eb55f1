// How a DPL printer divides its memory: as it is stored, as the printer reports it, and as it is sent.
#pragma once

#include <optional>

#include "core/library/ostring.h"
#include "dpl/dpl_model_record.h"

class DplCommandStream;
class SettingsKey;

// Sizes are kilobytes. The printer counts in blocks.
struct DplMemorySizes {
    static constexpr i32 kBlockSize = 4;
    static constexpr i32 kLargest = 31744;
    static constexpr i32 kSmallestScalingBuffer = 60;
    static constexpr i32 kUnknownLength = -1;

    // Reads what is stored over the present values. False when one of the two sizes is not stored.
    [[nodiscard]] bool Load(const SettingsKey& store);
    void Save(const SettingsKey& store) const;
    bool operator==(const DplMemorySizes&) const = default;

    i32 memoryAllocation = 80;
    i32 scalingBuffer = kSmallestScalingBuffer;
    // The longest label that the rest of the memory holds, in hundredths of an inch.
    i32 labelLength = kUnknownLength;
};

void WriteMemoryQuery(DplCommandStream& stream, const SettingsKey& store);
// A value that the answer lacks is the stored one, else the default. Nothing when it has none of the three.
std::optional<DplMemorySizes> ParseMemoryAnswer(const OString& answer, const SettingsKey& store);

// Sends the sizes that differ from those in the printer; both when those are not known.
void SendMemorySizes(DplCommandStream& stream, const DplModelRecord& record, const DplMemorySizes& sizes,
                     const std::optional<DplMemorySizes>& inPrinter);
