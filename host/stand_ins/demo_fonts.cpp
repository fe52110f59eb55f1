#include "core/library/byte_reader.h"
#include "core/library/code_page.h"
#include "core/model/database/rfid_capabilities.h"
#include "core/model/fonts/rfid_data_font.h"
#include "host/stand_ins/demo.h"

namespace {

using namespace RfidTagType;

struct TagType {
    u32 flag;
    const char* name;
};
constexpr TagType kTagTypes[] = {
    {kTagIt, "Tag-it"},
    {kIso15693Generic, "ISO 15693"},
    {kICode1, "I-Code 1"},
    {kPicotag, "Picotag"},
    {kIso15693MyD, "ISO 15693 my-d"},
    {kIso15693TagIt, "ISO 15693 Tag-it"},
    {kIso15693ICode, "ISO 15693 I-Code"},
    {kTagSys, "TagSys"},
    {kIso18000Type6B, "ISO 18000-6B"},
    {kEpcClass0, "EPC Class 0"},
    {kEpcClass0Plus, "EPC Class 0+"},
    {kEpcClass1, "EPC Class 1"},
    {kUcodeEpc119, "UCODE EPC 1.19"},
    {kEpcGen2Class1, "EPC Gen 2 Class 1"},
    {kEpcGen2Class2, "EPC Gen 2 Class 2"},
    {kEpcGen2Class3, "EPC Gen 2 Class 3"},
    {kUcodeHsl, "UCODE HSL"},
};
constexpr u32 kStructuredTagTypes =
    kIso18000Type6B | kEpcClass0Plus | kEpcClass1 | kUcodeEpc119 | kEpcGen2Class1 | kEpcGen2Class2 | kEpcGen2Class3;

struct SubType {
    u16 code;
    const char* name;
    const char* fixedData;
};
constexpr SubType kSubTypes[] = {
    {RfidSubType::kNone, "None", ""},      {0x101, "SGTIN-64", "2,3,14,20,25"},  {0x102, "SSCC-64", "8,3,14,39"},
    {0x201, "SGTIN-96", "8,3,3,24,20,38"}, {0x202, "SSCC-96", "8,3,3,24,34,24"}, {0x206, "GID-96", "8,28,24,36"},
};

// An answer of entries of 16-bit words, followed by the texts whose offsets they hold.
class DirectoryWriter {
public:
    DirectoryWriter(size_t count, size_t entrySize) : textStart(kHeaderSize + count * entrySize) {
        AddEntry({0, 0, 0, 0, static_cast<u16>(count), 0});
    }

    u16 AddText(const OString& text) {
        const auto offset = static_cast<u16>(textStart + texts.size());
        texts.Append(text.GetNarrowBytes());
        texts.Append(AsBytes('\0'));
        return offset;
    }
    void AddEntry(std::initializer_list<u16> words) {
        for (const u16 word : words) answer.Append(AsBytes(word));
    }
    ByteBuffer Finish() {
        answer.Append(texts);
        return answer;
    }

private:
    static constexpr size_t kHeaderSize = 12;

    size_t textStart;
    ByteBuffer answer;
    ByteBuffer texts;
};

ByteBuffer ListTagTypes(Bytes) {
    DirectoryWriter writer(std::size(kTagTypes), 4 * sizeof(u16));
    for (const TagType& type : kTagTypes) {
        writer.AddEntry({LOWORD(type.flag), HIWORD(type.flag), writer.AddText(type.name), 0});
    }
    return writer.Finish();
}

ByteBuffer ListSubTypes(Bytes input) {
    if (!(ByteReader(input).Read<u32>().value_or(0) & kStructuredTagTypes)) return {};
    DirectoryWriter writer(std::size(kSubTypes), 6 * sizeof(u16));
    for (const SubType& type : kSubTypes) {
        writer.AddEntry({type.code, writer.AddText(type.name), writer.AddText(type.fixedData), 0, 0, 0});
    }
    return writer.Finish();
}

struct EncodingAnswer {
    u16 size = sizeof(EncodingAnswer);
    u16 nameOffset = offsetof(EncodingAnswer, name);
    u16 tableOffset = offsetof(EncodingAnswer, table);
    wchar_t table[256] = {};
    char name[16] = {};
};

// Encodings that are named after a single-byte code page have a table, and so has "ANSI".
ByteBuffer DescribeEncoding(Bytes input) {
    const OString encoding = OString::FromBytes(input);
    const UINT codePage = encoding == "ANSI" ? kWesternCodePage : encoding.ToInt();
    EncodingAnswer answer;
    CPINFO info;
    if (codePage <= CP_THREAD_ACP || !GetCPInfo(codePage, &info) || info.MaxCharSize != 1) {
        answer.nameOffset = answer.tableOffset = 0;
        return ByteBuffer(AsBytes(answer));
    }
    ("CP" + OString::FromInt(codePage)).CopyTo(answer.name);
    for (size_t code = ' '; code < std::size(answer.table); ++code) {
        const auto byte = static_cast<char>(code);
        MultiByteToWideChar(codePage, MB_USEGLYPHCHARS, &byte, 1, &answer.table[code], 1);
    }
    return ByteBuffer(AsBytes(answer));
}

}  // namespace

void UseDemoFonts(RenderingStandIn& rendering) {
    for (const char* name : {"Font 0", "Font 1", "Font 2", "Font 3", "Font 4", "Font 5", "Font 6", "OCR-A", "OCR-B"}) {
        rendering.deviceFonts.push_back({.faceName = name});
    }
    rendering.deviceFonts.push_back(
        {.faceName = "Smooth", .pitchAndFamily = VARIABLE_PITCH | FF_SWISS, .isBitmap = false});

    rendering.SetAnswerer(EscapeCode::kGetEncodingTable, DescribeEncoding);
    rendering.SetAnswerer(EscapeCode::kListRfidTagTypes, ListTagTypes);
    rendering.SetAnswerer(EscapeCode::kListRfidSubTypes, ListSubTypes);
}
