/*
 * Converts encoding tables to and from a compact file format, and runs the file dialogs around it.
 * A file is a header, the characters that its flags do not imply, and an optional bitmap of
 * selected codes. Parsing and formatting walk the codes in the same ascending order and ask the
 * same two functions which codes are left out and what they mean, so both must change together.
 * The chooser remembers the last path that worked, from which it derives the set's name and the
 * next starting directory.
 */
#include "core/fontui/character_sets/character_set_file.h"

#include "core/library/byte_reader.h"
#include "core/library/file.h"
#include "core/printer/font_download.h"
#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/page.h"
#include "resources/character_set_ids.h"
#include "resources/driver_ids.h"

namespace {

using Signature = std::array<char, 4>;
constexpr Signature kSignature{'P', 'C', 'P', '1'};

// At `length` follow the characters of the codes that no flag covers, and then the selection.
struct FileHeader {
    Signature signature;
    // The offset of the table from the start of the file, so a longer header than this one can be
    // skipped.
    u16 length;
    u16 codePage;
    u16 flags;  // A shorter header has none.
};
// The structure is written byte for byte, so padding would change the format: 4 + 2 + 2 + 2 = 10.
static_assert(sizeof(FileHeader) == 10);
constexpr size_t kShortHeaderLength = offsetof(FileHeader, flags);

constexpr u16 kControlCodesAreAscii = 0x0001;
constexpr u16 kLowerHalfIsAscii = 0x0002;
constexpr u16 kUpperHalfIsUnmapped = 0x0004;
constexpr u16 kHasSelection = 0x1000;

// Stands in the file for a code without a character.
constexpr u16 kUnmapped = 0xFFFD;

// Code 0 is the most significant bit of the first byte.
using SelectionBitmap = std::array<u8, kEncodingTableSize / 8>;
// Code 10 is in byte 1 with the bit 0x80 >> 2 = 0x20.
constexpr u8 GetBitOfCode(int code) { return 0x80 >> code % 8; }

// The table may start as late as offset 65535, and a full table and a bitmap can follow.
constexpr size_t kLongestFile = UINT16_MAX + sizeof(FullEncodingTable) + sizeof(SelectionBitmap);

// The flag that leaves a code out of the file, and the character that the code then has.
u16 GetCoveringFlag(int code) {
    if (code < kFirstPrintableCode) return kControlCodesAreAscii;
    return code < kFirstUpperCode ? kLowerHalfIsAscii : kUpperHalfIsUnmapped;
}
u16 GetImpliedCharacter(int code) { return code < kFirstUpperCode ? static_cast<u16>(code) : kUnmapped; }

// Leaves the reader at the table.
std::optional<FileHeader> ReadHeader(ByteReader& reader) {
    FileHeader header{};
    // A partial read is enough here, since a short header may have fewer bytes than the structure.
    reader.ReadPartial(header);
    if (header.signature != kSignature || header.length < kShortHeaderLength || !reader.Seek(header.length)) {
        return std::nullopt;
    }
    // With a header of 8 bytes, the bytes read into `flags` already belong to the table.
    if (header.length < sizeof header) header.flags = 0;
    return header;
}

// Starts with the three range flags and drops one when a code in its range differs from what it
// implies. A single changed character therefore puts its whole range into the file.
u16 ChooseFlags(const CharacterSetFile& content) {
    u16 flags = kControlCodesAreAscii | kLowerHalfIsAscii | kUpperHalfIsUnmapped;
    for (int code = 0; code < kEncodingTableSize; ++code) {
        if (content.table[code] != GetImpliedCharacter(code)) flags &= ~GetCoveringFlag(code);
    }
    return content.selection ? flags | kHasSelection : flags;
}

CodeSelection UnpackSelection(const SelectionBitmap& bitmap) {
    CodeSelection selection;
    for (int code = 0; code < kEncodingTableSize; ++code) selection[code] = bitmap[code / 8] & GetBitOfCode(code);
    return selection;
}

SelectionBitmap PackSelection(const CodeSelection& selection) {
    SelectionBitmap bitmap{};
    for (int code = 0; code < kEncodingTableSize; ++code) {
        if (selection[code]) bitmap[code / 8] |= GetBitOfCode(code);
    }
    return bitmap;
}

}  // namespace

