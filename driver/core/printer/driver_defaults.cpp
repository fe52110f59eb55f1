#include "core/library/platform.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/media/preset_list.h"
#include "core/model/model_blocks.h"
#include "core/printer/devmode_queries.h"
#include "core/printer/driver.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"

namespace {

// In the ANSI form, for the 16-bit driver.
constexpr char k9xDefaultKey[] = "DATA:Default DevMode";
constexpr WORD kAnsiSpecVersion = 0x0400;

constexpr char kPresetTag[] = "preset";

// Empty when memory runs out.
ByteBuffer ToAnsiDevMode(const DEVMODEW* devMode, const OString& printerName) {
    const u16 partSize = GetDplDevModePartSize();
    ByteBuffer bytes(kAnsiPublicSize + partSize);
    if (bytes.empty()) return bytes;

    auto* ansi = reinterpret_cast<DEVMODEA*>(bytes.data());
    printerName.CopyTo(std::span(reinterpret_cast<char*>(ansi->dmDeviceName), CCHDEVICENAME));
    ansi->dmSpecVersion = kAnsiSpecVersion;
    ansi->dmDriverVersion = devMode->dmDriverVersion;
    ansi->dmSize = kAnsiPublicSize;
    ansi->dmDriverExtra = partSize;
    ExportAnsiDevMode(ansi, devMode);
    std::ranges::copy(GetDevModeBytes(devMode).last(partSize), bytes.begin() + kAnsiPublicSize);
    return bytes;
}

}  // namespace

bool Driver::ReadDefaultDevMode() {
    const PrinterSettingsKey& store = model->GetSettingsKey();
    DevModeRef working(GetDevMode());
    if (IsNtPlatform() && ReadInitialDevMode(store, model->GetModelCode(), working)) return true;
    working.BuildDefault(*model);
    return !IsNtPlatform() && working.ImportStoredAnsi(store, k9xDefaultKey);
}

void Driver::WriteDefaultDevMode() {
    const PrinterSettingsKey& store = model->GetSettingsKey();
    if (IsNtPlatform()) {
        store.SetBinary(kInitialDevModeKey, GetDevModeBytes(GetDevMode()));
    } else if (const ByteBuffer ansi = ToAnsiDevMode(GetDevMode(), printerName); !ansi.empty()) {
        store.SetBinary(k9xDefaultKey, ansi);
    }
}

void Driver::ExportDefaultPreset(OutputStream& out) {
    PresetItem preset;
    preset.SetDevMode(GetDevMode());
    TaggedBlockWriter(out, kPresetTag, "default", "true").WriteBlob("Data", preset.ToBlob());
}

bool Driver::ImportDefaultPreset(OFile& file) {
    bool applied = false;
    for (const TaggedBlock& block : ReadModelBlocks(file, kPresetTag, *model)) {
        const auto preset = IsDefaultPresetBlock(block) ? ParsePresetBlock(block, model.get()) : nullptr;
        if (!preset) continue;
        DevModeRef(GetDevMode()).CopySettings(preset->GetDevMode());
        if (IsNtPlatform()) OPrinterInfo(printerHandle).SetDevMode(GetDevMode());
        applied = true;
    }
    return applied;
}
