// The dialog that creates or edits a bar-code font.
#include "core/fontui/data_fonts/data_font_dialog.h"
#include "core/fontui/data_fonts/symbology_panel.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/symbology_name.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/bar_code_dialog_ids.h"
#include "resources/common_ids.h"
#include "resources/symbology_ids.h"

namespace {

using enum Symbology;

// The widest module on offer is a sixteenth of an inch.
constexpr u32 kWidestModulesPerInch = 16;
// Bounds the list of widths, for a stored font may claim any resolution.
constexpr u32 kMostModuleWidths = 1000;
constexpr int kPanelOffset = 8;  // In pixels.

// In hundredths.
constexpr i32 kLowestRatio = 200;
constexpr i32 kHighestRatio = 300;
// Also the tolerance in CanDrawRatio: whole dots must come closer to a ratio than one step.
constexpr i32 kRatioStep = 10;
// Lies below every ratio on offer, so a font that stores it keeps the automatic entry selected in
// ShowRatios.
constexpr i32 kAutomaticRatio = 0;

constexpr ListChoice kRotations[] = {
    {IDS_ROTATION_0, 0}, {IDS_ROTATION_90, 1}, {IDS_ROTATION_180, 2}, {IDS_ROTATION_270, 3}};

// For any symbology that is missing here, ShowRatios offers the automatic entry alone and disables
// the list.
constexpr Symbology kWithRatio[] = {kCode39, kCode39FullAscii, kCodabar, kInterleaved2Of5, kMsi};
// For these the text is fixed to none, whatever the printer reports.
constexpr Symbology kWithoutText[] = {kPostnet, kPlanet, kRoyalMail, kAustralianPost};

// The symbologies whose standards prescribe the module width, in thousandths of an inch.
constexpr struct {
    Symbology symbology;
    i32 width;
} kFixedWidths[] = {{kPostnet, 25},        {kPlanet, 25},    {kMaxiCode, 35}, {kRoyalMail, 20},
                    {kAustralianPost, 20}, {kJapanPost, 20}, {kKix, 20},      {kFim, 20}};

// A width that is found gets written into the font and locks the list of widths; nothing leaves
// the choice to the user.
std::optional<i32> FindFixedWidth(Symbology symbology) {
    for (const auto& row : kFixedWidths) {
        if (row.symbology == symbology) return row.width;
    }
    return std::nullopt;
}

bool IsOffered(Symbology symbology, const BarCodeCapability& capability) {
    // A font has no word for the size of a Data Matrix symbol, so the printer must choose that itself.
    return capability.IsSupported() &&
           !(symbology == kDataMatrix && capability.HasOption(DataMatrixOption::kNoAutoSize));
}

// Whether whole dots come near the ratio, and the printer draws bars of those widths.
bool CanDrawRatio(i32 hundredths, i32 narrow, const BarCodeCapability& capability) {
    // Rounds the wide bar to whole dots, then measures how far the real ratio is from the wanted
    // one. With a narrow bar of 3 dots, 230 gives 7 dots, in truth 233, which is near enough; 220
    // also gives 7 dots but is 13 off and is refused.
    const i32 wide = MulDivRound(narrow, hundredths, 100);
    return std::abs(MulDivRound(wide, 100, narrow) - hundredths) < kRatioStep &&
           IsBarRatioAllowed(narrow, wide, capability.options);
}

// Where the human-readable line may go.
struct TextPlaces {
    // The defaults describe a bar code without any text, and GetTextPlaces returns them as they
    // are for that case.
    bool none = true;
    bool above = false;
    bool below = false;

    // Keeps a wish for none or above when it can be met. Anything else becomes below where that is
    // possible, and none where it is not; a wish for below takes this same path.
    HumanReadable Fit(HumanReadable wanted) const {
        if ((wanted == HumanReadable::kNone && none) || (wanted == HumanReadable::kAbove && above)) return wanted;
        return below ? HumanReadable::kBelow : HumanReadable::kNone;
    }
};

TextPlaces GetTextPlaces(const BarCodeDataFont& font, const BarCodeCapability& capability) {
    const Symbology symbology = font.GetSymbology();
    // Two-dimensional symbologies count as having no text line, with kCode49 as the exception.
    if (std::ranges::count(kWithoutText, symbology) || (font.IsTwoDimensional() && symbology != kCode49) ||
        capability.humanReadable == HumanReadableSupport::kOffOnly) {
        return {};
    }
    // A printer that cannot switch the text off takes away the choice of none.
    return {.none = capability.humanReadable != HumanReadableSupport::kOnOnly,
            .above = capability.HasHumanReadableFlag(HumanReadableFlag::kAbove),
            .below = capability.HasHumanReadableFlag(HumanReadableFlag::kBelow)};
}

// Edits a copy of the lent font, and OnApply writes it over the target. The copy is the state and
// the controls follow it: OnCommand stores a choice in `font` and marks the dependent lists dirty,
// and UpdateControls then brings those up to date. A new symbology affects the width, the text
// places, the ratios and the panel; a new width affects only the ratios.
class BarCodeFontPage : public DataFontDialog {
public:
    BarCodeFontPage() : DataFontDialog(IDC_BAR_CODE_NAME, IDS_NEW_BAR_CODE_FONT) {}

private:
    DataFont& GetWorkingFont() override { return font; }
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    void OnApply() override { *GetTarget().AsBarCode() = font; }
    const char* GetHelpTopic() const override { return kBarCodeHelpTopic; }

