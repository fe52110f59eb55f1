#include "core/ui/controls/image_list.h"

bool UImageList::Create(int width, int height, u32 flags, int initial, int grow) {
    if (!list) list.Reset(ImageList_Create(width, height, flags, initial, grow));
    return static_cast<bool>(list);
}

bool UImageList::DrawIndirect(HDC dc, int index, POINT position, SIZE size, POINT bitmapOrigin, u32 style, u32 rop,
                              COLORREF background, COLORREF foreground) const {
    // Version 5 of the common controls refuses the longer record of version 6.
    IMAGELISTDRAWPARAMS params{.cbSize = IMAGELISTDRAWPARAMS_V3_SIZE,
                               .himl = list.Get(),
                               .i = index,
                               .hdcDst = dc,
                               .x = position.x,
                               .y = position.y,
                               .cx = size.cx,
                               .cy = size.cy,
                               .xBitmap = bitmapOrigin.x,
                               .yBitmap = bitmapOrigin.y,
                               .rgbBk = background,
                               .rgbFg = foreground,
                               .fStyle = style,
                               .dwRop = rop};
    return ImageList_DrawIndirect(&params);
}
