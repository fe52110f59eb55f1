/*
 * Makes a font by patching the bytes of an installed TrueType file, then registers the result for
 * this process. The constructor renames the copy, appends a new character map, sets the code page
 * bits, pads the file and writes it to a temporary folder. Fields are found through the table
 * directory at the front. Numbers in the file are big-endian, so they pass through the helpers
 * below.
 */
#include "made_font.h"

#include "core/library/byte_reader.h"
#include "core/model/fonts/log_font.h"

namespace {

constexpr char kOriginalFace[] = "Liberation Sans";

// The places of fields in an entry of the table directory, and in the "OS/2" table.
constexpr size_t kTableOffsetField = 8;
constexpr size_t kCodePagesField = 78;

std::string ReadOriginalFile() {
    const LOGFONTW description = MakeLogFont(kOriginalFace, {}, ANSI_CHARSET);
    const UniqueDC dc = CreateMemoryDC();
    const UniqueFont font(CreateFontIndirectW(&description));
    const ScopedSelect selected(dc.Get(), font.Get());
    std::string file(GetFontData(dc.Get(), 0, 0, nullptr, 0), '\0');
    GetFontData(dc.Get(), 0, 0, file.data(), static_cast<DWORD>(file.size()));
    return file;
}

// Only the low 16 bits of a word are kept, so a negative one wraps: 3 - 32 = -29 becomes FF E3.
std::string BigEndianWords(const std::vector<int>& words) {
    std::string bytes;
    for (const int word : words) bytes += {static_cast<char>(word >> 8), static_cast<char>(word)};
    return bytes;
}

void PutLong(std::string& file, size_t at, size_t value) {
    file.replace(at, 4, BigEndianWords({HIWORD(value), LOWORD(value)}));
}

u32 GetLong(const std::string& file, size_t at) {
    return _byteswap_ulong(ByteReader(AsBytes(file.data(), file.size())).ReadAt<u32>(at).value());
}

// The names are equally long.
void Rename(std::string& file, const OString& name) {
    const auto encode = [](const OString& text) {
        return BigEndianWords({text.GetWideView().begin(), text.GetWideView().end()});
    };
    const std::string from = encode(kOriginalFace);
    // Replacing in place with an equal length keeps the table offsets valid; the search ends when
    // no old name is left.
    for (size_t at; (at = file.find(from)) != file.npos;) file.replace(at, from.size(), encode(name));
}

void ReplaceCharacterMap(std::string& file, const FontRecipe& recipe) {
    constexpr int kFirstGlyph = 3;
    const std::string table = BigEndianWords({0, 1, 3, recipe.codePages != FS_SYMBOL, 0, 12}) +  // One subtable,
                              BigEndianWords({4, 32, 0, 4, 4, 1, 0}) +                           // of two segments.
                              BigEndianWords({recipe.last, 0xFFFF, 0, recipe.first, 0xFFFF}) +
                              BigEndianWords({kFirstGlyph - recipe.first, 1, 0, 0});
    const size_t field = file.find("cmap") + kTableOffsetField;
    // The new table starts at the present end, so its offset is taken before it is appended.
    PutLong(file, field, file.size());
    PutLong(file, field + 4, table.size());
    file += table;
}

}  // namespace

MadeFont::MadeFont(const FontRecipe& recipe) {
    // Five digits make the name 15 characters long, as kOriginalFace is.
    static int count = 0;
    faceName = "Made Font " + OString::FromInt(++count, 5);

    std::string file = ReadOriginalFile();
    Rename(file, faceName);
    ReplaceCharacterMap(file, recipe);
    PutLong(file, GetLong(file, file.find("OS/2") + kTableOffsetField) + kCodePagesField, recipe.codePages);
    file.resize(std::max<size_t>(file.size(), recipe.fileSize));

    path = folder.Write("font.ttf", file);
    EXPECT_GT(AddFontResourceExW(path.GetWide(), FR_PRIVATE, nullptr), 0);
}

// The folder is a member, so it outlives this call and the file is still there.
MadeFont::~MadeFont() { RemoveFontResourceExW(path.GetWide(), FR_PRIVATE, nullptr); }
