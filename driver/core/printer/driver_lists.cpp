#include "core/printer/driver_parts.h"
#include "resources/driver_ids.h"

namespace {

// Both lie above the user's presets, whose rank is 0.
constexpr i32 kCurrentSettingsRank = 20;
constexpr i32 kModelDefaultsRank = 10;

template <typename List>
List& Ensure(std::optional<List>& list) {
    return list ? *list : list.emplace();
}

}  // namespace

DownloadedFontList& Driver::GetDownloadedFonts() const { return parts->downloadedFonts; }

DataFontList& Driver::GetDataFonts() const { return parts->dataFonts; }

FontMappingList& Driver::GetFontMappings() const { return parts->fontMappings; }

OptionalFontList& Driver::GetOptionalFonts() const { return parts->optionalFonts; }

CustomCharacterSetList& Driver::GetCustomCharacterSets() const { return parts->customCharacterSets; }

PresetList& Driver::GetPresetList() {
    if (!parts->presets) ReloadPresets();
    return *parts->presets;
}

StockList& Driver::GetStockList() {
    if (!parts->stock) ReloadStock();
    return *parts->stock;
}

void Driver::SetPresetList(const PresetList& source) { Ensure(parts->presets) = source; }

void Driver::SetStockList(const StockList& source) { Ensure(parts->stock) = source; }

void Driver::ReloadPresets() { Ensure(parts->presets).Load(model.get()); }

void Driver::ReloadStock() {
    StockList& stock = Ensure(parts->stock);
    stock.Reset(model.get());
    stock.Load(model.get());
}

void Driver::StorePresets() {
    if (parts->presets) parts->presets->Save(model.get());
}

void Driver::StoreStock() {
    if (parts->stock) parts->stock->Save(model.get());
}

void Driver::AddBuiltInPresets() {
    PresetList& presets = GetPresetList();
    const auto add = [&](std::unique_ptr<PresetItem> preset, u32 flag, u32 nameId, u32 descriptionId, i32 rank) {
        preset->SetFlags(flag);
        preset->SetName(LoadUiString(nameId));
        preset->SetDescription(LoadUiString(descriptionId));
        preset->SetRank(rank);
        presets.AddReplacing(std::move(preset));
    };

    auto current = std::make_unique<PresetItem>();
    current->SetDevMode(GetDevMode());
    add(std::move(current), PresetItem::kCurrentSettings, IDS_PRESET_CURRENT, IDS_PRESET_CURRENT_DESCRIPTION,
        kCurrentSettingsRank);

    auto defaults = std::make_unique<PresetItem>();
    defaults->SetDefaultDevMode(model.get());
    add(std::move(defaults), PresetItem::kModelDefaults, IDS_PRESET_DEFAULTS, IDS_PRESET_DEFAULTS_DESCRIPTION,
        kModelDefaultsRank);

    presets.Sort();
}

void Driver::LoadFontLists() {
    parts->downloadedFonts.Load(*model);
    parts->dataFonts.Load(*model);
    parts->fontMappings.Load(*model);
}

void Driver::LoadSettings() {
    monitor.PullSettings();
    ReloadPresets();
    ReloadStock();
    LoadFontLists();
}

void Driver::SaveSettings() {
    StorePresets();
    StoreStock();
    parts->downloadedFonts.Save(*model);
    parts->dataFonts.Save(*model);
    parts->fontMappings.Save(*model);
    parts->optionalFonts.Save(*model);
    WriteDefaultDevMode();
    if (!noSync) monitor.PushSettings();
}
