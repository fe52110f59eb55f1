/*
 * Builds, reads and changes a DEVMODE that holds the public part, the halftone block and the model
 * part with a trailer at its end. Larger changes read the public part into a full-size copy, edit
 * it and write it back, so that a short dmSize limits what is stored; the small getters and
 * setters test a field with Holds or Carries and then touch it in place. devMode points into owned
 * or at a caller's memory, so the two members change together. BuildDefault and ReadStored work in
 * a buffer of GetDevModeSize() bytes, such as Allocate provides. Merging and ANSI conversion are
 * handed on to free functions.
 */
#include "core/model/devmode/devmode_ref.h"

#include <cstdlib>

#include "core/library/checksum.h"
#include "core/library/platform.h"
#include "core/model/devmode/halftone_block.h"
#include "core/model/devmode/stored_devmode.h"
#include "core/model/media/form_item.h"
#include "core/model/plug_in.h"
#include "core/model/printer_model.h"

namespace {

// The model part starts at 220 + 164 = 384 only in a DEVMODE built here. In one from elsewhere it
// is found from the trailer at the end.
constexpr u32 kModelPartOffset = sizeof(DEVMODEW) + sizeof(HalftoneBlock);
// Paper sizes pass through other units and come back a little off.
constexpr int kPaperTolerance = 2;

DEVMODEW MakeDefaultPublicPart(const PrinterModel& model) {
    DEVMODEW values = {};
    model.GetPrinterName().CopyTo(values.dmDeviceName);
    values.dmSpecVersion = DM_SPECVERSION;
    // The major version fills the high byte: 3 and 5 give 0x0305. FindDevModeTrailer ignores a
    // model part when this field or dmSpecVersion is 0.
    values.dmDriverVersion = LOBYTE(model.GetDriverInfo().majorVersion) << 8 | model.GetDriverInfo().minorVersion;
    values.dmSize = sizeof(DEVMODEW);
    // With dmSize this makes GetDevModeBytes span the whole buffer, which BuildDefault relies on
    // to reach the private blocks.
    values.dmDriverExtra = DevModeRef::GetDevModeSize() - sizeof(DEVMODEW);
    values.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                      DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION |
                      DM_COLLATE;
    values.dmOrientation = DMORIENT_PORTRAIT;
    // A custom size: the length and width below describe the paper, and a merge that sees this id
    // takes those dimensions along.
    values.dmPaperSize = DMPAPER_USER;
    values.dmPaperLength = ToPaperField(model.GetDefaultStockLength().GetTenthsOfMillimetre());
    values.dmPaperWidth = ToPaperField(model.GetDefaultPaperWidth().GetTenthsOfMillimetre());
    values.dmScale = kFullScale;
    values.dmCopies = 1;
    values.dmDefaultSource = DMBIN_USER;
    values.dmPrintQuality = static_cast<short>(model.GetXResolution());
    values.dmColor = model.GetDefaultColorState();
    values.dmDuplex = DMDUP_SIMPLEX;
    values.dmYResolution = static_cast<short>(model.GetYResolution());
    values.dmTTOption = DMTT_BITMAP;
    values.dmCollate = DMCOLLATE_FALSE;
    // On NT 4 these fields stay zero and dmFields does not name them.
    if (DevModeRef::HasExtendedFields()) {
        values.dmFields |= DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE;
        values.dmICMMethod = DMICMMETHOD_SYSTEM;
        values.dmICMIntent = DMICM_SATURATE;
        values.dmMediaType = DMMEDIA_STANDARD;
        values.dmDitherType = DMDITHER_USER;
    }
    return values;
}

// partSize counts the trailer as well, because FindPartData measures it back from the end of the
// private part and then cuts the trailer off.
DevModeTrailer MakeTrailer(const PrinterModel& model) {
    DevModeTrailer trailer = {};
    std::ranges::copy(DevModeTrailer::kSignature, trailer.signature);
    MemCopy(trailer.modelCode, model.GetModelCode(), sizeof trailer.modelCode);
    trailer.partSize = GetDplDevModePartSize();
    return trailer;
}

// Compares values without asking dmFields. With a tolerance of 2, lengths of 2970 and 2968 match,
// while 2970 and 2967 do not.
bool PrintAlike(const DEVMODEW& a, const DEVMODEW& b) {
    const auto exactFields = [](const DEVMODEW& values) {
        return std::tie(values.dmOrientation, values.dmDefaultSource, values.dmPrintQuality, values.dmColor,
                        values.dmDuplex, values.dmYResolution, values.dmCollate, values.dmICMMethod, values.dmICMIntent,
                        values.dmMediaType);
    };
    return exactFields(a) == exactFields(b) && std::abs(a.dmPaperLength - b.dmPaperLength) <= kPaperTolerance &&
           std::abs(a.dmPaperWidth - b.dmPaperWidth) <= kPaperTolerance;
}

}  // namespace

// The pointer travels with the buffer that it may point into, and the other handle ends up empty.
DevModeRef::DevModeRef(DevModeRef&& other) noexcept
    : owned(std::move(other.owned)), devMode(std::exchange(other.devMode, nullptr)) {}

