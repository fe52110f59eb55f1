// Taking over the settings of a DEVMODE that somebody hands in, and checking the result against the model.

#include "core/model/devmode/devmode_ref.h"
#include "core/model/devmode/halftone_block.h"
#include "core/model/media/stock_list.h"
#include "core/model/printer_model.h"

namespace {

constexpr DWORD kPaperDimensions = DM_PAPERLENGTH | DM_PAPERWIDTH;
constexpr DWORD kPaperFields = DM_PAPERSIZE | DM_FORMNAME | kPaperDimensions;
constexpr DWORD kResolutionFields = DM_PRINTQUALITY | DM_YRESOLUTION;
// What is taken from any device's DEVMODE, and what means something only on the device that it was made for.
constexpr DWORD kPortableFields =
    DM_ORIENTATION | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_DUPLEX | DM_COLLATE | DM_ICMMETHOD | DM_ICMINTENT;
constexpr DWORD kDeviceFields = kResolutionFields | DM_COLOR;

// Applications can ask for mirroring and rotation with a two-digit orientation: 1x plain, 2x mirrored, where x is
// 1 to 4 for portrait, landscape, and both rotated by 180 degrees.
void FoldOrientation(DEVMODEW& values, ModelDevModePart* part) {
    if (values.dmOrientation == DMORIENT_PORTRAIT || values.dmOrientation == DMORIENT_LANDSCAPE) return;
    constexpr int kPlain = 1;
    constexpr int kMirrored = 2;
    const int style = values.dmOrientation / 10;
    const int position = values.dmOrientation % 10;
    if ((style != kPlain && style != kMirrored) || position < 1 || position > 4) {
        values.dmOrientation = DMORIENT_PORTRAIT;
        return;
    }
    values.dmOrientation = position % 2 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    if (!part) return;
    part->SetFlag(ModelDevModePart::kMirror, style == kMirrored);
    part->SetFlag(ModelDevModePart::kRotated180, position > DMORIENT_LANDSCAPE);
}

void ResolveForm(DEVMODEW& values, const PrinterModel& model) {
    StockList stocks;
    stocks.Load(&model);
    const FormItem* form = stocks.ResolveDevModeForm(&values);
    if (!form) return;

    // Truncated, unlike the paper lists and SetForm: stored DEVMODEs have it so.
    const SizePair size = form->GetPaperSize();
    values.dmPaperSize = static_cast<short>(form->GetPaperId());
    values.dmPaperWidth = ToPaperField(size.first / kMicrometresPerPaperUnit);
    values.dmPaperLength = ToPaperField(size.second / kMicrometresPerPaperUnit);
    form->GetName().CopyTo(values.dmFormName);
    values.dmFields |= kPaperFields;
}

bool HasOfferedResolution(const DEVMODEW& values, const PrinterModel& model) {
    DWordArray dpi;
    model.GetResolutions(dpi);
    for (int i = 0; i < dpi.GetSize(); i += 2) {
        if (std::cmp_equal(dpi[i], values.dmPrintQuality) && std::cmp_equal(dpi[i + 1], values.dmYResolution)) {
            return true;
        }
    }
    return false;
}

// The fields by which a DEVMODE chooses its paper; none when it leaves the choice open.
DWORD GetPaperChoice(const DEVMODEW& values) {
    const bool isCustom =
        (values.dmFields & DM_PAPERSIZE) && (!values.dmPaperSize || values.dmPaperSize == DMPAPER_USER);
    return isCustom ? kPaperFields : values.dmFields & (DM_PAPERSIZE | DM_FORMNAME);
}

void TakePaper(DEVMODEW& values, const DEVMODEW& offered, DWORD heldFields) {
    const DWORD choice = GetPaperChoice(offered);
    CopyPublicFields(values, offered, (choice | kPaperDimensions) & heldFields);
    if (!choice) return;
    if (choice == kPaperFields) values.dmPaperSize = DMPAPER_USER;
    values.dmFormName[CCHFORMNAME - 1] = L'\0';
    values.dmFields = (values.dmFields & ~kPaperFields) | choice;
}

void TakeDeviceFields(DEVMODEW& values, const DEVMODEW& offered) {
    const bool isSameDevice = OString::FromField(values.dmDeviceName) == OString::FromField(offered.dmDeviceName);
    // Normalising turns the 0 into the model's default resolution.
    const auto takeDpi = [&](short dpi) -> short { return isSameDevice && dpi > 0 ? dpi : 0; };
    if (offered.dmFields & DM_PRINTQUALITY) values.dmPrintQuality = takeDpi(offered.dmPrintQuality);
    if (offered.dmFields & DM_YRESOLUTION) values.dmYResolution = takeDpi(offered.dmYResolution);
    if ((offered.dmFields & DM_COLOR) && isSameDevice) values.dmColor = offered.dmColor;
}

}  // namespace

void DevModeRef::Normalize(const PrinterModel& model) {
    if (!devMode) return;
    DEVMODEW values = ReadPublicPart(devMode);
    FoldOrientation(values, GetModelPart());
    ResolveForm(values, model);
    values.dmCopies = static_cast<short>(Clamp(values.dmCopies, 1, model.GetCopiesLimit()));
    if (!model.SupportsColor(ColorFlag::kAny)) values.dmColor = DMCOLOR_MONOCHROME;
    values.dmScale = kFullScale;
    values.dmDuplex = DMDUP_SIMPLEX;
    values.dmCollate = DMCOLLATE_FALSE;
    if (!HasOfferedResolution(values, model)) {
        values.dmPrintQuality = static_cast<short>(model.GetXResolution());
        values.dmYResolution = static_cast<short>(model.GetYResolution());
    }
    values.dmFields &= model.GetDeviceCapability(DC_FIELDS, nullptr, nullptr);
    WritePublicPart(devMode, values);
}

void MergeDevModes(DEVMODEW* destination, const DEVMODEW* source, const PrinterModel& model) {
    if (!destination || !source) return;
    const DWORD heldFields = GetHeldFields(destination) & GetHeldFields(source);
    DEVMODEW values = ReadPublicPart(destination);
    DEVMODEW offered = ReadPublicPart(source);
    offered.dmFields &= heldFields;

    TakePaper(values, offered, heldFields);
    TakeDeviceFields(values, offered);
    CopyPublicFields(values, offered, offered.dmFields & kPortableFields);
    values.dmFields |= offered.dmFields & (kPortableFields | kDeviceFields);
    WritePublicPart(destination, values);

    MergeHalftoneBlock(destination, source);
    MergeModelDevModePart(GetPrivatePart(destination), GetPrivatePart(source));
    DevModeRef(destination).Normalize(model);
}
