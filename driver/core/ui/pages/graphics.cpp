/*
 * Runs the page for resolution, colour, colour matching and dithering, and draws a dithered sample
 * of the result. Choices and clicks go straight into the DEVMODE and its model part;
 * UpdateControls then validates them, enables the controls that apply and redraws the preview if
 * it is stale. The sample and its two display options are kept in members and reach the user's
 * settings in OnApply. While one of the driver's own dithering dialogs is open, a timer compares a
 * checksum of the dither settings with the one last drawn, so the preview follows the dialog.
 */
#include "core/ui/pages/graphics.h"

#include "core/library/checksum.h"
#include "core/library/file.h"
#include "core/library/platform.h"
#include "core/model/database/zip_archive.h"
#include "core/model/printer_model.h"
#include "core/model/spot_colors.h"
#include "core/printer/resources/picture_window.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/menu.h"
#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/page.h"
#include "core/ui/pages/color_adjustment.h"
#include "core/ui/pages/dither_preview.h"
#include "core/ui/pages/dithering_setup.h"
#include "core/ui/pages/halftone.h"
#include "resources/common_ids.h"
#include "resources/graphics_ids.h"

namespace {

constexpr char kSamplePathKey[] = "UserSettings:Graphics/Sample Bitmap";
constexpr char kScaleToFitKey[] = "UserSettings:Graphics/Scale To Fit";
constexpr char kLockAspectRatioKey[] = "UserSettings:Graphics/Lock Aspect Ratio";

constexpr u16 kPreviewTimer = 1;
constexpr u32 kPreviewInterval = 500;

// The DMICM values start at 1, so 0 cannot be mistaken for a real intent.
constexpr u32 kNoIntent = 0;
constexpr ListChoice kIntents[] = {
    {IDS_INTENT_SATURATION, DMICM_SATURATE},
    {IDS_INTENT_CONTRAST, DMICM_CONTRAST},
    {IDS_INTENT_COLORIMETRIC, DMICM_COLORIMETRIC},
};

class GraphicsPage : public UPage {
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    void OnTimer(u32 timerId) override;
    void OnApply() override;
    const char* GetHelpTopic() const override { return "/base/Graphics.html"; }

    bool IsInColor() const { return devMode.GetColor() != DMCOLOR_MONOCHROME; }
    u32 GetDitherChecksum() const { return CRC32(AsBytes(modelPart->dither)); }
    // Serves as the preview's fallback picture and as the sample in the system's colour dialog.
    Bytes GetModelSample() const { return GetPrinterModel().GetArchive().GetEntryData("DitherSample.bmp"); }
    SpotColorSettings ReadSpotColors() const;
    bool HasSeveralInks() const;

    void FillResolutions();
    void FillColors();
    void ShowColorChoices();
    void LoadSample();
    void DrawPreview();

    bool OnChoice(int id);
    bool OnClick(int id);
    void AdjustColors();
    void SetUpDithering();
    void RunWithLivePreview(const PageDefinition& dialog);
    void ShowSampleMenu();
    void OnSampleCommand(int command);
    [[nodiscard]] bool ChooseSample();

