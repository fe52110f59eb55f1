#include "core/fontui/font_sample.h"

#include "core/library/drawing.h"
#include "core/ui/controls/color.h"
#include "resources/font_style_ids.h"

namespace {

void DrawSunkenFrame(HDC dc, const RECT& frame) {
    FillSolidRect(dc, frame, GetSysColor(COLOR_BTNSHADOW));
    FillSolidRect(dc, {frame.left + 1, frame.top + 1, frame.right, frame.bottom}, GetSysColor(COLOR_3DDKSHADOW));
    FillSolidRect(dc, Inset(frame, 1), UColor::kWhite);
}

}  // namespace

bool IsFontSample(const DRAWITEMSTRUCT& item) {
    return item.CtlID == IDC_FONT_SAMPLE && (item.itemAction & ODA_DRAWENTIRE);
}

void DrawFontSample(const DRAWITEMSTRUCT& item, const LOGFONTW& font) {
    DrawSunkenFrame(item.hDC, item.rcItem);

    const UniqueFont handle(CreateFontIndirectW(&font));
    const ScopedDCState state(item.hDC);
    SelectObject(item.hDC, handle.Get());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, UColor::kBlack);
    RECT inside = Inset(item.rcItem, 1);
    DrawTextW(item.hDC, L"AaBbYyZz", -1, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
