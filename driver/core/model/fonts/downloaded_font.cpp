#include "core/model/fonts/downloaded_font.h"

#include "core/library/base64.h"
#include "core/library/byte_reader.h"
#include "core/library/numbers.h"
#include "core/model/fonts/font_block.h"
#include "core/model/fonts/font_setting_keys.h"
#include "core/model/fonts/record_store.h"
#include "core/model/printer_model.h"
#include "core/model/stored_lists_guard.h"

namespace {

constexpr char kListPath[] = "Fonts:";
constexpr char kTotalName[] = "Downloaded Font Total";
constexpr const char* kValueNames[] = {"Type",      "Status",        "FontInfo",   "Italic",       "Weight",
                                       "Face Name", "Character Set", "Point Size", "Scale Factor", "Encoding Table"};

// "::" is how a key spells the colon in "Downloaded Font 01: Type".
OString GetValuePrefix(int index) { return "Downloaded Font " + OString::FromInt(index + 1, 2) + ":: "; }

void TerminateTexts(FontInfo& info) {
    std::span(info.fullName).back() = 0;
    for (const std::span text : {std::span(info.fileId), std::span(info.fileName), std::span(info.filePath)}) {
        text.back() = 0;
    }
}

// Two fonts are the same download when their keys are equal. NULs keep the pieces apart.
std::wstring EquivalenceKey(const DownloadedFont& font) {
    std::wstring key = CaselessKey(font.GetFullName());
    const auto append = [&key](const std::wstring& piece) { key += L'\0' + piece; };
    const auto appendNumber = [&](u32 number) { append(OString::FromUnsigned(number).GetWide()); };
    if (key.empty()) {
        append(CaselessKey(font.faceName));
        appendNumber(font.weight);
        appendNumber(font.italic);
    }
    if (font.IsBitmap()) {
        appendNumber(font.pointSize);
        appendNumber(font.scaleFactor);
        append({font.encodingTable.begin(), font.encodingTable.end()});
    }
    return key;
}

void ReadTextMetric(DownloadedFont& font, const TaggedField& field) {
    static_assert(sizeof(TEXTMETRICW) == 60);
    ByteBuffer bytes;
    if (DecodeBlobText(field.value, bytes) && bytes.size() == sizeof(TEXTMETRICW)) {
        font.SetTextMetric(*ByteReader(bytes).Read<TEXTMETRICW>());
    }
}

// Unlike the other percentages, this one has no limits.
void ReadScaleFactor(DownloadedFont& font, const TaggedField& field) {
    font.scaleFactor = FactorToFixed(ParseDecimal(OString(field.value).Trim(" %")) * 0.01);
}

constexpr FieldRule<DownloadedFont> kFieldRules[] = {
    {"FontName", [](auto& font, auto& field) { font.faceName = field.value; }},
    {"TextMetric", ReadTextMetric},
    {"Type", [](auto& font, auto& field) { font.type = FontTypeFromName(field.value); }},
    {"Italic", [](auto& font, auto& field) { font.italic = field.AsBool(); }},
    {"Weight", [](auto& font, auto& field) { font.weight = static_cast<u16>(field.AsInt()); }},
    {"Charset", [](auto& font, auto& field) { font.charset = static_cast<u8>(field.AsInt()); }},
    {"FullName", [](auto& font, auto& field) { font.SetFullName(field.value); }},
    {"FileID", [](auto& font, auto& field) { font.SetFileId(field.value); }},
    {"FileName", [](auto& font, auto& field) { font.SetFileName(field.value); }},
    {"FilePath", [](auto& font, auto& field) { font.SetFilePath(field.value); }},
    {"Location", [](auto& font, auto& field) { font.info.location = ParseLocation(field.value); }},
    {"PointSize", [](auto& font, auto& field) { font.pointSize = static_cast<u16>(ParsePointSize(field.value)); }},
    {"ScaleFactor", ReadScaleFactor},
    {"EncodingTable", [](auto& font, auto& field) { ParseEncodingTable(field.value, font.encodingTable); }},
};

constexpr FontBlockForm<DownloadedFont> kBlockForm{"Downloaded", kFieldRules, EquivalenceKey};

void WriteFontBlock(OutputStream& stream, const DownloadedFont& font) {
    FontBlockWriter block(stream, kBlockForm.kindWord);
    block.Write("FontName", font.faceName);
    TEXTMETRICW metric;
    font.GetTextMetric(metric);
    block.WriteBlob("TextMetric", AsBytes(metric));
    block.Write("Type", FontTypeToName(font.type));
    block.WriteUnlessEmpty("FullName", font.GetFullName());
    block.WriteUnlessEmpty("FileID", font.GetFileId());
    block.WriteUnlessEmpty("FileName", font.GetFileName());
    block.WriteUnlessEmpty("FilePath", font.GetFilePath());
    block.Write("Location", FormatLocation(font.info.location));

    if (!font.IsBitmap()) return;
    block.Write("PointSize", FormatPointSize(font.pointSize));
    block.WritePercent("ScaleFactor", FixedToFactor(font.scaleFactor));
    block.WriteEncodingTable(font.encodingTable);
}

}  // namespace

void DownloadedFont::GetTextMetric(TEXTMETRICW& metric) const {
    MemFill(&metric, 0, sizeof metric);  // The padding too: these bytes go into files.
    metric.tmHeight = info.characterHeight;
    metric.tmAscent = info.ascent;
    metric.tmDescent = info.descent;
    metric.tmInternalLeading = info.internalLeading;
    metric.tmAveCharWidth = info.averageWidth;
    metric.tmMaxCharWidth = info.maximumWidth;
    metric.tmWeight = weight;
    metric.tmItalic = italic;
    metric.tmCharSet = charset;
}