// The shift brings zeros into the positions of the control codes.
CodeSelection GetPrintableCodes() { return CodeSelection().set() << kFirstPrintableCode; }

std::optional<CharacterSetFile> ParseCharacterSetFile(Bytes bytes) {
    ByteReader reader(bytes);
    const std::optional<FileHeader> header = ReadHeader(reader);
    if (!header) return std::nullopt;

    CharacterSetFile content{.codePage = header->codePage};
    for (int code = 0; code < kEncodingTableSize; ++code) {
        u16 character = GetImpliedCharacter(code);
        // A covered code consumes nothing from the file; any other takes the next two bytes. A
        // file that ends too early is refused as a whole.
        if (!(header->flags & GetCoveringFlag(code)) && !reader.Read(character)) return std::nullopt;
        // In memory 0 means that a code has no character.
        content.table[code] = character == kUnmapped ? 0 : character;
    }
    if (header->flags & kHasSelection) {
        SelectionBitmap bitmap;
        if (!reader.Read(bitmap)) return std::nullopt;
        content.selection = UnpackSelection(bitmap);
    }
    return content;
}

ByteArray FormatCharacterSetFile(const CharacterSetFile& content) {
    // The flags are settled before the loop, which relies on them to decide what to write.
    const FileHeader header{kSignature, sizeof(FileHeader), content.codePage, ChooseFlags(content)};
    ByteArray bytes(AsBytes(header));
    for (int code = 0; code < kEncodingTableSize; ++code) {
        if (header.flags & GetCoveringFlag(code)) continue;
        // Code 0 may really have the character 0, so it is written as it is; elsewhere 0 means
        // unmapped and becomes 0xFFFD, which parsing turns back into 0.
        const u16 character = content.table[code] == 0 && code != 0 ? kUnmapped : content.table[code];
        bytes.Append(ByteArray(AsBytes(character)));
    }
    if (content.selection) bytes.Append(ByteArray(PackSelection(*content.selection)));
    return bytes;
}

std::optional<CharacterSetFile> CharacterSetFileChooser::LoadFile() {
    const std::optional<OString> path = ChoosePath(false);
    if (!path) return std::nullopt;

    ByteBuffer bytes(kLongestFile);
    const u32 size = OFile(*path, OFile::kRead).Read(bytes.data(), bytes.size());
    // Only the bytes that were read are parsed, not the rest of the buffer.
    std::optional<CharacterSetFile> content = ParseCharacterSetFile(Bytes(bytes).first(size));
    // A refused file leaves the path alone, so GetName keeps naming the last one that was
    // accepted.
    if (content) lastPath = *path;
    return content;
}

bool CharacterSetFileChooser::SaveFile(const CharacterSetFile& content) {
    const std::optional<OString> path = ChoosePath(true);
    if (!path) return false;

    // The content is formatted completely before the file is written.
    const ByteArray bytes = FormatCharacterSetFile(content);
    if (!OFile::WriteAll(*path, bytes)) {
        page.ShowSystemError(*path);
        return false;
    }
    lastPath = *path;
    return true;
}

OString CharacterSetFileChooser::GetName() const {
    const OString name = lastPath.GetPathFileName();
    // Cuts at the last dot, so "Latin.v2.tcs" gives "Latin.v2".
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

std::optional<OString> CharacterSetFileChooser::ChoosePath(bool saving) const {
    FileDialog dialog(page);
    dialog.SetCaption(IDS_CHARACTER_SET_FILE);
    dialog.SetTitle(IDS_CHARACTER_SET_FILE);
    dialog.AddFilter(IDS_CHARACTER_SET_FILE, "*.tcs");
    dialog.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    dialog.SetInitialDirectory(lastPath.GetPathDirectory());
    if (!dialog.Run(saving ? FileDialog::kSave : FileDialog::kOpen)) return std::nullopt;
    return dialog.GetPath();
}