DevModeRef& DevModeRef::operator=(DevModeRef&& other) noexcept {
    owned = std::move(other.owned);
    devMode = std::exchange(other.devMode, nullptr);
    return *this;
}

u32 DevModeRef::GetDevModeSize() { return kModelPartOffset + GetDplDevModePartSize(); }

bool DevModeRef::HasExtendedFields() { return !IsNtPlatform() || IsVersion3Directory(); }

// An empty buffer, as after a failed allocation, has to give a null devMode, since that is how the
// handle reports being empty.
void DevModeRef::Own(ByteBuffer bytes) {
    owned = std::move(bytes);
    devMode = owned.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(owned.data());
}

// The caller keeps ownership, so the wrapped DEVMODE must outlive its use through this handle.
void DevModeRef::Attach(DEVMODEW* wrapped) {
    owned.Clear();
    devMode = wrapped;
}

void DevModeRef::Allocate() { Own(ByteBuffer(GetDevModeSize())); }

// BuildDefault returns at once when the allocation left no DEVMODE.
void DevModeRef::CreateDefault(const PrinterModel& model) {
    Allocate();
    BuildDefault(model);
}

// The buffer needs room for dmSize + dmDriverExtra bytes, which for a wrapped DEVMODE can differ
// from GetDevModeSize(). An empty handle copies nothing.
void DevModeRef::CopyTo(void* buffer) const { MemMove(buffer, devMode, GetTotalSize()); }

void DevModeRef::BuildDefault(const PrinterModel& model) {
    if (!devMode) return;
    // Clears everything first, so that bytes which no later step writes are zero and not left over
    // from an earlier DEVMODE.
    MemFill(devMode, 0, GetDevModeSize());
    *devMode = MakeDefaultPublicPart(model);
    // Has to follow the public part: the block is located through dmSize and dmDriverExtra, and
    // its pattern depends on the resolution.
    WriteHalftoneBlock(devMode);

    // The model part runs from its offset to the end of the DEVMODE, so its last bytes are where
    // the trailer belongs.
    const MutableBytes modelPart = GetDevModeBytes(devMode).subspan(kModelPartOffset);
    std::ranges::copy(AsBytes(MakeTrailer(model)), modelPart.last(sizeof(DevModeTrailer)).begin());
    InitDplDevModePart(AsPrivateRecord<ModelDevModePart>(modelPart), model);
}

bool DevModeRef::ReadStored(const SettingsKey& store, const OString& key) {
    const ByteBuffer stored = ReadStoredDevMode<DEVMODEW>(store, key);
    // All checks come before the first write, so that a failed read leaves the present settings
    // alone.
    if (!devMode || stored.empty() || stored.size() > GetDevModeSize()) return false;
    // A stored DEVMODE may be shorter than the buffer; the bytes behind it then read as zero.
    MemFill(devMode, 0, GetDevModeSize());
    MemCopy(devMode, stored.data(), stored.size());
    return true;
}

bool DevModeRef::ImportStoredAnsi(const SettingsKey& store, const OString& key) {
    const ByteBuffer stored = ReadStoredDevMode<DEVMODEA>(store, key);
    if (!devMode || stored.empty()) return false;
    ImportAnsi(AsWholeDevMode<DEVMODEA>(stored));
    return true;
}

void DevModeRef::Merge(const DEVMODEW* source, const PrinterModel& model) { MergeDevModes(devMode, source, model); }

void DevModeRef::ImportAnsi(const DEVMODEA* source) { ImportAnsiDevMode(devMode, source); }

void DevModeRef::CopySettings(const DevModeRef& source) {
    if (!devMode || !source) return;
    DEVMODEW values = ReadPublicPart(devMode);
    const DEVMODEW offered = ReadPublicPart(source.devMode);
    // Fields beyond the source's dmSize keep their present values. The header is overwritten in
    // this copy too, but WritePublicPart starts at dmFields, so the target keeps its own name,
    // versions and sizes.
    MemCopy(&values, &offered, std::min<size_t>(offered.dmSize, sizeof values));
    WritePublicPart(devMode, values);

    // MergeModelDevModePart looks only at the private parts; this test adds that both DEVMODEs
    // state nonzero versions.
    if (FindDevModeTrailer(devMode) && FindDevModeTrailer(source.devMode)) {
        MergeModelDevModePart(GetPrivatePart(devMode), GetPrivatePart(source.devMode));
    }
}

// A DEVMODE without a usable model part matches nothing, not even another one without, because
// Equals refuses data that is too short.
bool DevModeRef::Matches(const DevModeRef& other) const {
    return ModelDevModePart::Equals(FindModelPartData(devMode), FindModelPartData(other.devMode)) &&
           PrintAlike(ReadPublicPart(devMode), ReadPublicPart(other.devMode));
}