    const BarCodeCapability& GetCapability(Symbology symbology) const {
        return GetPrinterModel().GetCapabilities().GetBarCode(symbology);
    }
    void FillSymbologies();
    void FillWidths();
    void ShowSymbology();
    void ShowWidth();
    void ShowRatios();
    void ShowTextPlaces();
    void ReplacePanel();

    BarCodeDataFont font;
    UComboBox symbologies;
    UComboBox rotations;
    UComboBox widths;
    UComboBox ratios;
    UComboBox textPlaces;
    // After the font, which the panel edits.
    UniqueWindow panel;
};

void BarCodeFontPage::OnInitDialog() {
    // The base borrows the target here, so this must run before GetTarget is used to make the
    // working copy.
    DataFontDialog::OnInitDialog();
    font = *GetTarget().AsBarCode();
    symbologies.Attach(this, IDC_BAR_CODE_SYMBOLOGY);
    rotations.Attach(this, IDC_BAR_CODE_ROTATION);
    widths.Attach(this, IDC_BAR_CODE_WIDTH);
    ratios.Attach(this, IDC_BAR_CODE_RATIO);
    textPlaces.Attach(this, IDC_BAR_CODE_TEXT);
}

void BarCodeFontPage::UpdateControls(bool initial) {
    DataFontDialog::UpdateControls(initial);
    if (initial) {
        FillSymbologies();
        // Filling once is enough, because the entries depend on nothing but the font's resolution.
        FillWidths();
        rotations.Fill(kRotations);
        rotations.SelectItemData(font.GetCommonOption());
    }
    if (symbologies.NeedsSelection()) ShowSymbology();
    // Comes after ShowSymbology, which may impose a fixed module width, and that width decides
    // which ratios can be drawn.
    if (ratios.NeedsFill()) ShowRatios();
}

bool BarCodeFontPage::OnCommand(const Command& command) {
    // Anything but a new list selection belongs to the base class, as do the lists that the switch
    // does not know.
    if (!command.IsSelChange()) return DataFontDialog::OnCommand(command);
    switch (command.id) {
        case IDC_BAR_CODE_SYMBOLOGY:
            font.SetSymbology(symbologies.GetSelectedItemData<Symbology>());
            // Makes UpdateControls call ShowSymbology, which redoes the width, the text places and
            // the panel from the font just changed.
            symbologies.MarkSelectionDirty();
            ratios.MarkDirty();
            break;
        case IDC_BAR_CODE_WIDTH:
            font.SetModuleWidth(widths.GetSelectedItemData<i32>());
            ratios.MarkDirty();
            break;
        case IDC_BAR_CODE_RATIO: font.SetRatio(ratios.GetSelectedItemData()); break;
        case IDC_BAR_CODE_ROTATION: font.SetCommonOption(rotations.GetSelectedData()); break;
        case IDC_BAR_CODE_TEXT: font.SetHumanReadable(textPlaces.GetSelectedItemData<HumanReadable>()); break;
        default: return DataFontDialog::OnCommand(command);
    }
    return kHandled;
}

void BarCodeFontPage::FillSymbologies() {
    symbologies.ResetContent();
    for (const Symbology symbology : ListBarCodeSymbologies()) {
        if (IsOffered(symbology, GetCapability(symbology))) {
            symbologies.AddStringWithData(GetSymbologyNameId(symbology), symbology);
        }
    }
}

void BarCodeFontPage::FillWidths() {
    // At 203 dpi this gives 203 / 16 = 12 entries, from 1 to 12 dots. The upper bound takes effect
    // from 16000 dpi on, and below 16 dpi the list stays empty.
    const u32 count = std::min(font.resolution / kWidestModulesPerInch, kMostModuleWidths);
    widths.ResetContent();
    for (u32 dots = 1; dots <= count; ++dots) {
        // The text is made from dots, but the data is in thousandths of an inch, the unit of
        // SetModuleWidth: 3 dots at 300 dpi are stored as 10, and 2 dots at 203 dpi, or 9.85, are
        // also rounded to 10.
        widths.AddStringWithData(FormatDotLength(static_cast<i32>(dots), font.resolution),
                                 MulDivRoundUnsigned(dots, kThousandthsPerInch, font.resolution));
    }
}

// The panel comes last, because ShowWidth and ShowTextPlaces may still change the font that it is
// built from.
void BarCodeFontPage::ShowSymbology() {
    symbologies.SelectItemData(font.GetSymbology());
    ShowWidth();
    ShowTextPlaces();
    ReplacePanel();
}

void BarCodeFontPage::ShowWidth() {
    const std::optional<i32> fixedWidth = FindFixedWidth(font.GetSymbology());
    // Overwrites the width that the font had. Choosing a symbology with a free width later does
    // not bring the old one back.
    if (fixedWidth) font.SetModuleWidth(*fixedWidth);
    EnableControls({IDC_BAR_CODE_WIDTH_LABEL, IDC_BAR_CODE_WIDTH}, !fixedWidth);

    // The widest that is no wider than the font's, which stays as it is. Above 1000 dpi several entries are as wide,
    // and the first of them is shown; an entry that rounds to no width at all is never chosen. Without one the
    // selection stays too.
    const i32 wanted = font.GetModuleWidth();
    // Zero means that no entry fits. With 5, 10 and 15 on offer and 12 wanted, the result is 10.
    i32 width = 0;
    for (int index = 0, count = widths.GetCount(); index < count; ++index) {
        const i32 offered = widths.GetItemData<i32>(index);
        if (offered <= wanted) width = std::max(width, offered);
    }
    if (width > 0) widths.SelectItemData(width);
}

void BarCodeFontPage::ShowRatios() {
    const bool hasRatio = std::ranges::count(kWithRatio, font.GetSymbology()) != 0;
    EnableControls({IDC_BAR_CODE_RATIO_LABEL, IDC_BAR_CODE_RATIO}, hasRatio);
    ratios.ResetContent();
    ratios.SetCurSel(ratios.AddStringWithData(IDS_AUTOMATIC, kAutomaticRatio));
    // The list now shows the automatic entry, while the ratio stored in the font is left
    // untouched.
    if (!hasRatio) return;

    u32 textId = IDS_RATIO_2_0;
    // The eleven texts must have consecutive ids. The loop advances textId even past a ratio that
    // is skipped, so 230, the fourth, gets IDS_RATIO_2_0 + 3 in any case.
    for (i32 ratio = kLowestRatio; ratio <= kHighestRatio; ratio += kRatioStep, ++textId) {
        if (!CanDrawRatio(ratio, font.GetModuleWidthDots(), GetCapability(font.GetSymbology()))) continue;
        const int index = ratios.AddStringWithData(textId, ratio);
        // The highest that is no higher than the font's, which stays as it is.
        if (static_cast<u32>(ratio) <= font.GetRatio()) ratios.SetCurSel(index);
    }
}

void BarCodeFontPage::ShowTextPlaces() {
    const TextPlaces places = GetTextPlaces(font, GetCapability(font.GetSymbology()));
    // The font is corrected before the list is filled, because the selection below is looked up
    // from its value.
    font.SetHumanReadable(places.Fit(font.GetHumanReadable()));

    textPlaces.ResetContent();
    if (places.none) textPlaces.AddStringWithData(IDS_NONE, HumanReadable::kNone);
    if (places.above) textPlaces.AddStringWithData(IDS_TEXT_ABOVE, HumanReadable::kAbove);
    if (places.below) textPlaces.AddStringWithData(IDS_TEXT_BELOW, HumanReadable::kBelow);
    const bool hasChoice = textPlaces.GetCount() > 1;
    // With two or more entries, the result of Fit is among them and the lookup succeeds. A lone
    // entry is simply selected, and the list is disabled.
    textPlaces.SetCurSel(hasChoice ? textPlaces.FindItemData(font.GetHumanReadable()) : 0);
    EnableControls({IDC_BAR_CODE_TEXT_LABEL, IDC_BAR_CODE_TEXT}, hasChoice);
}

void BarCodeFontPage::ReplacePanel() {
    UniqueWindow created(CreateSymbologyPanel(*this, font));
    if (created) {
        // At the marker, and on top of the dialog's other children.
        const RECT place = GetRectInParent(GetDlgItem(IDC_BAR_CODE_PANEL_PLACE));
        SetWindowPos(created.Get(), HWND_TOP, place.left, place.top + kPanelOffset, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // An empty handle is moved in as well, so a symbology for which no panel was created still
    // gets rid of the previous one.
    panel = std::move(created);
}

}  // namespace

bool RunBarCodeFontDialog(const UPage& parent, BarCodeDataFont& font) {
    return parent.DoModal("*:FONTS/^BARCODE", DialogProc<BarCodeFontPage>, kSharedDataFont, font) == IDOK;
}
