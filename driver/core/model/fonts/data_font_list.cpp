#include "core/model/fonts/data_font_list.h"

#include <functional>

#include "core/library/base64.h"
#include "core/library/byte_reader.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/font_block.h"
#include "core/model/fonts/record_store.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/model/printer_model.h"
#include "core/model/stored_lists_guard.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr int kNodeNameDigits = 4;
constexpr char kBarCodeWord[] = "Bar Code";
constexpr char kRfidWord[] = "RFID";

// Packed bar-code records follow, each padded to the record size.
struct LegacyFileHeader {
    char magic[4];
    u32 recordSize;
};
static_assert(sizeof(LegacyFileHeader) == 8);
constexpr std::string_view kLegacyMagic = "TBF1";
constexpr size_t kMinLegacyRecordSize = sizeof(DataFontHeader) + sizeof(BarCodeBlock);

std::wstring MergeKey(const DataFont& font) { return CaselessKey(font.GetName()); }

// Each gives null for a damaged record, or one of another class.
template <typename Font>
std::unique_ptr<Font> UnpackFont(Bytes record) {
    auto font = std::make_unique<Font>();
    return font->Unpack(record) ? std::move(font) : nullptr;
}

std::unique_ptr<DataFont> ReadStoredFont(const SettingsKey& key) {
    ByteBuffer record;
    if (!key.GetBinary("Data", record)) return nullptr;
    std::unique_ptr<DataFont> font = UnpackFont<BarCodeDataFont>(record);
    if (!font) font = UnpackFont<RfidDataFont>(record);
    if (font) font->SetName(key.GetString("Name"));
    return font;
}

std::unique_ptr<BarCodeDataFont> ReadLegacyFont(Bytes record) {
    auto font = UnpackFont<BarCodeDataFont>(record);
    if (font) font->SetName(OString::FromField(ByteReader(record).Read<DataFontHeader>()->name));
    return font;
}

// Data of another size is ignored, and the font keeps its defaults.
template <typename Font>
std::unique_ptr<Font> ReadFontBlock(const TaggedBlock& block) {
    auto font = std::make_unique<Font>();
    for (const TaggedField& field : block.GetFields()) {
        if (field.key == "Name") font->SetName(field.value);
        ByteBuffer record;
        if (field.key != "Data" || !DecodeBlobText(field.value, record)) continue;
        if (record.size() == font->GetPackedSize() && !font->Unpack(record)) return nullptr;
    }
    return font;
}

void FitToModel(BarCodeDataFont& font, const PrinterModel& model) { font.ConvertToResolution(model.GetXResolution()); }
void FitToModel(RfidDataFont& font, const PrinterModel& model) { font.ApplyModelDefaults(model); }

// Takes the fonts of a file into a list, as far as the model can print them.
class FontImport {
public:
    FontImport(DataFontList& list, const PrinterModel& printerModel) : merger(list, MergeKey), model(printerModel) {}

    template <typename Font>
    void Offer(std::unique_ptr<Font> font) {
        if (!font || !font->IsSupportedByModel(model)) return;
        FitToModel(*font, model);
        merger.Merge(std::move(font));
        ++count;
    }
    int GetCount() const { return count; }

private:
    RecordMerger<DataFont> merger;
    const PrinterModel& model;
    int count = 0;
};

template <typename Font>
int ImportBlocks(DataFontList& list, OFile& file, const PrinterModel& model, const char* kindWord) {
    FontImport fonts(list, model);
    for (const TaggedBlock& block : ReadFontBlocks(file, model, kindWord)) fonts.Offer(ReadFontBlock<Font>(block));
    return fonts.GetCount();
}

int WriteBlocks(const DataFontList& list, OutputStream& stream, bool (DataFont::*isOfKind)() const,
                const char* kindWord) {
    int count = 0;
    for (const auto& font : list) {
        if (!std::invoke(isOfKind, *font)) continue;
        FontBlockWriter block(stream, kindWord);
        block.Write("Name", font->GetName());
        block.WriteBlob("Data", font->Pack());
        ++count;
    }
    return count;
}

}  // namespace

DataFontList& DataFontList::operator=(const DataFontList& other) {
    if (this == &other) return *this;
    MarkStored();
    RecordCollection::operator=(other);
    return *this;
}

DataFont* DataFontList::AddOrReplace(std::unique_ptr<DataFont> font) {
    if (!font) return nullptr;
    const int index = FindIf([&](const auto& listed) { return listed->GetName().EqualsNoCase(font->GetName()); });
    return Replace(index, std::move(font));
}

void DataFontList::Load(const PrinterModel& model) {
    const StoredListsGuard guard;
    DeleteAll();
    RecordMerger<DataFont> merger(*this, MergeKey);
    for (const RecordNode& node : ListRecordNodes(model, kDataFontsNode)) {
        if (auto font = ReadStoredFont(BatchKey(node.key))) merger.Merge(std::move(font));
    }
    MarkStored();
}

void DataFontList::Save(const PrinterModel& model) {
    const StoredListsGuard guard;
    StringArray positions;
    for (int i = 0; i < GetSize(); ++i) positions.Add(OString::FromInt(i, kNodeNameDigits));
    const Array<RecordNode> nodes = RenewRecordNodes(model, kDataFontsNode, positions);
    for (int i = 0; i < GetSize(); ++i) {
        const BatchKey key(nodes[i].key);
        key.SetString("Name", (*this)[i]->GetName());
        key.SetBinary("Data", (*this)[i]->Pack());
    }
    MarkStored();
}

int DataFontList::WriteBarCodeText(OutputStream& stream) const {
    return WriteBlocks(*this, stream, &DataFont::IsBarCode, kBarCodeWord);
}

int DataFontList::WriteRfidText(OutputStream& stream) const {
    return WriteBlocks(*this, stream, &DataFont::IsRfid, kRfidWord);
}

int DataFontList::ReadBarCodeText(OFile& file, const PrinterModel& model) {
    return ImportBlocks<BarCodeDataFont>(*this, file, model, kBarCodeWord);
}

int DataFontList::ReadRfidText(OFile& file, const PrinterModel& model) {
    return model.HasRfid() ? ImportBlocks<RfidDataFont>(*this, file, model, kRfidWord) : 0;
}

int DataFontList::ReadLegacyFile(OFile& file, const PrinterModel& model) {
    ByteBuffer content;
    if (!file.ReadRest(content)) return 0;
    ByteReader reader(content);
    LegacyFileHeader header;
    if (!reader.Read(header) || std::string_view(header.magic, sizeof header.magic) != kLegacyMagic) return 0;
    if (header.recordSize < kMinLegacyRecordSize) return 0;

    FontImport fonts(*this, model);
    while (const std::optional<Bytes> record = reader.ReadBytes(header.recordSize))
        fonts.Offer(ReadLegacyFont(*record));
    return fonts.GetCount();
}
