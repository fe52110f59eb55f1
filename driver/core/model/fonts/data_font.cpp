/*
 * Converts a data font to and from a flat record: a fixed header, then the used part of the option
 * block that the derived class supplies. The first word of that block gives its size, which limits
 * the copying in both directions. The record also feeds the font's hash.
 */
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
    // Quotes go first, so that blanks they enclosed are trimmed too.
    name.Remove('"');
    name.TrimWhitespace();
}

u32 DataFont::GetCodePage() const { return flags & kExplicitCodePage ? codePage : CharsetToCodePage(face.charset); }

void DataFont::SetCodePage(u32 dataCodePage) {
    codePage = dataCodePage;
    flags |= kExplicitCodePage;
}

bool DataFont::IsUtfCodePage() const {
    // A code page left over without the flag does not count.
    return (flags & kExplicitCodePage) && (codePage == CP_UTF7 || codePage == CP_UTF8);
}

DataFontHeader DataFont::PackCommon() const {
    DataFontHeader header{.face = face, .kind = kind, .resolution = resolution, .flags = flags, .codePage = codePage};
    const OString ansiName(name.GetWide());
    // A longer name is cut to the field and then has no terminator; a shorter one is followed by
    // zeros.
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

void DataFont::PackBlock(MutableBytes target) const {
    const Bytes block = GetBlockBytes();
    std::ranges::copy(block.first(UsedSize(block, block.size())), target.begin());
}

bool DataFont::UnpackBlock(Bytes source) {
    const MutableBytes block = GetBlockBytes();
    const auto size = static_cast<u16>(UsedSize(source, block.size()));
    // Refuses a block too short for its own size word, or one that claims more bytes than the
    // record has. A claim beyond the font's block has already been cut: 200 becomes 96 for a block
    // of 96 bytes.
    if (size < sizeof size || size > source.size()) return false;

    std::ranges::copy(source.first(size), block.begin());
    // A size beyond the block must not be handed on to the rendering part.
    MemCopy(block.data(), &size, sizeof size);
    return true;
}

ByteBuffer DataFont::Pack() const {
    ByteBuffer record(GetPackedSize());
    if (record.empty()) return record;

    const DataFontHeader header = PackCommon();
    MemCopy(record.data(), &header, sizeof header);
    PackBlock(MutableBytes(record).subspan(sizeof header));
    return record;
}

bool DataFont::Unpack(Bytes record) {
    ByteReader reader(record);
    DataFontHeader header;
    // The common fields are taken over only after the block has passed, so a refused record leaves
    // the font unchanged.
    if (!reader.Read(header) || !AcceptsKind(header.kind) || !UnpackBlock(reader.GetRest())) return false;
    UnpackCommon(header);
    return true;
}

u32 DataFont::ComputeHash(u32 seed) const {
    Crc32Accumulator hash(seed);
    // The full name is hashed separately, as the record may hold only its beginning.
    hash.AddString(name);
    return hash.AddBytes(Pack());
}
