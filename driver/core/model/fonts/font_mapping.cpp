#include "core/model/fonts/font_mapping.h"

#include "core/library/checksum.h"
#include "core/library/numbers.h"
#include "core/model/fonts/font_block.h"
#include "core/model/fonts/font_values.h"
#include "core/model/fonts/record_store.h"
#include "core/model/stored_lists_guard.h"
#include "core/settings/setting_keys.h"

namespace {

using Kind = FontMapping::Kind;

const wchar_t* GetListKey(Kind kind) { return kind == Kind::kAlias ? kAliasFontsNode : kFontSubstitutionsNode; }

FontMapping ReadMapping(const RecordNode& node, Kind kind) {
    const BatchKey key(node.key);
    FontMapping mapping{
        .sourceName = key.GetString("Source Name"),
        .targetName = key.GetString("Target Name"),
        .kind = kind,
        .horizontalRatio = FixedToFactor(key.GetDword("Scale X", kFixedOne)),
        .verticalRatio = FixedToFactor(key.GetDword("Scale Y", kFixedOne)),
    };
    if (mapping.IsAlias()) {
        mapping.enumerationMethod = static_cast<i16>(key.GetDword("Enumeration Method", 0));
        mapping.nominalWidth = FixedToFactor(key.GetDword("Nominal Width", kFixedOne));
    } else {
        mapping.weight = key.GetWord("Weight", FW_NORMAL);
        mapping.italic = key.GetBool("Italic", false);
        mapping.fullName = key.GetString("Full Name", node.name);
    }
    return mapping;
}

void WriteMapping(const RecordNode& node, const FontMapping& mapping) {
    const BatchKey key(node.key);
    key.SetString("Source Name", mapping.sourceName);
    key.SetString("Target Name", mapping.targetName);
    key.SetDword("Scale X", FactorToFixed(mapping.horizontalRatio));
    key.SetDword("Scale Y", FactorToFixed(mapping.verticalRatio));
    if (mapping.IsAlias()) {
        key.SetInt("Enumeration Method", mapping.enumerationMethod);
        key.SetDword("Nominal Width", FactorToFixed(mapping.nominalWidth));
    } else {
        key.SetWord("Weight", mapping.weight);
        key.SetBool("Italic", mapping.italic);
        // As a rule the node's name is all that says which font is meant.
        if (node.name != mapping.fullName) key.SetString("Full Name", mapping.fullName);
    }
}

Array<const FontMapping*> CollectKind(const FontMappingList& list, Kind kind) {
    Array<const FontMapping*> mappings;
    for (const auto& mapping : list) {
        if (mapping->kind == kind) mappings.Add(mapping.get());
    }
    return mappings;
}

using Rule = FieldRule<FontMapping>;

constexpr Rule kPrinterFontRule{"PrinterFont", [](auto& font, auto& field) { font.targetName = field.value; }};
constexpr Rule kHorizontalRule{"HorizontalRatio",
                               [](auto& font, auto& field) { font.horizontalRatio = ParsePercent(field.value); }};
constexpr Rule kVerticalRule{"VerticalRatio",
                             [](auto& font, auto& field) { font.verticalRatio = ParsePercent(field.value); }};

constexpr Rule kAliasRules[] = {
    {"AliasName", [](auto& font, auto& field) { font.sourceName = field.value; }},
    kPrinterFontRule,
    {"EnumerateAsScalable", [](auto& font, auto& field) { font.enumerationMethod = field.AsBool(); }},
    {"NominalWidth", [](auto& font, auto& field) { font.nominalWidth = ParsePercent(field.value); }},
    kHorizontalRule,
    kVerticalRule,
};
constexpr Rule kSubstitutionRules[] = {
    {"FontName", [](auto& font, auto& field) { font.sourceName = field.value; }},
    kPrinterFontRule,
    {"FullName", [](auto& font, auto& field) { font.fullName = field.value; }},
    {"Weight", [](auto& font, auto& field) { font.weight = static_cast<u16>(field.AsInt()); }},
    {"Italic", [](auto& font, auto& field) { font.italic = field.AsBool(); }},
    kHorizontalRule,
    kVerticalRule,
};

std::wstring MergeKey(const FontMapping& mapping) { return CaselessKey(mapping.GetName()); }

constexpr FontBlockForm<FontMapping> kAliasForm{"Alias", kAliasRules, MergeKey};
constexpr FontBlockForm<FontMapping> kSubstitutionForm{"Substitution", kSubstitutionRules, MergeKey};

void WriteFontBlock(OutputStream& stream, const FontMapping& mapping) {
    FontBlockWriter block(stream, (mapping.IsAlias() ? kAliasForm : kSubstitutionForm).kindWord);
    block.Write(mapping.IsAlias() ? "AliasName" : "FontName", mapping.sourceName);
    block.Write("PrinterFont", mapping.targetName);
    if (mapping.IsAlias()) {
        block.WriteBool("EnumerateAsScalable", mapping.enumerationMethod != 0);
        block.WritePercent("NominalWidth", mapping.nominalWidth);
    } else {
        block.Write("FullName", mapping.fullName);
        block.WriteInt("Weight", mapping.weight);
        block.WriteBool("Italic", mapping.italic);
    }
    block.WritePercent("HorizontalRatio", mapping.horizontalRatio);
    block.WritePercent("VerticalRatio", mapping.verticalRatio);
}

int WriteFontBlocks(OutputStream& stream, const Array<const FontMapping*>& mappings) {
    for (const FontMapping* mapping : mappings) WriteFontBlock(stream, *mapping);
    return mappings.GetSize();
}

}  // namespace

