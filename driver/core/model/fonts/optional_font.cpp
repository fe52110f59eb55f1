#include "core/model/fonts/optional_font.h"

#include "core/library/checksum.h"
#include "core/library/numbers.h"
#include "core/model/fonts/font_block.h"
#include "core/model/fonts/record_store.h"

namespace {

using Category = OptionalFont::Category;

constexpr char kListKey[] = "DATA:Optional Fonts";

void ReadCategory(OptionalFont& font, const TaggedField& field) {
    if (field.value == "Predefined") font.category = Category::kPredefined;
    if (field.value == "Custom") font.category = Category::kCustom;
}

void ReadType(OptionalFont& font, const TaggedField& field) {
    const FontType type = FontTypeFromName(field.value);
    if (type == FontType::kTrueType || type == FontType::kBitmap) font.type = type;
}

constexpr FieldRule<OptionalFont> kFieldRules[] = {
    {"FontName", [](auto& font, auto& field) { font.name = field.value; }},
    {"Category", ReadCategory},
    {"CharacterSet", [](auto& font, auto& field) { font.characterSet = field.value; }},
    {"Description", [](auto& font, auto& field) { font.description = field.value; }},
    {"FileName", [](auto& font, auto& field) { font.fileName = field.value; }},
    {"FontGroup", [](auto& font, auto& field) { font.fontGroup = field.value; }},
    {"Provider", [](auto& font, auto& field) { font.provider = field.value; }},
    {"Location", [](auto& font, auto& field) { font.location = ParseLocation(field.value); }},
    {"FileID", [](auto& font, auto& field) { font.fontId = field.value; }},
    {"Type", ReadType},
    {"ScreenFontName", [](auto& font, auto& field) { font.screenFont = field.value; }},
    {"CodePage", [](auto& font, auto& field) { font.codePage = static_cast<u16>(field.AsInt()); }},
    {"SourceCodePage", [](auto& font, auto& field) { font.sourceCodePage = static_cast<u16>(field.AsInt()); }},
    {"Weight", [](auto& font, auto& field) { font.weight = field.AsInt(); }},
    {"Italic", [](auto& font, auto& field) { font.italic = field.AsBool(); }},
    {"NominalWidth", [](auto& font, auto& field) { font.SetNominalWidth(ParsePercent(field.value)); }},
    {"HorizontalRatio", [](auto& font, auto& field) { font.SetHorizontalRatio(ParsePercent(field.value)); }},
    {"VerticalRatio", [](auto& font, auto& field) { font.SetVerticalRatio(ParsePercent(field.value)); }},
    {"PointSize", [](auto& font, auto& field) { font.baseSize = ParsePointSize(field.value); }},
    {"EncodingTable", [](auto& font, auto& field) { ParseEncodingTable(field.value, font.encodingTable); }},
};

std::wstring MergeKey(const OptionalFont& font) { return font.name.GetWide(); }

constexpr FontBlockForm<OptionalFont> kBlockForm{"Optional", kFieldRules, MergeKey};

void WriteFontBlock(OutputStream& stream, const OptionalFont& font) {
    const bool predefined = font.category == Category::kPredefined;
    FontBlockWriter block(stream, kBlockForm.kindWord);
    block.Write("FontName", font.name);
    block.Write("Category", predefined ? "Predefined" : "Custom");
    block.Write("CharacterSet", font.characterSet);
    block.WriteUnlessEmpty("Description", font.description);
    block.WriteUnlessEmpty("FileName", font.fileName);
    if (predefined) block.Write("FontGroup", font.fontGroup);
    block.Write("Provider", font.provider);
    block.Write("Location", FormatLocation(font.location));
    block.WriteUnlessEmpty("FileID", font.fontId);
    block.Write("Type", FontTypeToName(font.type == FontType::kTrueType ? font.type : FontType::kBitmap));

    if (!font.IsCustom()) return;
    block.Write("ScreenFontName", font.screenFont);
    block.WriteInt("CodePage", font.codePage);
    block.WriteInt("SourceCodePage", font.sourceCodePage);
    block.WriteInt("Weight", static_cast<int>(font.weight));
    block.WriteBool("Italic", font.italic);
    block.WritePercent("NominalWidth", font.GetNominalWidth());
    block.WritePercent("HorizontalRatio", font.GetHorizontalRatio());
    block.WritePercent("VerticalRatio", font.GetVerticalRatio());

    if (!font.IsBitmap()) return;
    block.Write("PointSize", FormatPointSize(font.baseSize));
    block.WriteEncodingTable(font.encodingTable);
}

}  // namespace

