#include "core/model/fonts/font_block.h"

#include "core/library/base64.h"
#include "core/library/numbers.h"
#include "core/model/fonts/font_values.h"
#include "core/model/model_blocks.h"

namespace {

constexpr char kFontTag[] = "font";
constexpr char kKindAttribute[] = "type";

}  // namespace

FontBlockWriter::FontBlockWriter(OutputStream& stream, const OString& kindWord)
    : TaggedBlockWriter(stream, kFontTag, kKindAttribute, kindWord) {}

void FontBlockWriter::WriteUnlessEmpty(const OString& key, const OString& value) {
    if (!value.IsEmpty()) Write(key, value);
}

void FontBlockWriter::WritePercent(const OString& key, float factor) {
    if (factor != 1) Write(key, FormatPercent(factor));
}

void FontBlockWriter::WriteEncodingTable(const WordArray& table) {
    if (!table.IsEmpty()) WriteBlob("EncodingTable", AsBytes(ToFullEncodingTable(table)));
}

Array<TaggedBlock> ReadFontBlocks(OFile& file, const PrinterModel& model, const OString& kindWord) {
    Array<TaggedBlock> blocks = ReadModelBlocks(file, kFontTag, model);
    blocks.RemoveIf([&](const TaggedBlock& block) { return block.GetAttribute(kKindAttribute) != kindWord; });
    return blocks;
}

void ParseEncodingTable(const OString& blobText, WordArray& table) {
    ByteBuffer bytes;
    if (DecodeBlobText(blobText, bytes) && !bytes.empty()) table = EncodingTableFromBytes(bytes);
}