void DevModeRef::SetForm(const FormItem& form) {
    // Rounded, where Normalize truncates, so the same form can come out one unit apart.
    const POINT size = form.GetRoundedPaperSize();
    DEVMODEW values = ReadPublicPart(devMode);
    values.dmPaperSize = static_cast<short>(form.GetPaperId());
    values.dmPaperWidth = ToPaperField(size.x);
    values.dmPaperLength = ToPaperField(size.y);
    form.GetName().CopyTo(values.dmFormName);
    // Only a user form needs its dimensions named; for other forms the two size bits stay as they
    // were.
    values.dmFields |= DM_PAPERSIZE | DM_FORMNAME | (form.IsUserForm() ? DM_PAPERLENGTH | DM_PAPERWIDTH : 0);
    WritePublicPart(devMode, values);
}

bool DevModeRef::HasPageFlag(ModelDevModePart::Flag flag) const {
    const ModelDevModePart* part = GetModelPart();
    return part && part->HasFlag(flag);
}

void DevModeRef::SetPageFlag(ModelDevModePart::Flag flag, bool on) {
    if (ModelDevModePart* part = GetModelPart()) part->SetFlag(flag, on);
}

// Landscape is 2 in dmOrientation and gives 1; with the rotation flag the result is 3.
int DevModeRef::GetOrientation() const {
    const int upright = Carries(DM_ORIENTATION) ? devMode->dmOrientation - DMORIENT_PORTRAIT : 0;
    return upright + (HasPageFlag(ModelDevModePart::kRotated180) ? 2 : 0);
}

// Splits the number again: 3 sets the rotation flag, and 3 % 2 = 1 gives landscape. Without a
// model part the rotation has nowhere to go and only the upright orientation is kept.
void DevModeRef::SetOrientation(int orientation) {
    if (!Holds(DM_ORIENTATION)) return;
    SetPageFlag(ModelDevModePart::kRotated180, orientation >= 2);
    devMode->dmOrientation = static_cast<short>(DMORIENT_PORTRAIT + orientation % 2);
    devMode->dmFields |= DM_ORIENTATION;
}

int DevModeRef::GetPaperWidth() const { return Carries(DM_PAPERWIDTH) ? devMode->dmPaperWidth : 0; }

int DevModeRef::GetPaperLength() const { return Carries(DM_PAPERLENGTH) ? devMode->dmPaperLength : 0; }

// Needs dmFields to name the copies; a value that is merely present counts as 1 copy.
u16 DevModeRef::GetCopies() const { return Carries(DM_COPIES) ? devMode->dmCopies : 1; }

void DevModeRef::SetCopies(u16 copies) {
    if (!Holds(DM_COPIES)) return;
    devMode->dmCopies = static_cast<short>(copies);
    devMode->dmFields |= DM_COPIES;
}

// Unlike the copies, the colour counts as soon as dmSize covers it, whether or not dmFields names
// it.
u16 DevModeRef::GetColor() const { return Holds(DM_COLOR) ? devMode->dmColor : DMCOLOR_MONOCHROME; }

void DevModeRef::SetColor(u16 color) {
    if (!Holds(DM_COLOR)) return;
    devMode->dmColor = static_cast<short>(color);
    devMode->dmFields |= DM_COLOR;
}

// dmYResolution lies behind dmPrintQuality, so a dmSize that covers it covers both. 600 by 300 dpi
// gives 300 * 65536 + 600.
u32 DevModeRef::GetResolution() const {
    return Holds(DM_YRESOLUTION) ? MAKELONG(devMode->dmPrintQuality, devMode->dmYResolution) : 0;
}

void DevModeRef::SetResolution(u32 resolution) {
    if (!Holds(DM_YRESOLUTION)) return;
    devMode->dmPrintQuality = static_cast<short>(LOWORD(resolution));
    devMode->dmYResolution = static_cast<short>(HIWORD(resolution));
}

// On NT 4 the default is returned even if dmSize reaches the field.
u32 DevModeRef::GetIcmMethod() const {
    return HasExtendedFields() && Holds(DM_ICMMETHOD) ? devMode->dmICMMethod : DMICMMETHOD_SYSTEM;
}

void DevModeRef::SetIcmMethod(u32 method) {
    if (HasExtendedFields() && Holds(DM_ICMMETHOD)) devMode->dmICMMethod = method;
}

u32 DevModeRef::GetIcmIntent() const {
    return HasExtendedFields() && Holds(DM_ICMINTENT) ? devMode->dmICMIntent : DMICM_SATURATE;
}

void DevModeRef::SetIcmIntent(u32 intent) {
    if (HasExtendedFields() && Holds(DM_ICMINTENT)) devMode->dmICMIntent = intent;
}

u32 DevModeRef::GetPresetNameCrc() const {
    const ModelDevModePart* part = GetModelPart();
    return part ? part->GetPresetNameCrc() : 0;
}

// The checksum covers the UTF-16 bytes without a terminator, so a name of 5 units is 10 bytes. The
// model part declines it when its last user command is too long to share the slot.
void DevModeRef::SetPresetNameCrc(const OString& name) {
    const std::wstring_view text = name.GetWideView();
    ModelDevModePart* part = GetModelPart();
    if (part) part->SetPresetNameCrc(CRC32(AsBytes(text.data(), text.size() * sizeof(wchar_t))));
}
