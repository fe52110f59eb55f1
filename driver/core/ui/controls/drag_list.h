#pragma once

#include "core/ui/controls/list_view.h"

// A list view whose rows the user reorders with the mouse. Of several selected rows, the first is moved.
class UDragList : public UListView {
public:
    ~UDragList() override { EndDrag(); }

    void AllowDragging(bool allow) { draggingAllowed = allow; }
    bool IsDragging() const { return static_cast<bool>(dragImage); }
    void OnNotify(NMHDR* header) override;

protected:
    bool OnMouseMove(u32 keys, POINT point) override;
    bool OnLButtonUp(u32 keys, POINT point) override;
    bool OnTimer(u32 timerId) override;
    void OnCaptureLost() override;
    void OnDestroy() override { EndDrag(); }

private:
    enum class Scroll { kNone, kUp, kDown };

    void BeginDrag();
    void EndDrag();
    UImageList CreateRowsImage(const Array<int>& rows, const RECT& bounds) const;
    RECT GetRowsArea() const;
    int FindTarget(int y) const;
    void SetScroll(Scroll direction);
    void DrawLine();
    void EraseLine();

    bool draggingAllowed = true;
    UImageList dragImage;  // Held for as long as the drag lasts.
    int source = -1;
    int target = -1;  // The row will land before this one.
    RECT line{};
    Scroll scroll = Scroll::kNone;
};
