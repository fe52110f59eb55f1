#include "core/ui/pages/label_preview.h"

#include "core/library/bitmap_file.h"
#include "core/library/drawing.h"
#include "core/library/numbers.h"
#include "core/ui/controls/color.h"

namespace {

// In pixels.
constexpr int kSideRoom = 6;
constexpr int kEndRoom = 8;
constexpr int kSmallestSide = 22;

// Points up, with its tip at the origin.
constexpr POINT kArrow[] = {{0, 0}, {6, 6}, {2, 6}, {2, 15}, {-2, 15}, {-2, 6}, {-6, 6}};
constexpr COLORREF kArrowFill = RGB(240, 0, 0);
constexpr COLORREF kArrowOutline = RGB(160, 0, 0);

enum Orientation { kPortrait, kLandscape, kPortrait180, kLandscape180 };

bool IsLandscape(const DevModeRef& devMode) { return devMode.GetOrientation() % 2 != 0; }

RECT CenterIn(SIZE area, SIZE size) {
    const LONG left = (area.cx - size.cx) / 2;
    const LONG top = (area.cy - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

RECT PlaceLabel(SIZE area, const DevModeRef& devMode) {
    int across = devMode.GetPaperWidth();
    int down = devMode.GetPaperLength();
    if (IsLandscape(devMode)) std::swap(across, down);

    int width = area.cx - kSideRoom;
    int height = MulDivRound(down, width, across);
    if (height > area.cy - kSideRoom) {
        height = area.cy - kEndRoom;
        width = MulDivRound(across, height, down);
    }
    return CenterIn(area, {std::max(width, kSmallestSide), std::max(height, kSmallestSide)});
}

// The corner pixels are left out, which rounds the label.
void DrawLabel(HDC dc, const RECT& label, bool negative) {
    FillSolidRect(dc, {label.left + 1, label.top, label.right - 1, label.bottom}, UColor::kBlack);
    FillSolidRect(dc, {label.left, label.top + 1, label.right, label.bottom - 1}, UColor::kBlack);
    if (!negative) FillSolidRect(dc, Inset(label, 1), UColor::kWhite);
}

POINT PlaceArrowPoint(POINT point, SIZE area, int orientation) {
    switch (orientation) {
        case kLandscape: return {point.y, area.cy / 2 + point.x};
        case kPortrait180: return {area.cx / 2 + point.x, area.cy - point.y - 1};
        case kLandscape180: return {area.cx - point.y - 1, area.cy / 2 + point.x};
        default: return {area.cx / 2 + point.x, point.y};
    }
}

void DrawArrow(HDC dc, SIZE area, int orientation) {
    POINT points[std::size(kArrow)];
    std::ranges::transform(kArrow, points, [&](POINT point) { return PlaceArrowPoint(point, area, orientation); });
    const UniqueBrush brush(CreateSolidBrush(kArrowFill));
    const UPen pen(kArrowOutline);
    const ScopedSelect brushSelection(dc, brush.Get());
    const ScopedSelect penSelection(dc, pen.Get());
    Polygon(dc, points, std::size(points));
}

}  // namespace

void LabelPreview::LoadSample(Bytes file) {
    const std::optional<BitmapFile> bitmap = BitmapFile::Parse(file);
    sampleSize = bitmap ? bitmap->GetSize() : SIZE{};
    sample.Reset(bitmap ? CreateBitmap(sampleSize.cx, sampleSize.cy, 1, 1, bitmap->rows.data()) : nullptr);
}

UniqueBitmap LabelPreview::Draw(HWND window, const DevModeRef& devMode) const {
    RECT client{};
    GetClientRect(window, &client);
    const SIZE area{client.right, client.bottom};
    const WindowDC screen(window);
    const UniqueDC memory(CreateCompatibleDC(screen.Get()));
    UniqueBitmap picture(CreateCompatibleBitmap(screen.Get(), area.cx, area.cy));
    if (!memory || !picture) return {};

    const HDC dc = memory.Get();
    const ScopedSelect selection(dc, picture.Get());
    FillSolidRect(dc, client, GetSysColor(COLOR_BTNFACE));
    const RECT label = PlaceLabel(area, devMode);
    DrawLabel(dc, label, devMode.GetPageFlag2());
    DrawSample(dc, area, devMode);
    DrawArrow(dc, area, devMode.GetOrientation());
    return picture;
}

void LabelPreview::DrawSample(HDC dc, SIZE area, const DevModeRef& devMode) const {
    const UniqueDC source(CreateCompatibleDC(dc));
    if (!sample || !source) return;

    RECT target = CenterIn(area, sampleSize);
    if (devMode.GetPageFlag1()) {
        IsLandscape(devMode) ? std::swap(target.top, target.bottom) : std::swap(target.left, target.right);
    }
    const ScopedSelect selection(source.Get(), sample.Get());
    StretchBlt(dc, target.left, target.top, GetWidth(target), GetHeight(target), source.Get(), 0, 0, sampleSize.cx,
               sampleSize.cy, devMode.GetPageFlag2() ? NOTSRCCOPY : SRCCOPY);
}
