#include "core/model/fonts/data_font.h"

#include "core/library/byte_reader.h"
#include "core/library/checksum.h"
#include "core/library/code_page.h"

namespace {

// The part of an option block that is in use: what its first word claims, within `room`.
size_t UsedSize(Bytes block, size_t room) { return std::min<size_t>(ByteReader(block).Read<u16>().value_or(0), room); }

}  // namespace

void DataFont::SetName(const OString& text) {
    name = text;
    name.Remove('"');
    name.TrimWhitespace();
}

u32 DataFont::GetCodePage() const { return flags & kExplicitCodePage ? codePage : CharsetToCodePage(face.charset); }

void DataFont::SetCodePage(u32 dataCodePage) {
    codePage = dataCodePage;
    flags |= kExplicitCodePage;
}

bool DataFont::IsUtfCodePage() const {
    return (flags & kExplicitCodePage) && (codePage == CP_UTF7 || codePage == CP_UTF8);
}

DataFontHeader DataFont::PackCommon() const {
    DataFontHeader header{.face = face, .kind = kind, .resolution = resolution, .flags = flags, .codePage = codePage};
    const OString ansiName(name.GetWide());
    ansiName.GetNarrowView().copy(header.name, sizeof header.name);
    return header;
}

void DataFont::UnpackCommon(const DataFontHeader& header) {
    face = header.face;
    kind = header.kind;
    resolution = header.resolution;
    flags = header.flags;
    codePage = header.codePage;
}

ByteBuffer DataFont::Pack() const {
    ByteBuffer record(GetPackedSize());
    if (record.empty()) return record;

    const DataFontHeader header = PackCommon();
    const Bytes block = GetBlockBytes();
    MemCopy(record.data(), &header, sizeof header);
    MemCopy(record.data() + sizeof header, block.data(), UsedSize(block, block.size()));
    return record;
}

bool DataFont::Unpack(Bytes record) {
    ByteReader reader(record);
    DataFontHeader header;
    if (!reader.Read(header) || !AcceptsKind(header.kind)) return false;

    const MutableBytes block = GetBlockBytes();
    const auto size = static_cast<u16>(UsedSize(reader.GetRest(), block.size()));
    const std::optional<Bytes> source = reader.ReadBytes(size);
    if (size < sizeof size || !source) return false;

    UnpackCommon(header);
    std::ranges::copy(*source, block.begin());
    // A size beyond the block must not be handed on to the rendering part.
    MemCopy(block.data(), &size, sizeof size);
    return true;
}

u32 DataFont::ComputeHash(u32 seed) const {
    Crc32Accumulator hash(seed);
    hash.AddString(name);
    return hash.AddBytes(Pack());
}
