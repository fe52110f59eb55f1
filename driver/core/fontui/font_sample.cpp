#include "core/fontui/font_sample.h"

#include "core/fontui/cell_frame.h"
#include "core/library/drawing.h"
#include "core/ui/controls/color.h"
#include "resources/font_style_ids.h"

bool IsFontSample(const DRAWITEMSTRUCT& item) {
    return item.CtlID == IDC_FONT_SAMPLE && (item.itemAction & ODA_DRAWENTIRE);
}

void DrawFontSample(const DRAWITEMSTRUCT& item, const LOGFONTW& font) {
    DrawCellFrame(item.hDC, item.rcItem, GetSysColor(COLOR_BTNSHADOW), UColor::kWhite, GetSysColor(COLOR_3DDKSHADOW));

    const UniqueFont handle(CreateFontIndirectW(&font));
    const ScopedDCState state(item.hDC);
    SelectObject(item.hDC, handle.Get());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, UColor::kBlack);
    RECT inside = Inset(item.rcItem, 1);
    DrawTextW(item.hDC, L"AaBbYyZz", -1, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
