#pragma once

#include "core/library/handles.h"

// Owns an image list of the common controls.
class UImageList {
public:
    UImageList() = default;
    explicit UImageList(HIMAGELIST owned) : list(owned) {}
    explicit operator bool() const { return static_cast<bool>(list); }

    // A list that is already held is kept.
    [[nodiscard]] bool Create(int width, int height, u32 flags, int initial, int grow);
    void Destroy() { list.Reset(); }
    // Gives the index of the new image, or -1.
    int AddMasked(HBITMAP bitmap, COLORREF mask) { return ImageList_AddMasked(list.Get(), bitmap, mask); }
    [[nodiscard]] bool GetImageInfo(int index, IMAGEINFO* info) const {
        return ImageList_GetImageInfo(list.Get(), index, info);
    }
    bool DrawIndirect(HDC dc, int index, POINT position, SIZE size, POINT bitmapOrigin, u32 style, u32 rop = SRCCOPY,
                      COLORREF background = CLR_DEFAULT, COLORREF foreground = CLR_DEFAULT) const;

    // A process has one drag at a time.
    bool BeginDrag(int index, POINT hotspot) { return ImageList_BeginDrag(list.Get(), index, hotspot.x, hotspot.y); }
    static bool DragEnter(HWND window, POINT point) { return ImageList_DragEnter(window, point.x, point.y); }
    static bool DragMove(POINT point) { return ImageList_DragMove(point.x, point.y); }
    static bool DragShowNolock(bool show) { return ImageList_DragShowNolock(show); }
    static bool DragLeave(HWND window) { return ImageList_DragLeave(window); }
    static void EndDrag() { ImageList_EndDrag(); }

private:
    UniqueImageList list;
};
