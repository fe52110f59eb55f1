// The dialog that chooses the Windows font in which a user-defined printer font is shown.
#include <cmath>

#include "core/fontui/font_dialogs.h"
#include "core/fontui/font_sample.h"
#include "core/fontui/font_style.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/page.h"
#include "resources/display_font_ids.h"
#include "resources/font_style_ids.h"

namespace {

// Widths this close to 100 % are left to the font.
constexpr double kNaturalWidthTolerance = 0.001;

class DisplayFontPage : public UPage {
    void OnInitDialog() override {
        choice = Borrow(kSharedScreenFont);
        face = choice->face;
        style = {static_cast<u16>(choice->weight), choice->italic};
        width = choice->width;

        familyList.Attach(this, IDC_DISPLAY_FONT_FAMILY);
        styleList.Attach(this, IDC_FONT_STYLE);
        widthList.Attach(this, IDC_FONT_WIDTH);
        preview.Attach(this, IDC_FONT_SAMPLE);
        ShowControl(IDCANCEL, !choice->hideCancel);
        FillFamilies();
        FillWidthList(widthList);
    }

    void FillFamilies() {
        fonts.SetKindFilter(choice->kindFilter);
        fonts.SetOrientationFilter(choice->orientationFilter);
        fonts.SetCharsetFilter(choice->charsets);
        fonts.SetExcludedCharsets(choice->excludedCharsets, false);

        const StringArray families = fonts.GetFamilies();
        if (families.IsEmpty()) return;
        familyList.AddStrings(families);
        if (!familyList.SelectString(face)) {
            face = families[0];
            familyList.SelectString(face);
        }
        FillStyles();
    }

    void FillStyles() { style = FillStyleList(*this, styleList, fonts.GetFaces(face), style); }

    void UpdateControls(bool /*initial*/) override {
        if (widthList.NeedsSelection()) SelectOrSetText(widthList, FormatPercent(width));
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_DISPLAY_FONT_FAMILY && command.IsSelChange()) {
            face = familyList.GetSelectedText();
            FillStyles();
        } else if (command.id == IDC_FONT_STYLE && command.IsSelChange()) {
            style = FontStyle::FromKey(styleList.GetSelectedItemData());
        } else if (command.id == IDC_FONT_WIDTH && command.code == CBN_KILLFOCUS) {
            widthList.MarkSelectionDirty();
        } else if (const auto text =
                       command.id == IDC_FONT_WIDTH ? GetEnteredText(widthList, command.code) : std::nullopt) {
            width = ParsePercent(*text);
        } else {
            return kNotHandled;
        }
        preview.Invalidate(false);
        return kHandled;
    }

    bool OnDrawItem(DRAWITEMSTRUCT* item) override {
        if (!IsFontSample(*item)) return false;

        const u8 charset = GetCharsetOfStyle(fonts.GetFaces(face), style);
        LOGFONTW font = MakeLogFont(face, style, charset, GetFontHeight(item->hDC, choice->sampleSize));
        if (std::fabs(width - 1) > kNaturalWidthTolerance) {
            // A width of 0 would ask for the natural one.
            font.lfWidth = std::max(RoundToInt(MeasureFont(item->hDC, font).tmAveCharWidth * width), 1);
        }
        DrawFontSample(*item, font);
        return true;
    }

    bool CanCancel() override { return !choice->hideCancel; }

    void OnApply() override {
        choice->face = face;
        choice->weight = style.weight;
        choice->italic = style.italic;
        choice->width = width;
    }

    const char* GetHelpTopic() const override { return "/base/Select_Optional_Display_Font.html"; }

    UComboBox familyList;
    UComboBox styleList;
    UComboBox widthList;
    UControl preview;

    ScreenFontSelect* choice = nullptr;
    FontEnumerator fonts;
    OString face;
    FontStyle style;
    float width = 1;
};

}  // namespace

bool RunDisplayFontDialog(const UPage& parent, ScreenFontSelect& choice) {
    return parent.DoModal("*:FONTS/^CUSTOMFONTS/SCREENFONT", DialogProc<DisplayFontPage>, kSharedScreenFont, choice) ==
           IDOK;
}