void OptionalFont::SetTypeFromName(const OString& typeName) {
    type = typeName.EqualsNoCase(FontTypeToName(FontType::kBitmap)) ? FontType::kBitmap : FontType::kTrueType;
}

u32 OptionalFont::ComputeHash(u32 seed) const {
    Crc32Accumulator hash(seed);
    hash.AddString(name);
    hash.AddString(provider);
    hash.AddBytes(AsBytes(type));
    hash.AddBytes(AsBytes(category));
    hash.AddString(description);
    hash.AddString(characterSet);
    hash.AddWord(codePage);
    hash.AddWord(sourceCodePage);
    hash.AddString(fileName);
    hash.AddString(fontId);
    hash.AddString(fontGroup);
    hash.AddDword(location);
    hash.AddString(screenFont);
    hash.AddByte(italic);
    for (const u32 number : {weight, baseSize, nominalWidth, horizontalRatio, verticalRatio}) hash.AddDword(number);
    return HashEncodingTable(encodingTable, hash.GetValue());
}

void OptionalFont::Read(const SettingsKey& key) {
    name = key.GetString("Name");
    provider = key.GetString("Provider");
    type = FontType{key.GetWord("Type", 0)};
    category = Category{key.GetWord("Category", 0)};
    description = key.GetString("Description");
    characterSet = key.GetString("Character Set");
    fileName = key.GetString("File Name");
    fontId = key.GetString("Font ID");
    fontGroup = key.GetString("Font Group");
    location = key.GetDword("Location", 0);

    if (!IsCustom()) return;
    codePage = key.GetWord("Code Page", 0);
    sourceCodePage = key.GetWord("Source Code Page", 0);
    screenFont = key.GetString("Screen Font");
    italic = key.GetBool("Italic", false);
    weight = key.GetDword("Weight", 0);
    nominalWidth = key.GetDword("Nominal Width", 0);
    horizontalRatio = key.GetDword("Horizontal Ratio", 0);
    verticalRatio = key.GetDword("Vertical Ratio", 0);

    if (!IsBitmap()) return;
    baseSize = key.GetDword("Base Size", 0);
    encodingTable = ReadEncodingTable(key, "Encoding Table");
}

void OptionalFont::Write(const SettingsKey& key) const {
    key.SetString("Name", name);
    key.SetString("Provider", provider);
    key.SetWord("Type", static_cast<u16>(type));
    key.SetWord("Category", static_cast<u16>(category));
    key.SetString("Description", description);
    key.SetString("Character Set", characterSet);
    key.SetString("File Name", fileName);
    key.SetString("Font ID", fontId);
    key.SetString("Font Group", fontGroup);
    key.SetDword("Location", location);

    if (!IsCustom()) return;
    key.SetWord("Code Page", codePage);
    key.SetWord("Source Code Page", sourceCodePage);
    key.SetString("Screen Font", screenFont);
    key.SetBool("Italic", italic);
    key.SetDword("Weight", weight);
    key.SetDword("Nominal Width", nominalWidth);
    key.SetDword("Horizontal Ratio", horizontalRatio);
    key.SetDword("Vertical Ratio", verticalRatio);

    if (!IsBitmap()) return;
    key.SetDword("Base Size", baseSize);
    WriteEncodingTable(key, "Encoding Table", encodingTable);
}

Array<OptionalFont*> OptionalFontList::CollectPredefined() const {
    Array<OptionalFont*> predefined;
    for (const auto& font : *this) {
        if (!font->IsCustom()) predefined.Add(font.get());
    }
    return predefined;
}

void OptionalFontList::Load(const PrinterModel& model) {
    LoadRecords(*this, model, kListKey);
    MarkStored();
}

void OptionalFontList::Save(const PrinterModel& model) {
    if (!IsChanged()) return;
    SaveRecords(*this, model, kListKey);
    MarkStored();
}

int OptionalFontList::WriteText(OutputStream& stream) const {
    for (const auto& font : *this) WriteFontBlock(stream, *font);
    return GetSize();
}

int OptionalFontList::ReadText(OFile& file, const PrinterModel& model) {
    return ImportFontBlocks(*this, file, model, kBlockForm);
}
