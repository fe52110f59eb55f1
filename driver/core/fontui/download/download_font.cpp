// The dialog in which a Windows font is chosen for download. It fills the lent record; its opener sends the font.
#include "core/fontui/download/download_choices.h"
#include "core/fontui/download/download_subset.h"
#include "core/fontui/download/font_storage.h"
#include "core/fontui/font_dialogs.h"
#include "core/fontui/font_sample.h"
#include "core/model/printer_model.h"
#include "core/printer/font_download.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/warning.h"
#include "resources/code_page_ids.h"
#include "resources/download_font_ids.h"
#include "resources/font_storage_ids.h"
#include "resources/font_style_ids.h"

namespace {

constexpr char kTypeKey[] = "UserSettings:Downloaded Font Type";
constexpr char kLocationKey[] = "UserSettings:Downloaded Font Location";

// In tenths of a point.
constexpr i32 kSmallestSize = 20;
constexpr i32 kLargestSize = 3600;

constexpr u16 kShiftJisCodePage = 932;
constexpr u32 kLargeFontFile = 2048 * kKilobyte;
// In place of a code page, on the item that names a subset.
constexpr u16 kSubsetItem = 0;

class FontDownloadPage : public UPage {
    void OnInitDialog() override {
        font = Borrow(kSharedDownloadedFont);
        font->type = ChooseInitialType();
        font->info.location = settings.GetDword(kLocationKey, driver->GetDownloadFontPolicy(font->type).defaultModule);

        typeGroup.Attach(this,
                         {{IDC_DOWNLOAD_TRUETYPE, FontType::kTrueType}, {IDC_DOWNLOAD_BITMAP, FontType::kBitmap}});
        typeGroup.EnableValue(FontType::kTrueType, GetPrinterModel().CanDownloadTrueType());
        typeGroup.EnableValue(FontType::kBitmap, GetPrinterModel().CanDownloadBitmapFonts());
        typeGroup.SetCheckedValue(font->type);
        faceList.Attach(this, IDC_DOWNLOAD_FACE);
        styleList.Attach(this, IDC_FONT_STYLE);
        sizeList.Attach(this, IDC_DOWNLOAD_SIZE);
        widthList.Attach(this, IDC_FONT_WIDTH);
        codePageList.Attach(this, IDC_CODE_PAGE);
        locationList.Attach(this, IDC_STORAGE_LOCATION);

        sizeList.AddStrings({"8", "9", "10", "12", "14", "18", "24", "36", "48", "72"});
        FillWidthList(widthList);
        ApplyType();
    }

    void UpdateControls(bool) override {
        if (sizeList.NeedsSelection()) SelectOrSetText(sizeList, FormatPointSize(font->pointSize));
        if (widthList.NeedsSelection()) SelectOrSetText(widthList, FormatPercent(FixedToFactor(font->scaleFactor)));
        InvalidateRect(GetDlgItem(IDC_FONT_SAMPLE), nullptr, FALSE);
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_DOWNLOAD_SIZE) return OnSizeCommand(command);
        if (command.id == IDC_FONT_WIDTH) return OnWidthCommand(command);
        if (command.IsClick()) return OnClick(command.id);
        return command.IsSelChange() ? OnPick(command.id) : kNotHandled;
    }

    bool OnDrawItem(DRAWITEMSTRUCT* item) override {
        if (!IsFontSample(*item)) return false;
        const LONG height = GetFontHeight(item->hDC, font->IsBitmap() ? font->pointSize : kFontSampleSize);
        const LOGFONTW sample =
            MakeLogFont(font->faceName, GetStyle(), GetCharsetOfStyle(GetFaces(), GetStyle()), height);
        DrawFontSample(*item, ScaleFontWidth(item->hDC, sample, font->IsBitmap() ? font->scaleFactor : kFixedOne));
        return true;
    }