    UValueButtonGroupOf<DitherMethod> methods;
    UComboBox resolutions;
    UComboBox colors;
    UComboBox intents;
    UMenu sampleMenu;
    DitherPreview preview;
    OString samplePath;  // Empty for the model's sample.
    bool scaleToFit = true;
    bool lockAspectRatio = false;
    // Set by whatever changes the picture, and cleared by UpdateControls when it draws.
    bool previewStale = false;
    // The checksum of the dither settings at the last drawing, against which OnTimer compares.
    u32 drawnChecksum = 0;
};

void GraphicsPage::OnInitDialog() {
    methods.Attach(this, {{IDC_GRAPHICS_THRESHOLD, DitherMethod::kThreshold},
                          {IDC_GRAPHICS_HALFTONE, DitherMethod::kPattern},
                          {IDC_GRAPHICS_ORDERED, DitherMethod::kMatrix},
                          {IDC_GRAPHICS_SCREEN, DitherMethod::kScreen},
                          {IDC_GRAPHICS_DIFFUSION, DitherMethod::kDiffusion},
                          {IDC_GRAPHICS_MODEL_METHOD, DitherMethod::kDiffusionAlias}});
    methods.EnableValue(DitherMethod::kDiffusionAlias, GetPrinterModel().GetDitherOptions().offersExtraMethod);
    resolutions.Attach(this, IDC_GRAPHICS_RESOLUTION);
    colors.Attach(this, IDC_GRAPHICS_COLOR);
    intents.Attach(this, IDC_GRAPHICS_INTENT);
    sampleMenu.Attach(GetUiResources().LoadMenu("*:GRAPHICS/CONTEXT"));

    // These three must be read before LoadSample, which uses them to pick and size the picture. It
    // merely marks the preview as stale; the first drawing is left to UpdateControls.
    samplePath = settings.GetString(kSamplePathKey);
    scaleToFit = settings.GetBool(kScaleToFitKey, true);
    lockAspectRatio = settings.GetBool(kLockAspectRatioKey, false);
    LoadSample();
}

void GraphicsPage::UpdateControls(bool initial) {
    // Comes first because the method read below decides which buttons are enabled, and it should
    // be one that has been checked against the model.
    modelPart->Validate(GetPrinterModel());
    const DitherMethod method = modelPart->dither.method;
    if (initial) {
        FillResolutions();
        FillColors();
        methods.SetCheckedValue(method);
    }
    // OnChoice marks the intent list as dirty after a change of colour, which brings the selection
    // up to date here.
    if (initial || intents.NeedsSelection()) ShowColorChoices();
    EnableControl(IDC_GRAPHICS_DITHERING_SETUP, method != DitherMethod::kThreshold);
    EnableControl(IDC_GRAPHICS_ADJUST, method != DitherMethod::kDiffusionAlias);
    // As the left operand, the exchange clears the flag on the initial call as well, which spares
    // a second drawing later.
    if (std::exchange(previewStale, false) || initial) DrawPreview();
}

void GraphicsPage::FillResolutions() {
    DWordArray pairs;
    const int count = GetPrinterModel().GetResolutions(pairs);
    resolutions.ResetContent();
    for (int i = 0; i < count; ++i) {
        // The array is flat, with x and y in turn: entry 1 lies at 2 and 3. Both are packed into
        // one item value, x in the low word, so 600 x 300 becomes 0x012C0258. The value selected
        // below must be packed in the same way to be found.
        const u32 x = pairs[2 * i];
        const u32 y = pairs[2 * i + 1];
        resolutions.AddStringWithData(FormatResolution(x, y), MAKELONG(x, y));
    }
    resolutions.SelectItemData(devMode.GetResolution());
}

void GraphicsPage::FillColors() {
    colors.ResetContent();
    colors.AddStringWithData(IDS_MONOCHROME, DMCOLOR_MONOCHROME);
    if (GetPrinterModel().SupportsColor(ColorFlag::kAny)) colors.AddStringWithData(IDS_COLOR, DMCOLOR_COLOR);
    colors.SelectItemData(devMode.GetColor());

    intents.ResetContent();
    // Added even without colour management, so that ShowColorChoices finds an entry to select for
    // kNoIntent.
    intents.AddStringWithData(IDS_NONE, kNoIntent);
    if (!IsIcmAvailable()) return;
    for (const ListChoice& intent : kIntents) intents.AddStringWithData(intent.textId, intent.data);
    if (IsVersion3Directory()) intents.AddStringWithData(IDS_INTENT_ABSOLUTE, DMICM_ABS_COLORIMETRIC);
}

void GraphicsPage::ShowColorChoices() {
    // The option buttons need colour, an action the driver offers and a property sheet as the
    // host.
    const auto offers = [&](Action action) { return IsInColor() && GetActionFlags(action) && IsPropertySheetHost(); };
    EnableControls({IDC_GRAPHICS_INTENT_LABEL, IDC_GRAPHICS_INTENT}, IsInColor() && IsIcmAvailable());
    EnableControl(IDC_GRAPHICS_OPTIONS, offers(Action::kGraphicsOptions) && HasSeveralInks());
    EnableControl(IDC_GRAPHICS_COLOR_OPTIONS, offers(Action::kColorOptions));

    // In monochrome the intent has no meaning, so the box is left blank rather than set to "none".
    if (!IsInColor()) return intents.ClearSelection();
    // The DEVMODE can hold an intent while matching is off. The method decides whether it counts;
    // otherwise "none" is shown.
    const bool matchesColors = IsIcmAvailable() && devMode.GetIcmMethod() == DMICMMETHOD_SYSTEM;
    intents.SelectItemData(matchesColors ? devMode.GetIcmIntent() : kNoIntent);
}

SpotColorSettings GraphicsPage::ReadSpotColors() const {
    SpotColorSettings spotColors;
    // The model's inks come first and the stored settings are loaded over them. Nothing is cached,
    // so each call sees the settings as they are at that moment.
    spotColors.InitFromModel(GetPrinterModel());
    spotColors.Load(settings);
    return spotColors;
}

bool GraphicsPage::HasSeveralInks() const {
    const auto isInUse = [](const SpotColorSettings::Ink& ink) { return ink.flags & SpotColorSettings::Ink::kInUse; };
    // A single ink in use is not enough to enable the options button.
    return std::ranges::count_if(ReadSpotColors().inks, isInUse) > 1;
}

void GraphicsPage::LoadSample() {
    ByteBuffer file;
    std::optional<BitmapFile> sample;
    // The path of a file that cannot be read is kept; its drive may be back next time.
    if (!samplePath.IsEmpty() && OFile::ReadAll(samplePath, file)) {
        sample = BitmapFile::Parse(file);
        // A file that was read but is no bitmap loses its path, unlike one that could not be read.
        // Either way the model's sample is shown instead.
        if (!sample) samplePath = "";
    }
    if (!sample) sample = BitmapFile::Parse(GetModelSample());

    // Emptied before the check below, so that without any sample Draw returns no bitmap instead of
    // the previous picture.
    preview = {};
    previewStale = true;
    if (!sample) return;
    RECT client{};
    GetClientRect(GetDlgItem(IDC_GRAPHICS_PREVIEW), &client);
    // A client rectangle starts at 0, 0, so its right and bottom edges are the width and height.
    const SIZE area{client.right, client.bottom};
    const SIZE fitted = lockAspectRatio ? DitherPreview::FitInto(sample->GetSize(), area) : area;
    // Without scaling the picture keeps its own size, and the aspect ratio setting has no effect.
    preview.SetSample(*sample, scaleToFit ? fitted : sample->GetSize());
}

void GraphicsPage::DrawPreview() {
    DitherParameters parameters = modelPart->dither;
    const HalftoneBlock* halftone = FindHalftoneBlock(devMode.Get());
    // The preview runs the driver's engine even where the system would do the halftoning, so the
    // system's settings are translated into the nearest parameters. They go into the local copy
    // and leave the DEVMODE as it is.
    if (halftone && UsesSystemHalftone(modelPart->dither)) parameters = ImitateHalftone(parameters, *halftone);
    // An empty palette makes Draw work in grey.
    const DWordArray palette = IsInColor() ? ReadSpotColors().GetPalette() : DWordArray();
    SetPictureImage(IDC_GRAPHICS_PREVIEW, preview.Draw(parameters, palette));
    // Taken from the settings themselves, not from the translated parameters, because OnTimer
    // compares the same thing.
    drawnChecksum = GetDitherChecksum();
}

void GraphicsPage::OnTimer(u32 timerId) {
    // Unchanged settings cost one checksum per tick and no drawing. Changes outside the dither
    // settings are not noticed here.
    if (timerId == kPreviewTimer && GetDitherChecksum() != drawnChecksum) DrawPreview();
}

bool GraphicsPage::OnCommand(const Command& command) {
    if (command.id == IDC_GRAPHICS_PREVIEW) {
        if (command.code == kPictureRightClicked) ShowSampleMenu();
        if (command.code == kPictureDoubleClicked) OnSampleCommand(IDM_SAMPLE_CHOOSE);
        // Answered as not handled even after acting, because choosing a sample changes nothing in
        // the document.
        return kNotHandled;
    }
    if (command.IsSelChange()) return OnChoice(command.id);
    return command.IsClick() ? OnClick(command.id) : kNotHandled;
}

bool GraphicsPage::OnChoice(int id) {
    switch (id) {
        case IDC_GRAPHICS_RESOLUTION: devMode.SetResolution(resolutions.GetSelectedItemData()); break;
        case IDC_GRAPHICS_COLOR:
            devMode.SetColor(colors.GetSelectedData());
            // A new colour mode starts without colour matching. The intent list must then be
            // selected afresh, and the palette of the preview changes with the mode.
            devMode.SetIcmMethod(DMICMMETHOD_NONE);
            intents.MarkSelectionDirty();
            previewStale = true;
            break;
        case IDC_GRAPHICS_INTENT: {
            const u32 intent = intents.GetSelectedItemData();
            devMode.SetIcmMethod(intent == kNoIntent ? DMICMMETHOD_NONE : DMICMMETHOD_SYSTEM);
            // Choosing "none" switches off the method alone and leaves the old intent in the
            // DEVMODE.
            if (intent != kNoIntent) devMode.SetIcmIntent(intent);
            break;
        }
        default: return kNotHandled;
    }
    return kHandled;
}

bool GraphicsPage::OnClick(int id) {
    switch (id) {
        case IDC_GRAPHICS_THRESHOLD:
        case IDC_GRAPHICS_HALFTONE:
        case IDC_GRAPHICS_ORDERED:
        case IDC_GRAPHICS_SCREEN:
        case IDC_GRAPHICS_DIFFUSION:
        // The buttons share one line because the group knows which method belongs to the checked
        // one.
        case IDC_GRAPHICS_MODEL_METHOD: modelPart->dither.method = methods.GetCheckedValue(); break;
        case IDC_GRAPHICS_ADJUST: AdjustColors(); break;
        case IDC_GRAPHICS_DITHERING_SETUP: SetUpDithering(); break;
        case IDC_GRAPHICS_OPTIONS: ExecuteAction(Action::kGraphicsOptions); break;
        case IDC_GRAPHICS_COLOR_OPTIONS: ExecuteAction(Action::kColorOptions); break;
        // Menu commands arrive here as clicks too. OnSampleCommand ignores an id it does not know.
        default: OnSampleCommand(id); return kNotHandled;
    }
    // Set after a dialog as well, even a cancelled one. This also catches a change made since the
    // timer's last tick.
    previewStale = true;
    return kHandled;
}

void GraphicsPage::AdjustColors() {
    if (!UsesSystemHalftone(modelPart->dither)) return RunWithLivePreview(GetColorAdjustmentDialog());
    // The system's dialog gets the model's sample, not the user's, and no timer runs: its result
    // is stored when it closes, and OnClick has the preview redrawn afterwards.
    RunHalftoneColorDialog(GetPrinterModel(), devMode, GetModelSample());
}

void GraphicsPage::SetUpDithering() {
    // Three owners share this button: the system for its own halftone, the driver for method 5,
    // and the variant dialog for the rest. Threshold has nothing to set up, and UpdateControls
    // disables the button for it.
    if (UsesSystemHalftone(modelPart->dither)) {
        RunHalftoneSetupDialog(GetPrinterModel(), devMode);
    } else if (modelPart->UsesDitherMethod5()) {
        driver->ConfigureDither(window);
    } else {
        RunWithLivePreview(GetDitheringSetupDialog());
    }
}

void GraphicsPage::RunWithLivePreview(const PageDefinition& dialog) {
    // A modal dialog pumps messages itself, so the timer reaches this page while DoModal is
    // waiting. The timer must be running before that call and is stopped after it, when OnClick
    // takes over the redrawing.
    SetTimer(kPreviewTimer, kPreviewInterval);
    DoModal(dialog.templateName, dialog.procedure);
    KillTimer(kPreviewTimer);
}

void GraphicsPage::ShowSampleMenu() {
    sampleMenu.EnableItem(IDM_SAMPLE_STANDARD, !samplePath.IsEmpty());
    sampleMenu.CheckItem(IDM_SAMPLE_SCALE_TO_FIT, scaleToFit);
    // A picture at its own size keeps its proportions anyway, so the item is then ticked but
    // greyed. The member is not touched, and the user's choice returns with scaling.
    sampleMenu.CheckItem(IDM_SAMPLE_LOCK_ASPECT_RATIO, lockAspectRatio || !scaleToFit);
    sampleMenu.EnableItem(IDM_SAMPLE_LOCK_ASPECT_RATIO, scaleToFit);
    sampleMenu.TrackContextMenu(window);
}

// The sample is no setting of the document, so these leave the Apply button alone.
void GraphicsPage::OnSampleCommand(int command) {
    switch (command) {
        case IDM_SAMPLE_CHOOSE:
            if (!ChooseSample()) return;
            break;
        case IDM_SAMPLE_STANDARD: samplePath = ""; break;
        case IDM_SAMPLE_SCALE_TO_FIT: scaleToFit = !scaleToFit; break;
        case IDM_SAMPLE_LOCK_ASPECT_RATIO: lockAspectRatio = !lockAspectRatio; break;
        default: return;
    }
    // Even a change of a display option loads the file again, because the preview keeps only the
    // stretched pixels and not the source picture.
    LoadSample();
    RefreshControls(false);
    // The picture window paints no background, and the new picture may be the smaller one.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool GraphicsPage::ChooseSample() {
    FileDialog dialog(*this);
    dialog.SetTitle("Sample Graphic");
    dialog.SetDefaultExtension(IDS_SAMPLE_EXTENSION);
    dialog.SetInitialDirectory(samplePath.GetPathDirectory());
    dialog.AddFilter(IDS_FILTER_BITMAPS, "*.bmp");
    if (!dialog.Run(FileDialog::kOpen)) return false;
    // Reached only after a confirmed choice, so cancelling keeps the old path. Whether the file is
    // a usable bitmap is found out in LoadSample.
    samplePath = dialog.GetPath();
    return true;
}

void GraphicsPage::OnApply() {
    // The sample and its options are stored here and nowhere else, so closing the page without
    // applying drops a change to them.
    settings.SetString(kSamplePathKey, samplePath);
    settings.SetBool(kScaleToFitKey, scaleToFit);
    settings.SetBool(kLockAspectRatioKey, lockAspectRatio);
    UPage::OnApply();
}

}  // namespace

PageDefinition GetGraphicsPage() { return {"*:GRAPHICS", DialogProc<GraphicsPage>}; }
