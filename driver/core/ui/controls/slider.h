#pragma once

#include "core/library/array.h"
#include "core/ui/controls/control.h"

// A trackbar whose positions lie `step` units apart. Once the page has set a position, every change (the page's own
// too) is shown in the buddies and sent to the parent as WM_COMMAND, with the value in place of the window.
class USlider : public UControl {
public:
    void SetRange(i32 minimum, i32 maximum, i32 unitsPerPosition = 1, bool redraw = true);
    void SetTickAndPageSize(i32 value);
    void SetPosition(i32 position, bool redraw = true);
    void SetValue(i32 value) { SetPosition(value / step); }
    i32 GetValue() const;

    // A control whose text shows the value and the suffix. It must live as long as the slider.
    void AddBuddy(UControl* buddy) { buddies.Add(buddy); }
    void SetSuffix(const OString& text) { suffix = text; }

    void OnScroll() override;

private:
    bool active = false;
    i32 step = 1;
    OString suffix;
    Array<UControl*> buddies;
};
