/*
 * Keeps the settings of an RFID data font consistent with its tag type and with what the printer
 * model can write. The tag type leads: a table of rules gives its format, segment and start block
 * limit, and changing the type resets the settings that depend on it. ApplyModelDefaults fits a
 * whole font to a model, while the setters change one aspect at a time. All of them work on the
 * one block that is stored as it is. The type name can also come from the rendering part's answer,
 * which is parsed here with checks on its offsets.
 */
#include "core/model/fonts/rfid_data_font.h"

#include "core/library/numbers.h"
#include "core/model/fonts/rfid_answer.h"
#include "core/model/printer_model.h"

namespace {

using namespace RfidTagType;

// What a font gets when the model offers neither its segment nor a default one.
enum class SegmentFallback { kData, kAll, kFirstOffered };

// The segment is the first choice when the type is set, taken without asking the model; FixSegment
// does that later. The fallback matters only when the model offers no bit of the current segment
// and names no default.
struct TagTypeRules {
    u32 tagType;
    u16 startBlockLimit;
    bool structured;
    u16 segment;
    SegmentFallback fallback = SegmentFallback::kData;
};

constexpr TagTypeRules kTagTypeRules[] = {
    {kTagIt, 8, false, RfidSegment::kData},
    {kIso15693Generic, 124, false, RfidSegment::kData},
    {kICode1, 16, false, RfidSegment::kAll, SegmentFallback::kFirstOffered},
    {kPicotag, 31, false, RfidSegment::kAll, SegmentFallback::kAll},
    {kIso15693MyD, 128, false, RfidSegment::kAll, SegmentFallback::kAll},
    {kIso15693TagIt, 66, false, RfidSegment::kData},
    {kIso15693ICode, 32, false, RfidSegment::kData},
    {kTagSys, 128, false, RfidSegment::kData},
    {kIso18000Type6B, 128, true, RfidSegment::kData, SegmentFallback::kFirstOffered},
    {kEpcClass0Plus, 1, true, RfidSegment::kData},
    {kEpcClass1, 1, true, RfidSegment::kData},
    {kUcodeEpc119, 48, true, RfidSegment::kHeader, SegmentFallback::kFirstOffered},
    {kEpcGen2Class1, 128, true, RfidSegment::kEpc, SegmentFallback::kFirstOffered},
    {kEpcGen2Class2, 128, true, RfidSegment::kEpc, SegmentFallback::kFirstOffered},
    {kEpcGen2Class3, 128, true, RfidSegment::kEpc, SegmentFallback::kFirstOffered},
    {kUcodeHsl, 64, false, RfidSegment::kAll},
};

constexpr u16 kMyDStartBlock = 3;
constexpr u16 kSegmentPreference[] = {RfidSegment::kData, RfidSegment::kAll, RfidSegment::kHeader, RfidSegment::kEpc,
                                      RfidSegment::kUser};

// What is no known tag type goes by the rules of EPC class 1.
const TagTypeRules& GetRules(u32 tagType) {
    // The inner call ends at once, because the table has a row for EPC class 1. A caller that must
    // tell an unknown type from a real EPC class 1 has to compare the row's tagType with its own,
    // as HasStructuredData does.
    const auto* rules = std::ranges::find(kTagTypeRules, tagType, &TagTypeRules::tagType);
    return rules == std::end(kTagTypeRules) ? GetRules(kEpcClass1) : *rules;
}

// Early versions stored the EPC tag types as 1 and 2.
bool IsOldEpcTagType(u32 tagType) { return tagType == 1 || tagType == 2; }

// The tag type, with an old EPC one replaced by the EPC type that the model has.
u32 UpdateTagType(u32 tagType, u32 supportedTagTypes) {
    // A model with both EPC types gets class 1. With neither, the old number is returned
    // unchanged.
    if (!IsOldEpcTagType(tagType)) return tagType;
    if (supportedTagTypes & kEpcClass1) return kEpcClass1;
    return supportedTagTypes & kEpcClass0Plus ? kEpcClass0Plus : tagType;
}

bool IsKnownSubType(u32 subType) {
    // User-defined counts as known, but kNone does not, so callers treat kNone separately.
    static constexpr u16 kKnown[] = {RfidSubType::kUserDefined,
                                     0x101,
                                     0x102,
                                     0x103,
                                     0x104,
                                     0x105,
                                     0x140,
                                     0x201,
                                     0x202,
                                     0x203,
                                     0x204,
                                     0x205,
                                     0x206,
                                     0x240};
    return std::ranges::count(kKnown, subType) != 0;
}

u16 GetFallbackSegment(SegmentFallback fallback, u16 offered) {
    if (fallback == SegmentFallback::kData) return RfidSegment::kData;
    if (fallback == SegmentFallback::kAll) return RfidSegment::kAll;
    // The order of preference decides, not the order of the bits: a model that offers the EPC and
    // user segments gets EPC. The result is 0 when none of the candidates is offered.
    const u16* segment = std::ranges::find_if(kSegmentPreference, [&](u16 candidate) { return candidate & offered; });
    return segment == std::end(kSegmentPreference) ? 0 : *segment;
}

// Offsets count from the start of the answer.
struct SubTypeAnswerEntry {
    u16 code;
    u16 nameOffset;
    u16 typeNameOffset;
    u8 unused[6];
};
static_assert(sizeof(SubTypeAnswerEntry) == 12);

OString ReadAnswerText(Bytes answer, size_t offset) {
    // The offset must not lie beyond the answer's end, which ReadRfidSubTypes checks before it
    // calls. At most 127 bytes are taken, the room in typeName without its terminator.
    const Bytes rest = answer.subspan(offset);
    return OString::FromBytes(rest.first(std::min(rest.size(), sizeof RfidBlock::typeName - 1)));
}

}  // namespace