u32 FontMapping::ComputeHash(u32 seed) const {
    Crc32Accumulator hash(seed);
    hash.AddString(sourceName);
    hash.AddString(targetName);
    hash.AddBytes(AsBytes(kind));
    hash.AddBytes(AsBytes(horizontalRatio));
    hash.AddBytes(AsBytes(verticalRatio));
    hash.AddBytes(AsBytes(enumerationMethod));
    hash.AddBytes(AsBytes(nominalWidth));
    hash.AddWord(weight);
    return hash.AddByte(italic);
}

FontMapping* FontMappingList::FindByKeyName(const OString& name) const {
    return FindRecord([&](const FontMapping& mapping) { return mapping.GetName().EqualsNoCase(name); });
}

void FontMappingList::Load(const PrinterModel& model) {
    const StoredListsGuard guard;
    DeleteAll();
    for (const Kind kind : {Kind::kAlias, Kind::kSubstitution}) {
        for (const RecordNode& node : ListRecordNodes(model, GetListKey(kind))) {
            const FontMapping mapping = ReadMapping(node, kind);
            if (!mapping.sourceName.IsEmpty() && !mapping.targetName.IsEmpty()) Add(mapping);
        }
    }
}

void FontMappingList::Save(const PrinterModel& model) const {
    const StoredListsGuard guard;
    for (const Kind kind : {Kind::kAlias, Kind::kSubstitution}) {
        const Array<const FontMapping*> mappings = CollectKind(*this, kind);
        StringArray names;
        for (const FontMapping* mapping : mappings) names.Add(mapping->GetName());
        const Array<RecordNode> nodes = RenewRecordNodes(model, GetListKey(kind), names);
        for (int i = 0; i < mappings.GetSize(); ++i) WriteMapping(nodes[i], *mappings[i]);
    }
}

int FontMappingList::WriteAliasText(OutputStream& stream) const {
    return WriteFontBlocks(stream, CollectKind(*this, Kind::kAlias));
}

int FontMappingList::WriteSubstitutionText(OutputStream& stream) const {
    return WriteFontBlocks(stream, CollectKind(*this, Kind::kSubstitution));
}

int FontMappingList::ReadAliasText(OFile& file, const PrinterModel& model) {
    return ImportFontBlocks(*this, file, model, kAliasForm, {.kind = Kind::kAlias});
}

int FontMappingList::ReadSubstitutionText(OFile& file, const PrinterModel& model) {
    return ImportFontBlocks(*this, file, model, kSubstitutionForm, {.kind = Kind::kSubstitution});
}
