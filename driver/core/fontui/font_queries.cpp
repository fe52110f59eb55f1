#include "core/fontui/font_queries.h"

#include "core/library/byte_reader.h"
#include "core/model/fonts/rfid_answer.h"
#include "core/printer/escapes.h"

namespace {

struct TagTypeAnswerEntry {
    u32 tagType;
    u16 nameOffset;  // From the start of the answer.
    u16 unread;
};
static_assert(sizeof(TagTypeAnswerEntry) == 8);

}  // namespace

std::optional<PrinterFontDescription> QueryPrinterFont(HDC printer, const LOGFONTW& font) {
    ByteBuffer answer;
    if (!QueryEscape(printer, EscapeCode::kDescribePrinterFont, AsBytes(font), answer)) return std::nullopt;
    return ByteReader(answer).Read<PrinterFontDescription>();
}

Array<RfidTagTypeName> ReadRfidTagTypes(Bytes answer) {
    Array<RfidTagTypeName> tagTypes;
    for (const TagTypeAnswerEntry& entry : ReadRfidAnswerEntries<TagTypeAnswerEntry>(answer)) {
        if (entry.nameOffset >= answer.size()) continue;
        tagTypes.Add({entry.tagType, ByteReader(answer.subspan(entry.nameOffset)).ReadNarrowText()});
    }
    return tagTypes;
}

Array<RfidTagTypeName> QueryRfidTagTypes(HDC printer) {
    ByteBuffer answer;
    if (!QueryEscape(printer, EscapeCode::kListRfidTagTypes, {}, answer)) return {};
    return ReadRfidTagTypes(answer);
}

OString GetRfidTagTypeName(const Array<RfidTagTypeName>& tagTypes, u32 tagType) {
    const auto found = std::ranges::find(tagTypes, tagType, &RfidTagTypeName::tagType);
    return found == tagTypes.end() ? OString() : found->name;
}
