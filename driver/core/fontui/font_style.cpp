#include "core/fontui/font_style.h"

#include <set>

#include "core/ui/controls/combo_box.h"
#include "core/ui/framework/control_host.h"
#include "resources/font_style_ids.h"

namespace {

constexpr FontStyle kRegular;
constexpr int kWeightStep = FW_THIN;

FontStyle FindNearestStyle(const std::set<FontStyle>& styles, FontStyle wanted) {
    for (const FontStyle candidate : {wanted, {wanted.weight, false}, {FW_NORMAL, wanted.italic}, kRegular}) {
        if (styles.contains(candidate)) return candidate;
    }
    return styles.empty() ? wanted : *styles.begin();
}

}  // namespace

OString GetStyleName(const UControlHost& texts, FontStyle style) {
    const OString italic = texts.LoadString(IDS_STYLE_ITALIC);
    if (style.italic && style.weight == FW_NORMAL) return italic;

    // The ids after the heaviest weight are other texts.
    const OString weight = texts.LoadString(IDS_WEIGHT_ANY + std::min<int>(style.weight, FW_HEAVY) / kWeightStep);
    return style.italic ? weight + ' ' + italic : weight;
}

OString GetStyledFaceName(const UControlHost& texts, const OString& faceName, FontStyle style) {
    return style == kRegular ? faceName : faceName + ' ' + GetStyleName(texts, style);
}

FontStyle FillStyleList(const UControlHost& texts, UComboBox& list, FontFaces faces, FontStyle wanted) {
    std::set<FontStyle> styles;
    for (const FontFace* face : faces) styles.insert(FontStyle::Of(face->GetLogFont()));

    list.ResetContent();
    for (const FontStyle style : styles) list.AddStringWithData(GetStyleName(texts, style), style.GetKey());
    const FontStyle chosen = FindNearestStyle(styles, wanted);
    list.SelectItemData(chosen.GetKey());
    return chosen;
}

u8 GetCharsetOfStyle(FontFaces faces, FontStyle style) {
    u8 charset = ANSI_CHARSET;
    for (const FontFace* face : faces) {
        if (FontStyle::Of(face->GetLogFont()) == style) charset = face->GetCharset();
    }
    return charset;
}

void FillWidthList(UComboBox& list) {
    list.ResetContent();
    list.AddStrings({"200%", "150%", "100%", "90%", "80%", "66%", "50%", "33%"});
}

void SelectOrSetText(UComboBox& list, const OString& text) {
    if (!list.SelectString(text)) list.SetText(text);
}

std::optional<OString> GetEnteredText(const UComboBox& list, u16 notification) {
    // At a change of the selection the edit field still has the old text.
    if (notification == CBN_SELCHANGE) return list.GetSelectedText();
    if (notification == CBN_EDITCHANGE) return list.GetText();
    return std::nullopt;
}