Array<RfidSubType> ReadRfidSubTypes(Bytes answer) {
    Array<RfidSubType> subTypes;
    for (const SubTypeAnswerEntry& entry : ReadRfidAnswerEntries<SubTypeAnswerEntry>(answer)) {
        if (entry.nameOffset >= answer.size() || entry.typeNameOffset >= answer.size()) continue;
        subTypes.Add(
            {entry.code, ReadAnswerText(answer, entry.nameOffset), ReadAnswerText(answer, entry.typeNameOffset)});
    }
    return subTypes;
}

RfidDataFont::RfidDataFont() : DataFont(DataFontKind::kRfid) { SetOptionFlag(true); }

void RfidDataFont::SetTagType(u32 tagType, const PrinterModel& model) {
    // Choosing the current type again leaves the user's format, segment and start block alone.
    if (tagType != block.tagType) ApplyTagTypeDefaults(tagType, model);
}

void RfidDataFont::ApplyTagTypeDefaults(u32 tagType, const PrinterModel& model) {
    const TagTypeRules& rules = GetRules(tagType);
    // Takes the type from the row and not from the argument, so an unknown type is stored as EPC
    // class 1. ResetStartBlock below reads this field, so it has to be set first.
    block.tagType = rules.tagType;
    block.subType = RfidSubType::kNone;
    block.formatSelector = rules.structured ? kHexFormat : kTextFormat;
    block.segment = rules.segment;
    SetWriteProtect(false);
    ClearTypeName();
    ResetStartBlock(model);
}

bool RfidDataFont::HasStructuredData() const {
    const TagTypeRules& rules = GetRules(block.tagType);
    return rules.tagType == block.tagType && rules.structured;
}

void RfidDataFont::SetTagSubType(u32 subType) {
    // Without this return, setting the same sub-type again would undo a format chosen since. A
    // sub-type that is neither none nor known leaves the format as it is.
    if (subType == block.subType) return;
    block.subType = subType;
    if (subType == RfidSubType::kNone) block.formatSelector = kHexFormat;
    if (IsKnownSubType(subType)) block.formatSelector = kSubTypeFormat;
}

u16 RfidDataFont::GetStartBlockLimit() const { return GetRules(block.tagType).startBlockLimit; }

void RfidDataFont::ResetStartBlock(const PrinterModel& model) {
    // This one type starts at block 3 on every model; the others take the model's value.
    block.startBlock = block.tagType == kIso15693MyD
                           ? kMyDStartBlock
                           : model.GetRfidCapabilities().GetTableRow(block.tagType).defaultStartBlock;
}

bool RfidDataFont::ApplyTypeName(Bytes subTypeAnswer) {
    bool listed = false;
    for (const RfidSubType& subType : ReadRfidSubTypes(subTypeAnswer)) {
        if (subType.code != block.subType) continue;
        // The loop runs on after a match, so of several entries with the same code the last one
        // gives the name.
        if (subType.typeName != GetTypeName()) SetTypeName(subType.typeName);
        listed = true;
    }
    return !listed;
}

bool RfidDataFont::IsSupportedByModel(const PrinterModel& model) const {
    const u32 supported = GetRfidTagTypeMask(model.GetRfidCapabilities());
    // Tests the updated type, so a font with an old EPC number counts as supported when the model
    // has either EPC type.
    return UpdateTagType(block.tagType, supported) & supported;
}

void RfidDataFont::ApplyModelDefaults(const PrinterModel& model) {
    SetOptionFlag(true);

    const RfidCapabilities& capabilities = model.GetRfidCapabilities();
    // The order matters: the tag type is settled first, because the checks of sub-type, start
    // block and segment below all go by it.
    block.tagType = UpdateTagType(block.tagType, GetRfidTagTypeMask(capabilities));
    if (!IsSupportedByModel(model)) ApplyTagTypeDefaults(capabilities.defaultTagType, model);
    if (HasStructuredData() && block.subType != RfidSubType::kNone && !IsKnownSubType(block.subType)) {
        ApplyTagTypeDefaults(block.tagType, model);
    }

    // Going through i16 makes a stored 0xFFFF count as -1 and become 0 instead of the limit. With
    // a limit of 128, a start block of 200 becomes 128.
    block.startBlock = static_cast<u16>(Clamp(static_cast<i16>(block.startBlock), 0, GetStartBlockLimit()));
    if (!model.RfidSupportsStartBlock(block.tagType)) ResetStartBlock(model);
    FixSegment(model);
}

void RfidDataFont::FixSegment(const PrinterModel& model) {
    const u16 offered = model.GetRfidSegments(block.tagType);
    // One shared bit is enough to keep the segment. Otherwise the model's default is taken, and 0
    // there means that it has none.
    if (block.segment & offered) return;
    block.segment = model.GetRfidDefaultSegment(block.tagType);
    if (block.segment == 0) block.segment = GetFallbackSegment(GetRules(block.tagType).fallback, offered);
}
