// A data font whose text is written to the label's RFID tag.
#pragma once

#include "core/library/array.h"
#include "core/model/database/rfid_capabilities.h"
#include "core/model/fonts/data_font.h"

class PrinterModel;

// Stored as it is, and read by the rendering part.
struct RfidBlock {
    u16 size;
    u8 reserved[10];
    u32 tagType;
    u16 formatSelector;
    u16 writeProtect;
    u16 startBlock;
    u16 segment;
    u32 subType;
    char typeName[128];  // The sub-type's fixed data, or the user's.
};
static_assert(sizeof(RfidBlock) == 156 && offsetof(RfidBlock, tagType) == 12 && offsetof(RfidBlock, typeName) == 28);

// A data structure that the rendering part knows for a tag type.
struct RfidSubType {
    static constexpr u16 kUserDefined = 0;
    static constexpr u16 kNone = 0xFFFF;

    u16 code;
    OString name;
    OString typeName;
};
// The entries of the rendering part's answer that lie within it.
Array<RfidSubType> ReadRfidSubTypes(Bytes answer);

class RfidDataFont final : public DataFont {
public:
    // The format selectors that the defaults choose. The editor offers 0 to 3.
    static constexpr u16 kTextFormat = 0;
    static constexpr u16 kHexFormat = 1;
    static constexpr u16 kSubTypeFormat = 2;

    RfidDataFont();
    std::unique_ptr<DataFont> Clone() const override { return std::make_unique<RfidDataFont>(*this); }
    RfidDataFont* AsRfid() override { return this; }

    u32 GetTagType() const { return block.tagType; }
    // A change brings the tag type's defaults. What is no known tag type becomes EPC class 1.
    void SetTagType(u32 tagType, const PrinterModel& model);
    // Whether the tag type is one of those that have sub-types and a type name.
    bool HasStructuredData() const;

    u32 GetTagSubType() const { return block.subType; }
    // A change to a known sub-type, or to none, also chooses the format.
    void SetTagSubType(u32 subType);

    u16 GetFormatSelector() const { return block.formatSelector; }
    void SetFormatSelector(u16 format) { block.formatSelector = format; }
    bool IsWriteProtected() const { return block.writeProtect != 0; }
    void SetWriteProtect(bool on) { block.writeProtect = on; }
    u16 GetSegment() const { return block.segment; }
    void SetSegment(u16 segment) { block.segment = segment; }

    u16 GetStartBlock() const { return block.startBlock; }
    void SetStartBlock(u16 startBlock) { block.startBlock = startBlock; }
    u16 GetStartBlockLimit() const;
    void ResetStartBlock(const PrinterModel& model);

    OString GetTypeName() const { return OString::FromField(block.typeName); }
    // Cut to 127 characters.
    void SetTypeName(const OString& text) { text.CopyTo(block.typeName); }
    void ClearTypeName() { SetTypeName({}); }
    // Takes the type name that the rendering part's answer gives the sub-type. True when it gives none, so that the
    // text is the user's to edit.
    bool ApplyTypeName(Bytes subTypeAnswer);

    bool IsSupportedByModel(const PrinterModel& model) const;
    // Replaces whatever the model cannot write by the nearest thing that it can.
    void ApplyModelDefaults(const PrinterModel& model);
    void FixSegment(const PrinterModel& model);

private:
    bool AcceptsKind(DataFontKind recordKind) const override { return recordKind == DataFontKind::kRfid; }
    MutableBytes GetBlockBytes() override { return AsMutableBytes(block); }

    void ApplyTagTypeDefaults(u32 tagType, const PrinterModel& model);

    RfidBlock block{.size = sizeof(RfidBlock)};
};