    bool Validate() override {
        if (!HasValidNames()) {
            ShowError(IDS_NO_FREE_FONT_ID);
            return false;
        }
        if (font->IsBitmap()) {
            return codePage != kShiftJisCodePage || ConfirmWarning(*this, IDS_SHIFT_JIS_BITMAP, IDS_FONT_WARNING);
        }
        const u32 size = FontDownloader(*driver).GetFontDataSize(*font);
        return size <= kLargeFontFile || ConfirmWarning(*this, IDS_LARGE_FONT, IDS_LARGE_FONT_CAPTION,
                                                        {font->faceName, OString::FromUnsigned(size / kKilobyte)});
    }

    void OnApply() override {
        if (font->IsBitmap()) {
            for (int code = 0; code < font->encodingTable.GetSize(); ++code) {
                if (!subset[code]) font->encodingTable[code] = 0;
            }
        }
        settings.SetDword(kTypeKey, static_cast<u32>(font->type));
        settings.SetDword(kLocationKey, font->info.location);
    }

    const char* GetHelpTopic() const override { return "/base/Fonts_Download.html"; }

    bool OnClick(int id) {
        switch (id) {
            case IDC_DOWNLOAD_TRUETYPE:
            case IDC_DOWNLOAD_BITMAP:
                // A radio button also reports a click when it only gets the focus, which must not drop the subset.
                if (typeGroup.GetCheckedValue() == font->type) break;
                font->type = typeGroup.GetCheckedValue();
                ApplyType();
                break;
            case IDC_DOWNLOAD_SUBSET: EditSubset(); break;
            case IDC_DOWNLOAD_STORAGE:
                if (RunFontStorageDialog(*this, *font)) locationList.SelectItemData(font->info.location);
                break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    bool OnPick(int id) {
        switch (id) {
            case IDC_DOWNLOAD_FACE:
                font->faceName = faceList.GetSelectedText();
                FillStyles();
                break;
            case IDC_FONT_STYLE: SetStyle(FontStyle::FromKey(styleList.GetSelectedItemData())); break;
            case IDC_STORAGE_LOCATION: font->info.location = locationList.GetSelectedItemData(); break;
            case IDC_CODE_PAGE:
                if (codePageList.GetSelectedData() == kSubsetItem) return kHandled;
                codePage = codePageList.GetSelectedData();
                FillCodePages();
                return kHandled;
            default: return kNotHandled;
        }
        UpdateFontNames();
        return kHandled;
    }

    bool OnSizeCommand(const Command& command) {
        if (const std::optional<OString> text = GetEnteredText(sizeList, command.code)) {
            const auto tenths = static_cast<i32>(ParsePointSize(*text));
            font->pointSize = static_cast<u16>(Clamp(tenths, kSmallestSize, kLargestSize));
            UpdateFontNames();
        } else if (command.code == CBN_KILLFOCUS) {
            sizeList.MarkSelectionDirty();
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    bool OnWidthCommand(const Command& command) {
        if (const std::optional<OString> text = GetEnteredText(widthList, command.code)) {
            font->scaleFactor = FactorToFixed(ParsePercent(*text));
        } else if (command.code == CBN_KILLFOCUS) {
            widthList.MarkSelectionDirty();
        } else {
            return kNotHandled;
        }
        return kHandled;
    }

    FontType ChooseInitialType() const {
        const PrinterModel& model = GetPrinterModel();
        const bool bitmapUsedLast = settings.GetDword(kTypeKey) == static_cast<u32>(FontType::kBitmap);
        const bool bitmap = model.CanDownloadBitmapFonts() && (bitmapUsedLast || !model.CanDownloadTrueType());
        return bitmap ? FontType::kBitmap : FontType::kTrueType;
    }

    Array<const FontFace*> GetFaces() { return fonts.GetFaces(font->faceName); }
    FontStyle GetStyle() const { return {font->weight, font->italic}; }
    void SetStyle(FontStyle style) {
        font->weight = style.weight;
        font->italic = style.italic;
    }
    void UpdateFontNames() { FontDownloader(*driver).BuildFontNames(driver->GetDownloadedFonts(), *font); }

    // When no ID is free, the font still has the one from before: none, or one of the other type.
    bool HasValidNames() const {
        FontCheckRecord names{.type = font->type,
                              .location = font->info.location,
                              .id = font->GetFileId(),
                              .fileName = font->GetFileName()};
        return driver->ValidateDownloadFont(names);
    }

    void ApplyType() {
        ShowControls({IDC_DOWNLOAD_SIZE_LABEL, IDC_DOWNLOAD_SIZE, IDC_DOWNLOAD_WIDTH_LABEL, IDC_FONT_WIDTH},
                     font->IsBitmap());
        EnableControls({IDC_DOWNLOAD_CODE_PAGE_LABEL, IDC_CODE_PAGE, IDC_DOWNLOAD_SUBSET}, font->IsBitmap());
        FillFaces();
        FillLocations();
        UpdateFontNames();
    }

    void FillFaces() {
        FilterDownloadableFonts(fonts, GetPrinterModel(), font->type);
        faceList.ResetContent();
        faceList.AddStrings(fonts.GetFamilies());
        if (!faceList.SelectString(font->faceName) && !faceList.SelectString(kDefaultFaceName)) faceList.SetCurSel(0);
        font->faceName = faceList.GetSelectedText();
        EnableControl(IDOK, !font->faceName.IsEmpty());
        FillStyles();
    }

    void FillStyles() {
        SetStyle(FillStyleList(*this, styleList, GetFaces(), GetStyle()));
        FillCodePages();
    }

    // A subset that the user has made is dropped.
    void FillCodePages() {
        codePageList.ResetContent();
        if (!font->IsBitmap()) return codePageList.SetCurSel(codePageList.AddStringWithData("Unicode", kCodePageUtf8));

        for (const EncodingChoice& choice : ListBitmapEncodings(*this, GetFaces(), GetStyle())) {
            codePageList.AddStringWithData(choice.name, choice.codePage);
        }
        if (!codePageList.SelectItemData(codePage) && !codePageList.SelectItemData(GetACP())) codePageList.SetCurSel(0);
        codePage = codePageList.GetSelectedData();
        font->encodingName = codePageList.GetSelectedText();
        BuildEncodingTable(*font, GetFaces(), codePage);
        subset = GetPrintableCodes();
    }

    void FillLocations() {
        const FontPolicy policy = driver->GetDownloadFontPolicy(font->type);
        FillModuleList(locationList, policy.modules);
        if (locationList.SelectItemData(font->info.location)) return;
        font->info.location = policy.defaultModule;
        locationList.SelectItemData(policy.defaultModule);
    }

    void EditSubset() {
        const OString oldName = font->encodingName;
        if (!RunDownloadSubsetDialog(*this, *font, subset) || font->encodingName == oldName) return;
        if (const int index = codePageList.FindItemData(kSubsetItem); index >= 0) codePageList.DeleteString(index);
        if (codePageList.SelectString(font->encodingName)) return;
        codePageList.SetCurSel(codePageList.AddStringWithData(font->encodingName, kSubsetItem));
    }

    UValueButtonGroupOf<FontType> typeGroup;
    UComboBox faceList;
    UComboBox styleList;
    UComboBox sizeList;
    UComboBox widthList;
    UComboBox codePageList;
    UComboBox locationList;

    DownloadedFont* font = nullptr;
    FontEnumerator fonts;
    u16 codePage = static_cast<u16>(GetACP());
    CodeSelection subset = GetPrintableCodes();  // Takes effect on OK, so that it can be widened again until then.
};

}  // namespace

bool RunFontDownloadDialog(const UPage& parent, DownloadedFont& font) {
    return parent.DoModal("*:FONTS/^DOWNLOAD", DialogProc<FontDownloadPage>, kSharedDownloadedFont, font) == IDOK;
}
