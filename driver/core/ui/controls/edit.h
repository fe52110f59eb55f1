#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/ui/controls/color.h"
#include "core/ui/controls/control.h"

// After the other Windows headers.
#include <richedit.h>

// A plain or rich edit control.
class UEdit : public UControl {
public:
    OString GetText() const override;
    bool SetText(const UText& text) override;
    void Show(bool show) override;
    void Enable(bool enable) override;
    // A window, usually the label, that is shown and enabled together with the edit.
    void SetBuddy(HWND companion) { buddy = companion; }

    // These filter what is typed, not what is pasted. An empty list removes the filter.
    void SetAllowedChars(const OString& characters);
    void SetRejectedChars(const OString& characters);

    void LimitText(int length) { Send(EM_LIMITTEXT, length); }
    void SetReadOnly(bool readOnly) { Send(EM_SETREADONLY, readOnly); }
    // The start in the low word and the end in the high word.
    u32 GetSel() const { return static_cast<u32>(Send(EM_GETSEL)); }
    void SetSel(int start, int end) { Send(EM_SETSEL, start, end); }
    void ReplaceSel(const OString& text) { Send(EM_REPLACESEL, FALSE, text.GetWide()); }
    void SetLeftMargin(int pixels) { Send(EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(pixels, 0)); }
    // In a rich edit the stops are points, and wrapped lines hang at the first; else they are dialog units.
    void SetTabStops(const Array<int>& stops);
    bool IsUnicodeClass() const;

    // Rich edits only.
    CHARRANGE ExGetSel() const;
    void ExSetSel(CHARRANGE range) { Send(EM_EXSETSEL, 0, &range); }
    void ExSetSel(i32 start, i32 end) { ExSetSel({start, end}); }
    void SetBackgroundColor(UColor color) { Send(EM_SETBKGNDCOLOR, 0, COLORREF{color}); }
    // Fills in the record's size. `scope` is SCF_SELECTION, SCF_ALL or SCF_DEFAULT.
    void SetCharFormat(CHARFORMATW format, u16 scope);
    void SetEventMask(u32 mask) { Send(EM_SETEVENTMASK, 0, mask); }
    // The look of the panes that describe something in "label<TAB>value" lines.
    void SetUpAsInfoPane();

protected:
    bool OnChar(u32 character, u16 repeatCount, u16 flags) override;

private:
    bool IsRichEdit() const;
    bool NeedsStreaming() const;
    bool StreamText(const UText& text);
    void ApplyRichTabStops();

    std::optional<Array<int>> richTabStops;
    OString filter;
    bool filterAllows = false;
    HWND buddy = nullptr;
};
