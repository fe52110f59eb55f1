#include "core/library/base64.h"
#include "core/library/platform.h"
#include "core/model/devmode/devmode_ref.h"
#include "core/model/media/preset_item.h"
#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"
#include "core/settings/tagged_block.h"

namespace {

constexpr char kNtDefaultKey[] = "DATA:Initial DevMode";
// In the ANSI form, for the 16-bit driver.
constexpr char k9xDefaultKey[] = "DATA:Default DevMode";
constexpr WORD kAnsiSpecVersion = 0x0400;

constexpr char kPresetTag[] = "preset";
constexpr char kDefaultAttribute[] = "default";
constexpr char kDataField[] = "Data";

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

bool ReadDefaultPreset(const TaggedBlock& block, PrinterModel& model, PresetItem& preset) {
    if (!block.GetAttribute(kDefaultAttribute).EqualsNoCase("true")) return false;
    const std::optional<OString> text = block.FindField(kDataField);
    ByteBuffer blob;
    return text && DecodeBlobText(*text, blob) && preset.SetDevModeFromBlob(blob, &model);
}

}  // namespace

bool Driver::ReadDefaultDevMode() {
    const PrinterSettingsKey& store = model->GetSettingsKey();
    DevModeRef working(GetDevMode());
    if (IsNtPlatform() && working.ReadStored(store, kNtDefaultKey)) return true;
    working.BuildDefault(*model);
    return !IsNtPlatform() && working.ImportStoredAnsi(store, k9xDefaultKey);
}

void Driver::WriteDefaultDevMode() {
    const PrinterSettingsKey& store = model->GetSettingsKey();
    if (IsNtPlatform()) {
        store.SetBinary(kNtDefaultKey, GetDevModeBytes(GetDevMode()));
    } else if (const ByteBuffer ansi = ToAnsiDevMode(GetDevMode(), printerName); !ansi.empty()) {
        store.SetBinary(k9xDefaultKey, ansi);
    }
}

void Driver::ExportDefaultPreset(OutputStream& out) {
    PresetItem preset;
    preset.SetDevMode(GetDevMode());
    TaggedBlockWriter(out, kPresetTag, kDefaultAttribute, "true").WriteBlob(kDataField, preset.ToBlob());
}

bool Driver::ImportDefaultPreset(OFile& file) {
    bool applied = false;
    for (const TaggedBlock& block :
         ReadTaggedBlocks(file, kPresetTag, {model->GetModelName(), model->GetModelCode()})) {
        PresetItem preset;
        if (!ReadDefaultPreset(block, *model, preset)) continue;
        DevModeRef(GetDevMode()).CopySettings(preset.GetDevMode());
        if (IsNtPlatform()) OPrinterInfo(printerHandle).SetDevMode(GetDevMode());
        applied = true;
    }
    return applied;
}
