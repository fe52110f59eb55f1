#include "core/ui/controls/slider.h"

#include "core/ui/framework/ui_text.h"

void USlider::SetRange(i32 minimum, i32 maximum, i32 unitsPerPosition, bool redraw) {
    step = std::max(unitsPerPosition, 1);
    Send(TBM_SETRANGE, redraw, MAKELPARAM(minimum / step, maximum / step));
    OnScroll();
}

void USlider::SetTickAndPageSize(i32 value) {
    Send(TBM_SETTICFREQ, value / step);
    Send(TBM_SETPAGESIZE, 0, value / step);
    OnScroll();
}

void USlider::SetPosition(i32 position, bool redraw) {
    active = true;
    Send(TBM_SETPOS, redraw, position);
    OnScroll();
}

i32 USlider::GetValue() const { return static_cast<i32>(Send(TBM_GETPOS)) * step; }

void USlider::OnScroll() {
    if (!active || !IsAttached()) return;
    const i32 value = GetValue();
    for (UControl* buddy : buddies) buddy->SetText(OString::FromInt(value) + suffix);
    SendMessageW(GetParent(GetWindow()), WM_COMMAND, MAKEWPARAM(GetId(), 0), value);
}
