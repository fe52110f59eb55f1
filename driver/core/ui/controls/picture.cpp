#include "core/ui/controls/picture.h"

#include "core/library/byte_reader.h"
#include "core/library/file.h"

namespace {

// LoadImageW reads bitmap files only from disk.
UniqueBitmap LoadBitmapFile(Bytes file) {
    const auto header = ByteReader(file).Read<BITMAPFILEHEADER>();
    if (!header || header->bfSize > file.size() || header->bfSize <= sizeof *header) return {};
    const OString path = OFile::MakeTempFileName("tw#");
    if (path.IsEmpty()) return {};
    const ScopeExit remove([&] { OFile::Delete(path); });
    if (!OFile::WriteAll(path, file.first(header->bfSize))) return {};
    return UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(nullptr, path.GetWide(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace

void UPicture::DestroyImage() {
    if (!ownedBitmap) return;
    // The control may show a copy, which it leaves to us as well.
    const auto shown = reinterpret_cast<HBITMAP>(Send(STM_SETIMAGE, IMAGE_BITMAP));
    if (shown && shown != ownedBitmap.Get()) DeleteObject(shown);
    ownedBitmap.Reset();
}

void UPicture::SetImage(HANDLE newImage, int imageKind) {
    DestroyImage();
    SetControlStyle(imageKind == IMAGE_BITMAP ? SS_BITMAP : SS_ICON);
    Send(STM_SETIMAGE, imageKind, newImage);
}

void UPicture::SetSystemIcon(const wchar_t* id) { SetImage(LoadIconW(nullptr, id), IMAGE_ICON); }

bool UPicture::SetBitmapFile(Bytes file) {
    UniqueBitmap bitmap = LoadBitmapFile(file);
    if (!bitmap) return false;
    SetImage(bitmap.Get(), IMAGE_BITMAP);
    ownedBitmap = std::move(bitmap);
    return true;
}
