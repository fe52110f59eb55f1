#include "core/ui/controls/drag_list.h"

#include "core/library/drawing.h"

namespace {

constexpr u32 kScrollTimer = 1;
constexpr u32 kScrollMilliseconds = 400;
constexpr COLORREF kLineColor = RGB(224, 0, 0);
constexpr COLORREF kTransparentColor = RGB(0, 255, 0);
constexpr int kHeaderId = 0;

// The drag image keeps what lay under it, so it has to be off the screen while the list is drawn on.
auto HideDragImage() {
    UImageList::DragShowNolock(false);
    return ScopeExit([] { UImageList::DragShowNolock(true); });
}

}  // namespace

void UDragList::OnNotify(NMHDR* header) {
    if (header->code == LVN_BEGINDRAG && draggingAllowed && !IsDragging()) BeginDrag();
}

void UDragList::BeginDrag() {
    const Array<int> rows = GetSelectedItems();
    RECT bounds{};
    for (const int row : rows) {
        const RECT rowRect = GetItemRect(row);
        UnionRect(&bounds, &bounds, &rowRect);
    }
    if (IsRectEmpty(&bounds)) return;
    dragImage = CreateRowsImage(rows, bounds);
    ClearSelection();
    if (!dragImage) return;

    source = target = rows[0];
    POINT cursor{};
    GetCursorPos(&cursor);
    POINT corner{bounds.left, bounds.top};
    ClientToScreen(GetWindow(), &corner);
    dragImage.BeginDrag(0, {cursor.x - corner.x, cursor.y - corner.y});
    UImageList::DragEnter(GetDesktopWindow(), cursor);
    SetCapture(GetWindow());
}

UImageList UDragList::CreateRowsImage(const Array<int>& rows, const RECT& bounds) const {
    const int width = GetWidth(bounds);
    const int height = GetHeight(bounds);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(WindowDC(GetWindow()).Get(), width, height));
    const UniqueDC dc = CreateMemoryDC();
    if (!bitmap || !dc) return {};
    {
        const ScopedSelect selection(dc.Get(), bitmap.Get());
        FillSolidRect(dc.Get(), {0, 0, width, height}, kTransparentColor);
        for (const int row : rows) {
            POINT origin{};
            const UImageList rowImage = CreateDragImage(row, &origin);
            IMAGEINFO info{};
            if (!rowImage.GetImageInfo(0, &info)) continue;
            const RECT rowRect = GetItemRect(row);
            rowImage.DrawIndirect(dc.Get(), 0, {rowRect.left - bounds.left, rowRect.top - bounds.top},
                                  {GetWidth(info.rcImage), GetHeight(info.rcImage)}, {0, 0}, ILD_MASK);
        }
    }
    UImageList image;
    if (!image.Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 1)) return {};
    image.AddMasked(bitmap.Get(), kTransparentColor);
    return image;
}

void UDragList::EndDrag() {
    if (!IsDragging()) return;
    UImageList::DragLeave(GetDesktopWindow());
    UImageList::EndDrag();
    dragImage.Destroy();
    SetScroll(Scroll::kNone);
    EraseLine();
    if (GetCapture() == GetWindow()) ReleaseCapture();
}

bool UDragList::OnMouseMove(u32, POINT point) {
    if (!IsDragging()) return false;
    POINT cursor = point;
    ClientToScreen(GetWindow(), &cursor);
    UImageList::DragMove(cursor);

    const auto hidden = HideDragImage();
    const RECT area = GetRowsArea();
    target = FindTarget(std::max(area.top, std::min(point.y, area.bottom)));
    EraseLine();
    DrawLine();
    SetScroll(point.y < area.top ? Scroll::kUp : point.y > area.bottom ? Scroll::kDown : Scroll::kNone);
    return true;
}

bool UDragList::OnTimer(u32 timerId) {
    if (timerId != kScrollTimer || scroll == Scroll::kNone) return false;
    const auto hidden = HideDragImage();
    const bool up = scroll == Scroll::kUp;
    target = std::clamp(up ? target - 1 : target + 1, 0, GetItemCount());
    // Erased first, or the line would travel with the rows.
    EraseLine();
    Send(WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN);
    DrawLine();
    return true;
}

bool UDragList::OnLButtonUp(u32, POINT) {
    if (!IsDragging()) return true;
    EndDrag();
    // A row that moves down leaves a gap above its new place.
    const int destination = target > source ? target - 1 : target;
    SetItemSelected(MoveRow(source, destination) ? destination : source, true);
    return true;
}

// When another window takes the mouse, the release of the button never arrives.
void UDragList::OnCaptureLost() {
    if (!IsDragging()) return;
    EndDrag();
    SetItemSelected(source, true);
}

RECT UDragList::GetRowsArea() const {
    RECT area = GetClientRect();
    RECT header{};
    if (GetWindowRect(GetDlgItem(GetWindow(), kHeaderId), &header)) area.top += GetHeight(header);
    return area;
}

// The first row whose middle does not lie above `y`, or the row count.
int UDragList::FindTarget(int y) const {
    const int count = GetItemCount();
    for (int row = static_cast<int>(Send(LVM_GETTOPINDEX)); row < count; ++row) {
        const RECT rect = GetItemRect(row);
        if (y <= (rect.top + rect.bottom) / 2) return row;
    }
    return count;
}

void UDragList::SetScroll(Scroll direction) {
    if (direction == Scroll::kNone) {
        KillTimer(GetWindow(), kScrollTimer);
    } else if (scroll == Scroll::kNone) {
        SetTimer(GetWindow(), kScrollTimer, kScrollMilliseconds, nullptr);
    }
    scroll = direction;
}

void UDragList::DrawLine() {
    const bool afterLast = target == GetItemCount();
    const RECT row = GetItemRect(afterLast ? target - 1 : target);
    const LONG y = afterLast ? row.bottom : row.top;
    const RECT marker{0, y - 1, row.right, y + 1};
    const RECT area = GetRowsArea();
    IntersectRect(&line, &marker, &area);
    UpdateWindow(GetWindow());
    FillSolidRect(WindowDC(GetWindow()).Get(), line, kLineColor);
}

void UDragList::EraseLine() {
    InvalidateRect(GetWindow(), &line, TRUE);
    UpdateWindow(GetWindow());
    line = {};
}
