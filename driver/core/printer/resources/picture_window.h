// The window class "prtbitmap", which dialog templates use for pictures and previews. A picture is centred, never
// stretched, and clicks are posted to the parent as WM_COMMAND.
#pragma once

#include "core/library/handles.h"
#include "core/library/memory.h"

inline constexpr wchar_t kPictureWindowClass[] = L"prtbitmap";

// Notification codes.
constexpr u16 kPictureClicked = 0;
constexpr u16 kPictureDoubleClicked = 0x65;
constexpr u16 kPictureRightClicked = 0x66;

// Counted: the class stays until each successful registration has been released.
bool RegisterPictureWindowClass();
bool UnregisterPictureWindowClass();

// Each replaces what the window showed, and answers false when there is no such window.

// The packed DIB must outlive the window; one that is cut short is refused. With `flood`, the area around the
// picture's top-left pixel takes the colour of the window's background.
bool SetPictureDib(HWND window, Bytes packedDib, bool flood);
bool SetPictureHandle(HWND window, UniqueBitmap bitmap);
bool SetPictureColor(HWND window, COLORREF color);
