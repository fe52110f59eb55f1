/*
 * Keeps a preset's DEVMODE as its own bytes and carries it between the store, preset files and the
 * list. Settings from a file block are laid over the model's defaults and copied in only at the
 * end, while a stored entry supplies its DEVMODE directly. The DEVMODE also carries a checksum of
 * the preset's name, so it has to be in place before SetName can mark it.
 */
#include "core/model/media/preset_item.h"

#include "core/library/byte_reader.h"
#include "core/model/devmode/stored_devmode.h"
#include "core/model/media/numbered_entries.h"

namespace {

constexpr wchar_t kNameValue[] = L"Name";
constexpr wchar_t kDescriptionValue[] = L"Description";
constexpr wchar_t kDevModeValue[] = L"DEVMODE";

}  // namespace

void PresetItem::SetName(const OString& text) {
    NamedListNode::SetName(text);
    GetDevMode().SetPresetNameCrc(text);
}

// The view can write to the bytes even of a const preset, and SetDevMode replaces the buffer it
// points into.
DevModeRef PresetItem::GetDevMode() const {
    return DevModeRef(const_cast<DEVMODEW*>(AsWholeDevMode<DEVMODEW>(devMode)));
}

void PresetItem::SetDevMode(const DEVMODEW* source) { devMode = ByteBuffer(GetDevModeBytes(source)); }

void PresetItem::SetDefaultDevMode(const PrinterModel* model) {
    DevModeRef defaults;
    defaults.CreateDefault(*model);
    SetDevMode(defaults.Get());
}

bool PresetItem::SetDevModeFromBlob(const ByteBuffer& block, const PrinterModel* model) {
    ByteReader reader(block);
    const std::optional header = reader.Read<PresetBlobHeader>();
    if (!header) return false;

    // Built apart from the preset, so that each early return leaves the old DEVMODE in place.
    DevModeRef settings;
    settings.CreateDefault(*model);
    // The wide tag has to be tested first, as "DM32" also begins with "DM".
    if (header->IsWide()) {
        const auto* wide = AsWholeDevMode<DEVMODEW>(reader.GetRest());
        if (!wide) return false;
        settings.Merge(wide, *model);
    } else if (header->HasDevMode()) {
        const auto* ansi = AsWholeDevMode<DEVMODEA>(reader.GetRest());
        if (!ansi) return false;
        settings.ImportAnsi(ansi);
    }
    // A merge has normalised already, and each time loads the stocks.
    if (!header->IsWide()) settings.Normalize(*model);
    if (!settings) return false;
    SetDevMode(settings.Get());
    return true;
}

ByteBuffer PresetItem::ToBlob() const {
    // The length counts the DEVMODE alone, without the 8 bytes of the header.
    PresetBlobHeader header = {.tag = {}, .length = devMode.size()};
    std::ranges::copy(PresetBlobHeader::kWideTag, header.tag);
    ByteBuffer block(AsBytes(header));
    block.Append(devMode);
    return block;
}

bool PresetItem::Read(const SettingsKey& store, const OString& prefix) {
    // The DEVMODE comes first: without one the entry is refused, and SetName then writes the
    // name's checksum into it.
    SetDevMode(AsWholeDevMode<DEVMODEW>(ReadStoredDevMode<DEVMODEW>(store, prefix + kDevModeValue)));
    if (devMode.empty()) return false;
    SetName(store.GetString(prefix + kNameValue));
    SetDescription(store.GetString(prefix + kDescriptionValue));
    return true;
}

bool PresetItem::Write(const SettingsKey& store, const OString& prefix) const {
    return store.SetString(prefix + kNameValue, GetName()) &&
           store.SetString(prefix + kDescriptionValue, description) && store.SetBinary(prefix + kDevModeValue, devMode);
}

void PresetItem::DeleteEntry(const SettingsKey& store, const OString& prefix) {
    for (const wchar_t* value : {kNameValue, kDescriptionValue, kDevModeValue}) store.Delete(prefix + value, false);
}

OString PresetItem::MakeKey(u32 number) { return MakeEntryPrefix(kEntryLabel, number); }

u32 PresetItem::GetHash(u32 seed) const {
    // The base hash covers name and rank and seeds the rest, so a change of any part shows up in
    // the list's hash.
    Crc32Accumulator crc(NamedListNode::GetHash(seed));
    crc.AddString(description);
    crc.AddDword(flags);
    return crc.AddBytes(devMode);
}
