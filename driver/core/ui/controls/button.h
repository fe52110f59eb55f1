#pragma once

#include "core/ui/controls/control.h"

// A push button, check box or radio button.
class UButton : public UControl {
public:
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }
    void SetCheck(int state) { Send(BM_SETCHECK, state); }
    bool IsChecked() const { return GetCheck() != BST_UNCHECKED; }
    void SetState(bool pushed) { Send(BM_SETSTATE, pushed); }
    void SetButtonStyle(u16 style, bool redraw = true) { Send(BM_SETSTYLE, style, redraw); }
    void SetThreeState(bool threeState) { SetButtonStyle(threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX); }
};
