// The base of the control wrappers.
#pragma once

#include "core/library/ostring.h"
#include "core/ui/controls/object.h"

class UControlHost;
class UText;

// A member of a page that stands for one of its controls. It subclasses the window, and the page passes it the
// messages that the control sends to its parent. Without a window, operations do nothing and answer 0.
class UControl : public UObject {
public:
    ~UControl() override;

    // Takes the owner's dialog item `id` (none for 0) and registers with the owner.
    void Attach(UControlHost* host, int id);
    bool IsAttached() const { return window != nullptr; }
    HWND GetWindow() const { return window; }
    // The wrapper of a window of this thread; null when it has none.
    static UControl* FromWindow(HWND window);

    virtual void Show(bool show);
    virtual void Enable(bool enable);
    void SetFocus();
    bool HasFocus() const;
    int GetId() const;
    u32 GetStyle() const;
    void SetStyle(u32 style);
    HFONT GetFont() const;
    OString GetClassName() const;
    RECT GetClientRect() const;
    void Invalidate(bool erase = true);
    virtual OString GetText() const;
    virtual bool SetText(const UText& text);
    // Whether Windows is keeping the keyboard cues hidden until the keyboard is used.
    bool IsFocusHidden() const;
    bool AreAcceleratorsHidden() const;

    // Sends a message to the control. The parameters are numbers or pointers.
    template <typename WParam = WPARAM, typename LParam = LPARAM>
    LRESULT Send(UINT message, WParam wParam = 0, LParam lParam = 0) const {
        return window ? SendMessageW(window, message, ToParam<WPARAM>(wParam), ToParam<LPARAM>(lParam)) : 0;
    }

    // Called by the owner.
    virtual void MarkDirty() {}
    virtual void ClearDirty() {}
    virtual void OnNotify(NMHDR* /*header*/) {}
    virtual void OnScroll() {}
    virtual bool OnDrawItem(DRAWITEMSTRUCT* /*item*/) { return false; }

protected:
    // The control's own messages. True consumes the message; false leaves it to the control.
    virtual bool OnPaint() { return false; }
    virtual bool OnMouseMove(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnLButtonDown(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnLButtonUp(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnLButtonDblClk(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnRButtonDown(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnRButtonUp(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnRButtonDblClk(u32 /*keys*/, POINT /*point*/) { return false; }
    virtual bool OnKeyDown(u32 /*virtualKey*/, u16 /*repeatCount*/, u16 /*flags*/) { return false; }
    virtual bool OnKeyUp(u32 /*virtualKey*/, u16 /*repeatCount*/, u16 /*flags*/) { return false; }
    virtual bool OnChar(u32 /*character*/, u16 /*repeatCount*/, u16 /*flags*/) { return false; }
    virtual bool OnTimer(u32 /*timerId*/) { return false; }
    virtual void OnCaptureLost() {}
    virtual void OnAttach() {}
    virtual void OnDestroy() {}

    UControlHost* GetOwner() const { return owner; }
    // The text itself, or the owner's text for its id.
    OString Resolve(const UText& text) const;
    // Replaces the low word of the style, which says what kind of button or static control this is.
    void SetControlStyle(u16 style);

private:
    template <typename Param, typename T>
    static Param ToParam(T value) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<Param>(value);
        } else {
            return static_cast<Param>(value);
        }
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window = nullptr;
    UControlHost* owner = nullptr;
    WNDPROC previousProc = nullptr;
};
