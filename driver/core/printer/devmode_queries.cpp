#include "core/printer/devmode_queries.h"

#include "core/model/devmode/devmode_ref.h"
#include "core/model/plug_in.h"
#include "core/model/printer_model.h"
#include "core/settings/printer_info.h"
#include "core/settings/printer_settings_key.h"

namespace {

// The public part of Windows NT 3.51 ends before the ICM fields.
constexpr WORD kSpecVersion351 = 0x0320;
constexpr WORD kPublicSize351 = offsetof(DEVMODEW, dmICMMethod);
constexpr LONG kHeaderSize = kDevModeHeaderSize<DEVMODEW>;

bool Fail(DWORD error) {
    SetLastError(error);
    return false;
}

bool AskForRoom(LONG* size, u32 needed) {
    *size = static_cast<LONG>(needed);
    return Fail(ERROR_INSUFFICIENT_BUFFER);
}

// Null unless the spooler knows the printer and its driver: empty answers must be neither given out nor cached.
std::unique_ptr<PrinterModel> CreateModel(const OPrinterInfo& printer) {
    const bool isKnown = !printer.GetDriverName().IsEmpty() && !printer.GetModelCode().IsEmpty();
    return isKnown ? CreateDplPrinterModel(printer) : nullptr;
}

// Empty unless a DEVMODE of the full size is stored for the printer's model.
DevModeRef ReadCachedDefault(const OPrinterInfo& printer, const SettingsKey& store) {
    DevModeRef devMode;
    devMode.Allocate();
    if (!ReadInitialDevMode(store, printer.GetModelCode(), devMode)) return {};
    return devMode.GetTotalSize() == DevModeRef::GetDevModeSize() ? std::move(devMode) : DevModeRef();
}

DevModeRef BuildAndCacheDefault(const PrinterModel& model) {
    DevModeRef devMode;
    devMode.CreateDefault(model);
    if (devMode) model.GetSettingsKey().SetBinary(kInitialDevModeKey, devMode.GetBytes());
    return devMode;
}

bool GetDriverDefault(const wchar_t* printerName, DEVMODEW* out, LONG* size) {
    const u32 needed = DevModeRef::GetDevModeSize();
    if (std::cmp_less(*size, needed)) return AskForRoom(size, needed);

    const OPrinterInfo printer(printerName);
    DevModeRef devMode = ReadCachedDefault(printer, PrinterSettingsKey(printer));
    if (!devMode) {
        if (const auto model = CreateModel(printer)) devMode = BuildAndCacheDefault(*model);
    }
    devMode.CopyTo(out);
    return static_cast<bool>(devMode);
}

// Copies a DEVMODE into one with another version of the public part.
bool ChangeVersion(const DEVMODEW* in, DEVMODEW* out, LONG* size, WORD specVersion, WORD publicSize) {
    if (GetDevModeBytes(in).empty() || publicSize < kHeaderSize) return Fail(ERROR_INVALID_PARAMETER);
    const u32 needed = publicSize + in->dmDriverExtra;
    if (std::cmp_less(*size, needed)) return AskForRoom(size, needed);

    // Built aside, for the two may be one buffer.
    ByteBuffer converted(needed);
    if (converted.empty()) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    MemCopy(converted.data(), in, std::min(in->dmSize, publicSize));
    std::ranges::copy(GetPrivatePart(in), converted.begin() + publicSize);
    MemCopy(out, converted.data(), needed);
    out->dmSpecVersion = specVersion;
    out->dmSize = publicSize;
    *size = static_cast<LONG>(needed);
    return true;
}

// Into the version that the caller has written into the output's header.
bool ChangeToOutputVersion(const DEVMODEW* in, DEVMODEW* out, LONG* size) {
    const bool hasHeader = *size >= kHeaderSize;
    return hasHeader ? ChangeVersion(in, out, size, out->dmSpecVersion, out->dmSize)
                     : ChangeVersion(in, out, size, DM_SPECVERSION, sizeof(DEVMODEW));
}

// Whether the caller's output is also its input, with or without DM_IN_BUFFER: spoolers pass their input without the
// flag.
bool EditsInPlace(const DOCUMENTPROPERTYHEADER& header) { return header.pdmOut && header.pdmOut == header.pdmIn; }

}  // namespace

bool ReadInitialDevMode(const SettingsKey& store, const OString& modelCode, DevModeRef& devMode) {
    if (!devMode.ReadStored(store, kInitialDevModeKey)) return false;
    const DevModeTrailer* trailer = FindDevModeTrailer(devMode.Get());
    return !trailer || modelCode.IsEmpty() || OString::FromField(trailer->modelCode) == modelCode;
}

bool ConvertDevMode(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode) {
    if (!size) return Fail(ERROR_INVALID_PARAMETER);
    if (!out) return AskForRoom(size, DevModeRef::GetDevModeSize());
    switch (mode) {
        case CDM_DRIVER_DEFAULT: return GetDriverDefault(printerName, out, size);
        case CDM_CONVERT351: return ChangeVersion(in, out, size, kSpecVersion351, kPublicSize351);
        case CDM_CONVERT: return ChangeToOutputVersion(in, out, size);
        default: return false;
    }
}

i32 QueryDeviceCapability(HANDLE printer, const wchar_t* printerName, u16 capability, void* output,
                          const DEVMODEW* devMode) {
    const auto model = CreateModel(OPrinterInfo(printer, printerName));
    if (!model) return -1;

    DevModeRef merged;
    if (capability >= DC_SIZE && capability <= DC_DRIVER) {
        merged.CreateDefault(*model);
        merged.Merge(devMode, *model);
    }
    return model->GetDeviceCapability(capability, output, merged.Get());
}

i32 QueryDocumentProperties(DOCUMENTPROPERTYHEADER* header) {
    if (!header) return 0;
    if (header->fMode == 0 || !header->pdmOut) {
        header->cbOut = DevModeRef::GetDevModeSize();
        return static_cast<i32>(header->cbOut);
    }

    const OPrinterInfo printer(header->hPrinter, header->pszPrinterName);
    const auto model = CreateModel(printer);
    if (!model) return 0;
    DevModeRef devMode = ReadCachedDefault(printer, model->GetSettingsKey());
    if (!devMode) devMode = BuildAndCacheDefault(*model);
    if (!devMode) return 0;

    devMode.Merge(printer.GetDevMode(), *model);
    if (header->fMode & DM_IN_BUFFER) devMode.Merge(header->pdmIn, *model);
    if (header->fMode & DM_OUT_BUFFER) HandBackDevMode(*header, devMode.Get(), *model);
    return 1;
}

bool HoldsDevModeToMergeInto(const DOCUMENTPROPERTYHEADER& header) {
    if (!EditsInPlace(header)) return false;
    const size_t stated = GetDevModeBytes(header.pdmOut).size();
    return stated != 0 && ((header.fMode & DM_IN_BUFFER) || stated <= DevModeRef::GetDevModeSize());
}

void HandBackDevMode(const DOCUMENTPROPERTYHEADER& header, const DEVMODEW* devMode, const PrinterModel& model) {
    if (!header.pdmOut) return;
    const Bytes bytes = GetDevModeBytes(devMode);
    const bool isVouchedFor = header.fMode & DM_IN_BUFFER;
    if (HoldsDevModeToMergeInto(header) && (!isVouchedFor || GetDevModeBytes(header.pdmOut).size() < bytes.size())) {
        MergeDevModes(header.pdmOut, devMode, model);
    } else {
        MemMove(header.pdmOut, bytes.data(), bytes.size());
    }
}
