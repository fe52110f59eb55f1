// Data fonts: printer fonts whose text becomes a bar code or is written to an RFID tag.
#pragma once

#include "core/library/memory.h"
#include "core/library/ostring.h"
#include "core/model/database/flag_words.h"

class BarCodeDataFont;
class RfidDataFont;

enum class DataFontKind : u32 { kNone, kOneDimensional, kTwoDimensional, kRfid };

// How applications see the font. The bytes are those at the end of a LOGFONT.
struct DataFontFace {
    u16 weight = FW_NORMAL;
    i16 adjustment = 0;
    u8 italic = 0;
    u8 underline = 0;
    u8 strikeOut = 0;
    u8 charset = ANSI_CHARSET;
    u8 outPrecision = 0;
    u8 clipPrecision = 0;
    u8 quality = 0;
    u8 pitchAndFamily = FF_MODERN;
};

// The start of a packed record, which the rendering part reads. The kind's option block follows it.
struct DataFontHeader {
    DataFontFace face;
    char name[32];  // Not terminated when full.
    DataFontKind kind;
    u32 resolution;
    u32 flags;
    u32 codePage;
    u8 reserved[12];
};
static_assert(sizeof(DataFontHeader) == 72 && offsetof(DataFontHeader, name) == 12 &&
              offsetof(DataFontHeader, kind) == 44 && offsetof(DataFontHeader, codePage) == 56);

class DataFont {
public:
    static constexpr u32 kDefaultResolution = 300;

    virtual ~DataFont() = default;
    virtual std::unique_ptr<DataFont> Clone() const = 0;

    DataFontKind GetKind() const { return kind; }
    bool IsBarCode() const { return kind == DataFontKind::kOneDimensional || kind == DataFontKind::kTwoDimensional; }
    bool IsRfid() const { return kind == DataFontKind::kRfid; }
    // Null for a font of the other class.
    virtual BarCodeDataFont* AsBarCode() { return nullptr; }
    virtual RfidDataFont* AsRfid() { return nullptr; }

    const OString& GetName() const { return name; }
    // Drops double quotes, and white space at both ends.
    void SetName(const OString& text);

    // The code page of the data: that of the face's character set, until one is set.
    u32 GetCodePage() const;
    void SetCodePage(u32 dataCodePage);
    bool IsUtfCodePage() const;
    bool GetOptionFlag() const { return flags & kOptionFlag; }
    void SetOptionFlag(bool on) { flags = WithFlag(flags, kOptionFlag, on); }

    // The header and the whole option block.
    u32 GetPackedSize() const { return static_cast<u32>(sizeof(DataFontHeader) + GetBlockBytes().size()); }
    ByteBuffer Pack() const;
    // Takes all but the name. False, with nothing changed, for a record that is cut short or of another class.
    [[nodiscard]] bool Unpack(Bytes record);
    u32 ComputeHash(u32 seed) const;

    DataFontFace face;
    u32 resolution = kDefaultResolution;  // In dpi. Setting it does not convert the dots in the option block.

protected:
    explicit DataFont(DataFontKind initialKind) : kind(initialKind) {}
    // Fonts are copied whole, as their own class, so that kind and block always agree.
    DataFont(const DataFont&) = default;
    DataFont& operator=(const DataFont&) = default;

    DataFontKind kind;

private:
    static constexpr u32 kOptionFlag = 0x00000002;
    static constexpr u32 kExplicitCodePage = 0x80000000;

    virtual bool AcceptsKind(DataFontKind recordKind) const = 0;
    // The room for the option block, whose first word says how much of it is in use.
    virtual MutableBytes GetBlockBytes() = 0;
    Bytes GetBlockBytes() const { return const_cast<DataFont*>(this)->GetBlockBytes(); }

    DataFontHeader PackCommon() const;
    void UnpackCommon(const DataFontHeader& header);
    // The target has room for the whole block.
    void PackBlock(MutableBytes target) const;
    [[nodiscard]] bool UnpackBlock(Bytes source);

    OString name;
    u32 flags = 0;
    u32 codePage = 0;
};