void DownloadedFont::SetTextMetric(const TEXTMETRICW& metric) {
    info.characterHeight = static_cast<u16>(metric.tmHeight);
    info.internalLeading = static_cast<u16>(metric.tmInternalLeading);
    info.cellHeight = static_cast<u16>(info.characterHeight + info.internalLeading);
    info.ascent = static_cast<u16>(metric.tmAscent);
    info.descent = static_cast<u16>(metric.tmDescent);
    info.averageWidth = static_cast<u16>(metric.tmAveCharWidth);
    info.maximumWidth = static_cast<u16>(metric.tmMaxCharWidth);
    weight = static_cast<u16>(metric.tmWeight);
    italic = metric.tmItalic != 0;
    charset = metric.tmCharSet;
}

void DownloadedFont::SetEncodingTable(std::span<const u16> table) {
    encodingTable = EncodingTableFromBytes(AsBytes(table.data(), table.size_bytes()));
}

bool DownloadedFont::Read(const SettingsKey& key, const OString& prefix) {
    const auto isStored = [&](const char* name) { return key.GetValueSize(prefix + name) >= 0; };
    if (std::ranges::none_of(kValueNames, isStored)) return false;

    type = FontType{key.GetWord(prefix + "Type", 0)};
    status = Status{key.GetWord(prefix + "Status", 0)};
    if (status == Status::kPending) status = Status::kDownloaded;
    key.GetBinary(prefix + "FontInfo", &info, sizeof info);
    TerminateTexts(info);
    italic = key.GetBool(prefix + "Italic", false);
    weight = key.GetWord(prefix + "Weight", 0);
    faceName = key.GetString(prefix + "Face Name");
    charset = key.GetByte(prefix + "Character Set", 0);

    if (IsBitmap()) {
        pointSize = key.GetWord(prefix + "Point Size", 0);
        scaleFactor = key.GetDword(prefix + "Scale Factor", 0);
        encodingTable = ReadEncodingTable(key, prefix + "Encoding Table");
    }
    return true;
}

void DownloadedFont::Write(const SettingsKey& key, const OString& prefix) const {
    key.SetWord(prefix + "Type", static_cast<u16>(type));
    key.SetWord(prefix + "Status", static_cast<u16>(status == Status::kPending ? Status::kDownloaded : status));
    key.SetBinary(prefix + "FontInfo", AsBytes(info));
    key.SetBool(prefix + "Italic", italic);
    key.SetWord(prefix + "Weight", weight);
    key.SetString(prefix + "Face Name", faceName);
    key.SetByte(prefix + "Character Set", charset);

    if (!IsBitmap()) return;
    key.SetWord(prefix + "Point Size", pointSize);
    key.SetDword(prefix + "Scale Factor", scaleFactor);
    if (encodingTable.IsEmpty()) {
        // Or the font would load with the table of the one that had its number before.
        key.Delete(prefix + "Encoding Table", false);
    } else {
        WriteEncodingTable(key, prefix + "Encoding Table", encodingTable);
    }
}

bool DownloadedFontList::FindByFileId(const OString& fileId) const {
    return FindRecord([&](const DownloadedFont& font) { return font.GetFileId() == fileId; });
}

bool DownloadedFontList::FindByFileName(const OString& baseName) const {
    return FindRecord([&](const DownloadedFont& font) {
        OString name = font.GetFileName();
        if (const int dot = name.Find('.'); dot > 0) name.Truncate(dot);
        return name.TrimWhitespace() == baseName;
    });
}

DownloadedFont* DownloadedFontList::FindEquivalent(const DownloadedFont& font) const {
    const std::wstring key = EquivalenceKey(font);
    return FindRecord([&](const DownloadedFont& listed) { return EquivalenceKey(listed) == key; });
}

void DownloadedFontList::Load(const PrinterModel& model) {
    const StoredListsGuard guard;
    const BatchKey key(model.GetSettingsKey(), kListPath);
    DeleteAll();
    for (const u32 total = key.GetDword(kTotalName, 0); size() < total;) {
        DownloadedFont font;
        if (!font.Read(key, GetValuePrefix(GetSize()))) break;
        Add(font);
    }

    yResolution = model.GetYResolution();
    canRotateText = model.CanRotateTextAnyAngle();
    enabled = key.GetBool(kDownloadedFontsEnabledKey, true);
    allowMagnifications = key.GetBool(kAllowMagnificationsKey, true);
    alwaysUseClosest = key.GetBool(kAlwaysUseClosestKey, true);
}

// What an earlier, longer list has left stays: the total hides it.
void DownloadedFontList::Save(const PrinterModel& model) const {
    const StoredListsGuard guard;
    const BatchKey key(model.GetSettingsKey(), kListPath);
    for (int i = 0; i < GetSize(); ++i) (*this)[i]->Write(key, GetValuePrefix(i));
    key.SetInt(kTotalName, GetSize());
}

int DownloadedFontList::WriteText(OutputStream& stream) const {
    for (const auto& font : *this) WriteFontBlock(stream, *font);
    return GetSize();
}

int DownloadedFontList::ReadText(OFile& file, const PrinterModel& model) {
    return ImportFontBlocks(*this, file, model, kBlockForm);
}
