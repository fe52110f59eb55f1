#pragma once

#include "core/library/memory.h"
#include "core/ui/controls/control.h"

// A static control that shows a bitmap, an icon or a cursor.
class UPicture : public UControl {
public:
    ~UPicture() override { DestroyImage(); }

    // `imageKind` is IMAGE_BITMAP, IMAGE_ICON or IMAGE_CURSOR. The image stays the caller's.
    void SetImage(HANDLE newImage, int imageKind);
    // IDI_WARNING and the like.
    void SetSystemIcon(const wchar_t* id);
    // From the content of a .bmp file. False, with nothing changed, when it is cut short or is no bitmap.
    bool SetBitmapFile(Bytes file);

private:
    void DestroyImage();

    UniqueBitmap ownedBitmap;  // The only images that the wrapper makes itself are those of files.
};
