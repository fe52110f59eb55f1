#include "core/model/database/model_database.h"

#include "core/library/platform.h"
#include "core/model/database/model_cache.h"
#include "core/settings/printer_info.h"

namespace {

using enum ModelSectionLevel;

// The section of `level` is the one that `key` names in the section of `parent`.
struct SectionLink {
    ModelSectionLevel level;
    ModelSectionLevel parent;
    const char* key;
};
constexpr SectionLink kLinks[] = {
    {kManufacturer, kDriver, "Manufacturer"},
    {kModel, kDriver, "Model"},
    {kBarCode, kModel, "BarCode"},
    {kEncodings, kFont, "Encodings"},
    {kDrawing, kModel, "Drawing"},
    {kFeatures, kModel, "Features"},
    {kFont, kModel, "Font"},
    {kMethod, kModel, "Method"},
    {kRfid, kModel, "RFID"},
    {kCustomData, kModel, "~CustomData"},
};

template <typename T>
struct Word {
    const char* text;
    T value;
};

template <typename T, size_t kCount>
std::optional<T> FindWord(const Word<T> (&words)[kCount], const OString& text) {
    for (const Word<T>& word : words) {
        if (text.EqualsNoCase(word.text)) return word.value;
    }
    return std::nullopt;
}

// The sections that are not reached by a link of the model's section.
constexpr Word<ModelSectionLevel> kNamedLevels[] = {
    {"Driver", kDriver},
    {"Manufacturer", kManufacturer},
    {"Model", kModel},
    {"Encodings", kEncodings},
};

constexpr Word<ModelAnchor> kAnchors[] = {
    {"Top/Left", ModelAnchor::kTopLeft},           {"Top/Right", ModelAnchor::kTopRight},
    {"Bottom/Left", ModelAnchor::kBottomLeft},     {"Bottom/Right", ModelAnchor::kBottomRight},
    {"Baseline/Left", ModelAnchor::kBaselineLeft}, {"Baseline/Right", ModelAnchor::kBaselineRight},
};

constexpr Word<ThicknessAnchor> kThicknessAnchors[] = {
    {"Center", ThicknessAnchor::kCenter},
    {"Edge", ThicknessAnchor::kOuter},
    {"Outer", ThicknessAnchor::kOuter},
    {"Inner", ThicknessAnchor::kInner},
};

constexpr Word<StockTracking> kTrackings[] = {
    {"Left", StockTracking::kLeft},
    {"Center", StockTracking::kCenter},
    {"Right", StockTracking::kRight},
};

DefaultFontEntry ReadDefaultFont(PropertySet& section, const OString& font, const OString& fontsPrefix) {
    DefaultFontEntry entry{};
    entry.weight = static_cast<u16>(section.GetInt(font + ".Weight", FW_NORMAL));
    entry.size = static_cast<u16>(section.GetInt(font + ".Size"));
    (fontsPrefix + ' ' + section.GetValue(font + ".Name")).CopyTo(entry.name);
    return entry;
}

}  // namespace

void ModelDatabase::Bind(const OPrinterInfo& printer) {
    identity = {printer.GetName(), printer.GetDriverName(), printer.GetModelCode(), printer.GetManufacturerCode()};
    // Narrow like the keys of the model data, so that no lookup has to convert.
    keySuffix = ("(" + identity.manufacturerCode + ')').MakeUpper().GetNarrow();
    printerKey.SetPrinter(printer);
}

ZipArchive& ModelDatabase::EnsureArchives() {
    if (!archives) {
        const OString prefix = GetModuleDirectory() + '\\' + identity.manufacturerCode + '#';
        archives = &ArchiveCache::Open(prefix + "base.ddz;" + prefix + identity.modelCode + ".ddz");
        SetArchive(archives);
    }
    return *archives;
}

void ModelDatabase::SelectLevel(ModelSectionLevel level) {
    EnsureArchives();
    if (level == kDriver) return Select("Driver:" + identity.driverName);
    if (level == kModel && !modelSection.IsEmpty()) return Select(modelSection);

    const auto link = std::ranges::find(kLinks, level, &SectionLink::level);
    if (link == std::end(kLinks)) return Select("");
    SelectLevel(link->parent);
    Select(ResolveSection(link->key));
    // With its file, which the link itself may leave out.
    if (level == kModel) modelSection = GetSelector();
}

void ModelDatabase::SelectByName(const OString& name) {
    EnsureArchives();
    if (name.Find(':') >= 0) return Select(name);
    if (const auto level = FindWord(kNamedLevels, name)) return SelectLevel(*level);
    SelectLevel(kModel);
    Select(ResolveSection(name));
}

OString ModelDatabase::ResolveSection(const OString& key) {
    const OString replacement = printerKey.GetString("Settings:Table/" + key);
    return replacement.IsEmpty() ? GetValue(key) : key + ':' + replacement;
}

OString ModelDatabase::GetFontEncodings(const OString& font) {
    const OString cacheKey = "MODEL:FontEncodings/" + font;
    if (printerKey.GetValueSize(cacheKey) >= 0) return printerKey.GetString(cacheKey);

    SelectLevel(kEncodings);
    const OString encodings = GetValue(font);
    printerKey.SetString(cacheKey, encodings);
    return encodings;
}

std::array<DefaultFontEntry, 2> ModelDatabase::GetDefaultFonts(const OString& fontsPrefix) {
    SelectLevel(kFont);
    return {ReadDefaultFont(*this, "DefaultFont.Text", fontsPrefix),
            ReadDefaultFont(*this, "DefaultFont.BarCode", fontsPrefix)};
}

ModelAnchor ModelDatabase::ParseAnchor(const OString& word) {
    return FindWord(kAnchors, word).value_or(ModelAnchor::kTopLeft);
}

ThicknessAnchor ModelDatabase::ParseThicknessAnchor(const OString& word) {
    return FindWord(kThicknessAnchors, word).value_or(ThicknessAnchor::kCenter);
}

StockTracking ModelDatabase::ParseTracking(const OString& word) {
    return FindWord(kTrackings, word).value_or(StockTracking::kLeft);
}

// A printer may come back under its old name with another driver. No part of the key can hold a line end.
OString ModelDatabase::GetRecordKey(const OString& recordName) const {
    return identity.printerName + '\n' + identity.driverName + '\n' + identity.modelCode + '\n' +
           identity.manufacturerCode + ':' + recordName;
}

const OString* ModelDatabase::FindValue(const OString& key) {
    const OString* preferred = PropertySet::FindValue(key + keySuffix);
    return preferred && !preferred->IsEmpty() ? preferred : PropertySet::FindValue(key);
}
