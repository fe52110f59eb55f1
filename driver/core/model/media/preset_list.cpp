/*
 * Keeps a printer's presets in step with its store and exchanges them with text files and older
 * binary ones. Whatever is loaded or read is appended first; KeepLatestAndSort then drops the
 * earlier namesakes and restores the order. Load and a successful Save record the list's hash, and
 * Save does nothing while the hash still agrees. Built-in presets are part of the list and its
 * hash, but Save and WriteText pass over them.
 */
#include "core/model/media/preset_list.h"

#include "core/library/base64.h"
#include "core/library/byte_reader.h"
#include "core/model/media/numbered_entries.h"
#include "core/model/model_blocks.h"
#include "core/model/stored_lists_guard.h"
#include "core/settings/printer_settings_key.h"
#include "core/settings/setting_keys.h"

namespace {

constexpr char kBlockTag[] = "preset";

BatchKey GetStore(const PrinterModel& model) { return {model.GetSettingsKey(), kPresetsNode}; }

// One record of the older preset file.
struct LegacyRecord {
    Bytes block;
    OString name;
    OString description;
};

// A text is a 32-bit byte count and then that many bytes. If either is cut short, there is no
// text.
std::optional<OString> ReadCountedText(ByteReader& reader) {
    const std::optional length = reader.Read<u32>();
    const std::optional<Bytes> text = length ? reader.ReadBytes(*length) : std::nullopt;
    return text ? std::optional(OString::FromBytes(*text)) : std::nullopt;
}

// Nothing at the end of the records, and for a record that the file does not hold whole.
std::optional<LegacyRecord> ReadLegacyRecord(ByteReader& reader, const OString& fileName) {
    // Position and start are taken before the header is read: the block handed on must include its
    // header, because SetDevModeFromBlob reads it again.
    const bool isFirst = reader.GetPosition() == 0;
    const Bytes start = reader.GetRest();
    const std::optional header = reader.Read<PresetBlobHeader>();
    if (!header || !header->HasDevMode() || !reader.Skip(header->length)) return std::nullopt;
    // With a header length of 220 the block is 228 bytes. The Skip above has already shown that
    // the file holds them.
    const Bytes block = start.first(sizeof(PresetBlobHeader) + header->length);

    // A file of a single preset has no texts, and is named after it.
    if (isFirst && reader.GetRemaining() == 0) return LegacyRecord{block, SplitString(fileName, ".").GetAt(0), {}};

    const std::optional name = ReadCountedText(reader);
    const std::optional description = name ? ReadCountedText(reader) : std::nullopt;
    if (!description) return std::nullopt;
    return LegacyRecord{block, *name, *description};
}

}  // namespace

std::unique_ptr<PresetItem> ParsePresetBlock(const TaggedBlock& block, const PrinterModel* model) {
    auto preset = std::make_unique<PresetItem>();
    for (const TaggedField& field : block.GetFields()) {
        if (field.key == "Name") {
            preset->SetName(field.value);
        } else if (field.key == "Description") {
            preset->SetDescription(field.value);
        } else if (field.key == "Data") {
            ByteBuffer blob;
            if (!DecodeBlobText(field.value, blob) || !preset->SetDevModeFromBlob(blob, model)) return nullptr;
        }
    }
    // A block without a "Data" field ends here, since its preset has no DEVMODE to view.
    return preset->GetDevMode() ? std::move(preset) : nullptr;
}

bool IsDefaultPresetBlock(const TaggedBlock& block) { return block.GetAttribute("default").EqualsNoCase("true"); }

void PresetList::Load(const PrinterModel* model) {
    const StoredListsGuard guard;
    // Built-in presets go as well, and LoadEntries brings back only stored ones.
    DeleteAll();
    LoadEntries(GetStore(*model), *this);
    KeepLatestAndSort();
    MarkStored();
}

bool PresetList::Save(const PrinterModel* model) {
    const StoredListsGuard guard;
    const auto isUserPreset = [](const PresetItem& preset) { return !preset.IsBuiltIn(); };
    // The result is also false when nothing has changed, so it does not tell a failure from an
    // idle call. After a failure the old hash stays, and the next Save tries again.
    if (!IsChanged() || !SaveEntries(GetStore(*model), *this, isUserPreset)) return false;
    MarkStored();
    return true;
}

void PresetList::Sort() {
    LinkedList::Sort([](const PresetItem& a, const PresetItem& b) { return a.Compare(b) < 0; });
}

void PresetList::KeepLatestAndSort() {
    // The later item wins every time, so a preset "Draft" read from a file ousts the "Draft"
    // already listed. This has to come before the sort, while list order still means order of
    // arrival.
    RemoveDuplicates([](const PresetItem&, const PresetItem&) { return true; });
    Sort();
}

PresetItem* PresetList::GetDefault() const {
    return FindIf([](const PresetItem& preset) { return preset.IsCurrentSettings(); });
}

PresetItem* PresetList::FindMatching(const DevModeRef& devMode) const {
    // Each pass demands equal settings as well; the candidate test only decides which presets are
    // asked first.
    const auto findAmong = [&](auto isCandidate) {
        return FindIf(
            [&](const PresetItem& preset) { return isCandidate(preset) && devMode.Matches(preset.GetDevMode()); });
    };
    // A checksum of 0 counts as no name. Otherwise the preset with the same checksum goes before
    // user presets that merely have the same settings, and those go before the model defaults.
    const u32 nameCrc = devMode.GetPresetNameCrc();
    PresetItem* found = findAmong(
        [&](const PresetItem& preset) { return nameCrc != 0 && preset.GetDevMode().GetPresetNameCrc() == nameCrc; });
    if (!found) found = findAmong([](const PresetItem& preset) { return !preset.IsBuiltIn(); });
    if (!found) found = findAmong([](const PresetItem& preset) { return preset.IsModelDefaults(); });
    return found ? found : GetDefault();
}

int PresetList::WriteText(OutputStream& out) const {
    int written = 0;
    for (const PresetItem& preset : *this) {
        if (preset.IsBuiltIn()) continue;
        TaggedBlockWriter block(out, kBlockTag);
        block.Write("Name", preset.GetName());
        block.Write("Description", preset.GetDescription());
        block.WriteBlob("Data", preset.ToBlob());
        ++written;
    }
    return written;
}

int PresetList::ReadText(OFile& file, const PrinterModel* model) {
    int read = 0;
    for (const TaggedBlock& block : ReadModelBlocks(file, kBlockTag, *model)) {
        // Counted before duplicates are dropped, so two blocks of one name count as 2 and leave
        // one preset.
        if (!IsDefaultPresetBlock(block) && Append(ParsePresetBlock(block, model))) ++read;
    }
    KeepLatestAndSort();
    return read;
}

int PresetList::ReadLegacyFile(OFile& file, const PrinterModel* model) {
    ByteBuffer content;
    file.Seek(0);
    if (!file.ReadRest(content)) return 0;

    int read = 0;
    ByteReader reader(content);
    // The reader is already past the whole record here, so a refused DEVMODE costs only that
    // preset. A record that is cut short ends the loop.
    while (const std::optional record = ReadLegacyRecord(reader, file.GetFileName())) {
        auto preset = std::make_unique<PresetItem>();
        if (!preset->SetDevModeFromBlob(ByteBuffer(record->block), model)) continue;
        // Only now, as SetDevModeFromBlob has just replaced the DEVMODE that carries the name's
        // checksum.
        preset->SetName(record->name);
        preset->SetDescription(record->description);
        Append(std::move(preset));
        ++read;
    }
    KeepLatestAndSort();
    return read;
}
