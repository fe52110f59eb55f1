/*
 * Asks a DPL printer how its memory is divided, reads the answer, stores the sizes and sends
 * changed ones back. WriteMemoryQuery puts the question, ParseMemoryAnswer turns the reply into a
 * DplMemorySizes and fills gaps from the store, and SendMemorySizes compares the wanted sizes with
 * those in the printer. The caller carries the sizes from one step to the next and decides when to
 * save them. Sizes are kilobytes in memory and in the store, but blocks of 4 in the printer's
 * commands.
 */
#include "dpl/dpl_memory.h"

#include "core/library/numbers.h"
#include "core/model/text_helpers.h"
#include "core/settings/settings_key.h"
#include "dpl/dpl_command_stream.h"
#include "dpl/dpl_setting_keys.h"

namespace {

constexpr wchar_t kRamAllocationKey[] = L"Settings:RAM Allocation";
constexpr wchar_t kScalingBufferKey[] = L"Settings:Scaling Buffer";
constexpr wchar_t kLabelLengthKey[] = L"Settings:Label Length";
constexpr wchar_t kStandardControlCodesKey[] = L"Settings:Standard Control Codes";

// A line of the printer's answer: the name, a colon, some characters of no interest, and the number.
struct AnswerField {
    const char* name;
    int skippedCharacters;
    // Multiplies the number in the answer: blocks become kilobytes, while the label length is
    // taken as it comes.
    i32 unit;
    i32 DplMemorySizes::*value;
    const wchar_t* key;
};
constexpr AnswerField kAnswerFields[] = {
    {"SCALABLE", 0, DplMemorySizes::kBlockSize, &DplMemorySizes::scalingBuffer, kScalingBufferKey},
    {"MODULE", 2, DplMemorySizes::kBlockSize, &DplMemorySizes::memoryAllocation, kRamAllocationKey},
    {"LABEL SIZE", 5, 1, &DplMemorySizes::labelLength, kLabelLengthKey},
};

// In "MODULE:  20\r" the two characters after the colon are skipped, and 20 blocks give 80
// kilobytes.
std::optional<i32> FindValue(const OString& answer, const AnswerField& field) {
    const int name = answer.Find(field.name);
    const int colon = name < 0 ? -1 : answer.Find(':', name);
    if (colon < 0) return std::nullopt;
    OString value = answer.Mid(colon + 1);
    // Cutting at the line end comes before the skipping, so that a short value cannot pick up
    // digits from the next line.
    if (const int lineEnd = value.Find('\r'); lineEnd >= 0) value.Truncate(lineEnd);

    const OString number = value.Mid(field.skippedCharacters);
    if (!IsAllDigits(number.Left(1))) return std::nullopt;
    // The product is formed in 64 bits and then limited, as a large number times 4 may not fit an
    // i32.
    return SaturateToInt(i64{number.ToInt()} * field.unit);
}

// Leaves the value untouched when nothing is stored, which is how the defaults of DplMemorySizes
// survive.
bool ReadStored(const SettingsKey& store, const wchar_t* key, i32& value) {
    const std::optional<u32> stored = store.GetDword(key);
    if (stored) value = static_cast<i32>(*stored);
    return stored.has_value();
}

OString FormatBlocks(i32 kilobytes) {
    constexpr i64 kBlockSize = DplMemorySizes::kBlockSize;
    // Rounds up, so the printer never gets less than was asked for: 80 gives 20 blocks, and 81
    // gives 21.
    return OString::FromInt(static_cast<int>((kilobytes + kBlockSize - 1) / kBlockSize));
}

// A new allocation wipes the modules, so the rendering part must forget what it has cached in them.
void ClearCachedModules(DplCommandStream& stream, const DplModelRecord& record) {
    std::string letters;
    for (size_t i = 0; i < record.modules.size(); ++i) {
        if (record.modules[i].Exists()) letters += kDplModuleLetters[i];
    }
    if (letters.empty()) return;
    // The internal module goes first. With modules A and D on offer, three commands are sent:
    // internal, A, D.
    for (const char letter : kInternalModule + letters) {
        stream.SendCacheCommand({CacheCommand::kClearModule, static_cast<u32>(letter)});
    }
}

}  // namespace

bool DplMemorySizes::Load(const SettingsKey& store) {
    ReadStored(store, kLabelLengthKey, labelLength);
    // A missing allocation ends the reading, so the scaling buffer then keeps its present value.
    // The label length has no say in the result.
    return ReadStored(store, kRamAllocationKey, memoryAllocation) &&
           ReadStored(store, kScalingBufferKey, scalingBuffer);
}

void DplMemorySizes::Save(const SettingsKey& store) const {
    store.SetInt(kRamAllocationKey, memoryAllocation);
    store.SetInt(kScalingBufferKey, scalingBuffer);
    // An unknown length is not written, so a length stored earlier stays.
    if (labelLength != kUnknownLength) store.SetInt(kLabelLengthKey, labelLength);
}

void WriteMemoryQuery(DplCommandStream& stream, const SettingsKey& store) {
    char stx = stream.GetControlCodes().stx;
    // Nothing in the driver writes this switch, but an installation may.
    if (const std::optional<u8> standard = store.GetRecord<u8>(kStandardControlCodesKey)) {
        stx = *standard ? DplControlCodes().stx : '~';
    }
    stream << stx << "KQ";
}

std::optional<DplMemorySizes> ParseMemoryAnswer(const OString& answer, const SettingsKey& store) {
    DplMemorySizes sizes;
    bool found = false;
    for (const AnswerField& field : kAnswerFields) {
        if (const std::optional<i32> value = FindValue(answer, field)) {
            sizes.*field.value = *value;
            found = true;
        } else {
            ReadStored(store, field.key, sizes.*field.value);
        }
    }
    // Stored values alone do not count as an answer; at least one field must have come from the
    // printer.
    return found ? std::optional(sizes) : std::nullopt;
}

void SendMemorySizes(DplCommandStream& stream, const DplModelRecord& record, const DplMemorySizes& sizes,
                     const std::optional<DplMemorySizes>& inPrinter) {
    StringArray parts;
    if (!inPrinter || sizes.memoryAllocation != inPrinter->memoryAllocation) {
        // Sent before the job below is started, and only for a new allocation; a change of the
        // scaling buffer alone leaves the cache as it is.
        ClearCachedModules(stream, record);
        parts.Add("M" + FormatBlocks(sizes.memoryAllocation));
    }
    if (!inPrinter || sizes.scalingBuffer != inPrinter->scalingBuffer)
        parts.Add("S" + FormatBlocks(sizes.scalingBuffer));
    if (parts.IsEmpty()) return;

    stream.StartJob("Memory Settings");
    // Sizes of 80 and 60 that both have to be sent give "KM20:S15" after the STX character.
    stream << stream.GetControlCodes().stx << 'K' << parts.Join(":").GetNarrow() << EndLine;
    stream.EndJob();
}
