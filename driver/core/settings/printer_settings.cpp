#include "core/settings/printer_settings.h"

#include "core/settings/setting_keys.h"
#include "core/settings/tagged_block.h"

namespace {

constexpr wchar_t kSectionPrefix[] = L"DATA:";
constexpr wchar_t kBlockTag[] = L"options";

bool Write(const SettingsKey& key, const OString& name, const OString& value) { return key.SetString(name, value); }
bool Write(const SettingsKey& key, const OString& name, u32 value) { return key.SetDword(name, value); }
bool Write(const SettingsKey& key, const OString& name, bool value) { return key.SetBool(name, value); }

}  // namespace

void PrinterSettings::Attach(const PrinterSettingsKey& printerKey) {
    const ScopedLock guard(lock);
    key = printerKey.WithBasePath(kSettingsNode);
    cache.Clear();
}

template <typename T, typename Read>
T PrinterSettings::GetCached(const OString& name, Read read) const {
    const ScopedLock guard(lock);
    const CachedValue* cached = cache.Lookup(name);
    if (!cached) cached = &cache.Set(name.Unshared(), {read()});
    const T* value = std::get_if<T>(&cached->value);
    return value ? *value : read();
}

void PrinterSettings::SetCached(const OString& name, Value value) {
    const ScopedLock guard(lock);
    cache.Set(name.Unshared(), {std::move(value), true});
}

OString PrinterSettings::GetString(const OString& name, const OString& fallback) const {
    const ScopedLock guard(lock);  // Until the copy is made.
    return GetCached<OString>(name, [&] { return key.GetString(name, fallback).Unshared(); }).Unshared();
}

u32 PrinterSettings::GetDword(const OString& name, u32 fallback) const {
    return GetCached<u32>(name, [&] { return key.GetDword(name, fallback); });
}

bool PrinterSettings::GetBool(const OString& name, bool fallback) const {
    return GetCached<bool>(name, [&] { return key.GetBool(name, fallback); });
}

void PrinterSettings::SetString(const OString& name, const OString& value) { SetCached(name, value.Unshared()); }
void PrinterSettings::SetDword(const OString& name, u32 value) { SetCached(name, value); }
void PrinterSettings::SetBool(const OString& name, bool value) { SetCached(name, value); }

bool PrinterSettings::Save() {
    const ScopedLock guard(lock);
    bool saved = true;
    for (const auto& entry : cache) {
        if (!entry.value.isSet) continue;
        saved &= std::visit([&](const auto& value) { return Write(key, entry.key, value); }, entry.value.value);
    }
    return saved;
}

void PrinterSettings::Export(OutputStream& out, const OString& modelName) const {
    const ScopedLock guard(lock);
    TaggedBlockWriter(out, kBlockTag, L"model", modelName)
        .WriteLines(key.ExportPortableText(kSettingsNode, kSectionPrefix));
}

bool PrinterSettings::Import(OFile& file, const OString& modelName, const OString& driverName) {
    const ScopedLock guard(lock);
    const Array<TaggedBlock> blocks = ReadBlocksOpenedFor(file, kBlockTag, {modelName, driverName});
    for (const TaggedBlock& block : blocks) key.ImportPortableText(block.lines, kSectionPrefix, {{kSettingsNode}});
    return !blocks.IsEmpty();
}
