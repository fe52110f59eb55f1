#include "core/model/database/rfid_capabilities.h"

#include "core/model/database/flag_words.h"
#include "core/model/database/model_database.h"

namespace {

using namespace RfidSegment;
using namespace RfidTagType;

// One of the types that a family's ".Types" list may name.
struct SubType {
    const char* word;
    u32 tagType;
    u16 defaultSegments = 0;
};

constexpr SubType kIso18000Types[] = {{"6B", kIso18000Type6B, kData}};
constexpr SubType kEpcTypes[] = {{"Class1", kEpcClass1}, {"Class0+", kEpcClass0Plus}, {"Class0", kEpcClass0}};
constexpr SubType kEpcGen2Types[] = {
    {"Class1", kEpcGen2Class1}, {"Class2", kEpcGen2Class2}, {"Class3", kEpcGen2Class3}};
constexpr SubType kIso15693Types[] = {
    {"Generic", kIso15693Generic, kData},
    {"Tag-It", kIso15693TagIt, kData},
    {"I-Code", kIso15693ICode, kData},
    {"My-d", kIso15693MyD, kAll},
};

// A family is one tag type, or has sub-types.
struct Family {
    RfidFamily row;
    const char* key;
    u32 tagType = 0;
    std::span<const SubType> subTypes = {};
    WordCase subTypeCase = WordCase::kIgnored;
    u16 defaultSegments = 0;
    u16 defaultStartBlock = 0;
};

// The first type that a model supports in this order is its default.
constexpr Family kFamilies[] = {
    {.row = RfidFamily::kIso18000, .key = "ISO18000", .subTypes = kIso18000Types},
    {.row = RfidFamily::kEpc,
     .key = "EPC",
     .subTypes = kEpcTypes,
     .subTypeCase = WordCase::kExact,
     .defaultSegments = kData},
    {.row = RfidFamily::kEpcGen2,
     .key = "EPCGen2",
     .subTypes = kEpcGen2Types,
     .subTypeCase = WordCase::kExact,
     .defaultSegments = kEpc},
    {.row = RfidFamily::kUcodeEpc119, .key = "UCODE_EPC119", .tagType = kUcodeEpc119, .defaultSegments = kHeader},
    {.row = RfidFamily::kIso15693, .key = "ISO15693", .subTypes = kIso15693Types},
    {.row = RfidFamily::kICode1, .key = "ICode1", .tagType = kICode1, .defaultSegments = kAll, .defaultStartBlock = 5},
    {.row = RfidFamily::kPicotag,
     .key = "Picotag",
     .tagType = kPicotag,
     .defaultSegments = kAll,
     .defaultStartBlock = 3},
    {.row = RfidFamily::kTagIt, .key = "TagIt", .tagType = kTagIt, .defaultSegments = kData},
    {.row = RfidFamily::kTagSys, .key = "TagSys", .tagType = kTagSys, .defaultSegments = kData},
    {.row = RfidFamily::kUcodeHsl, .key = "UCODE_HSL", .tagType = kUcodeHsl, .defaultSegments = kData},
};

u16 MatchSegments(const StringArray& items) {
    return MatchWords(items, {{"All", kAll},
                              {"Header", kHeader},
                              {"Data", kData},
                              {"EPC", kEpc},
                              {"TID", kTid},
                              {"User", kUser},
                              {"Control", kControl},
                              {"Reserved", kReserved}});
}

// All of a row but its tag types and its default segments.
RfidTagTypeRow ReadRfidTagType(PropertySet& rfid, const Family& family) {
    const OString key = family.key;
    const i32 startBlock = rfid.GetInt(key + ".StartBlock.Default");
    RfidTagTypeRow row{};
    row.present = true;
    row.segments = MatchSegments(rfid.GetList(key + ".Segments"));
    row.defaultSegment = MatchSegments({rfid.GetValue(key + ".Segments.Default")});
    row.defaultStartBlock = startBlock ? static_cast<u16>(startBlock) : family.defaultStartBlock;
    row.flags = FlagIf(rfid.GetBool(key + ".StartBlock"), RfidTagTypeRow::kStartBlock) |
                FlagIf(rfid.GetBool(key + ".WriteProtect"), RfidTagTypeRow::kWriteProtect) |
                MatchRestrictedMethods(rfid.GetList(key + ".RestrictedMethods"));
    return row;
}

void ReadFamily(PropertySet& rfid, const Family& family, RfidCapabilities& capabilities) {
    RfidTagTypeRow row = ReadRfidTagType(rfid, family);
    const auto add = [&](u32 tagType, u16 defaultSegments) {
        row.tagTypes |= tagType;
        if (!row.segments) row.segments = defaultSegments;
        if (!capabilities.defaultTagType) capabilities.defaultTagType = tagType;
    };
    for (const OString& item : rfid.GetList(OString(family.key) + ".Types")) {
        for (const SubType& type : family.subTypes) {
            if (IsWord(item, type.word, family.subTypeCase)) add(type.tagType, type.defaultSegments);
        }
    }
    add(family.tagType, family.defaultSegments);
    capabilities.rows[static_cast<size_t>(family.row)] = row;
}

}  // namespace

RfidFamily RfidTagTypeToRow(u32 tagType) {
    for (const Family& family : kFamilies) {
        const bool isMember = family.subTypes.empty()
                                  ? family.tagType == tagType
                                  : std::ranges::count(family.subTypes, tagType, &SubType::tagType) > 0;
        if (isMember) return family.row;
    }
    return RfidFamily::kEpc;
}

u32 GetRfidTagTypeMask(const RfidCapabilities& capabilities) {
    u32 mask = 0;
    for (const RfidTagTypeRow& row : capabilities.rows) mask |= row.tagTypes;
    return mask;
}

RfidCapabilities ModelDatabase::BuildRfidCapabilities() {
    RfidCapabilities data{};
    SelectLevel(ModelSectionLevel::kRfid);
    for (const Family& family : kFamilies) {
        if (GetBool(family.key)) ReadFamily(*this, family, data);
    }
    return data;
}
