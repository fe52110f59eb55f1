#include "core/printer/resources/picture_window.h"

#include <new>

#include "core/library/bitmap_file.h"
#include "core/library/byte_reader.h"
#include "core/library/drawing.h"
#include "core/library/lock.h"
#include "core/library/platform.h"

namespace {

constexpr UINT kSetDib = WM_USER + 1;     // wParam: flood; lParam: the packed DIB.
constexpr UINT kSetColor = WM_USER + 2;   // lParam: the colour.
constexpr UINT kSetBitmap = WM_USER + 3;  // lParam: the bitmap, which the window takes over.
constexpr u32 kMaxPaletteBits = 8;
constexpr u32 kMaxPaletteSize = 1 << kMaxPaletteBits;
constexpr WORD kPaletteVersion = 0x300;

CriticalSectionLock registrationLock;
int registrations = 0;

u32 CountColors(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed != 0) return header.biClrUsed;
    return header.biBitCount <= kMaxPaletteBits ? 1u << header.biBitCount : 0;
}

u64 GetBitsOffset(const BITMAPINFOHEADER& header) {
    // The larger headers hold their colour masks; behind the basic one they are extra.
    const bool extraMasks = header.biCompression == BI_BITFIELDS && header.biSize == sizeof header;
    return u64{header.biSize} + (extraMasks ? 3 * sizeof(DWORD) : 0) + u64{CountColors(header)} * sizeof(RGBQUAD);
}

// A negative height marks rows that run from the top down.
SIZE GetDibSize(const BITMAPINFOHEADER& header) { return {header.biWidth, std::abs(header.biHeight)}; }

bool IsWholeDib(Bytes dib) {
    const auto header = ByteReader(dib).Read<BITMAPINFOHEADER>();
    if (!header || header->biSize < sizeof *header || header->biBitCount > 32) return false;
    if (header->biWidth <= 0 || header->biHeight == INT32_MIN) return false;

    const SIZE size = GetDibSize(*header);
    const u64 rowBytes = GetDibStride(size.cx, header->biBitCount);
    const bool compressed = header->biCompression != BI_RGB && header->biCompression != BI_BITFIELDS;
    // Compressed bits have no length but the one given; without it, damaged ones could be read past the end.
    if (compressed && header->biSizeImage == 0) return false;
    const u64 offset = GetBitsOffset(*header);
    return offset <= dib.size() && (compressed ? header->biSizeImage : rowBytes * size.cy) <= dib.size() - offset;
}

const u8* GetDibPart(const BITMAPINFO& dib, u64 offset) { return reinterpret_cast<const u8*>(&dib) + offset; }

// Keeps the colours of a DIB realized in a device context, for screens that have a palette.
class ScopedDibPalette : NonCopyable {
public:
    ScopedDibPalette(HDC target, const BITMAPINFO& dib) : dc(target), palette(CreateDibPalette(dib)) {
        if (!palette) return;
        previous = SelectPalette(dc, palette.Get(), TRUE);
        const UINT mapped = RealizePalette(dc);
        changed = mapped != 0 && mapped != GDI_ERROR;
    }
    ~ScopedDibPalette() {
        if (previous) SelectPalette(dc, previous, TRUE);
    }
    bool ChangedEntries() const { return changed; }

private:
    static HPALETTE CreateDibPalette(const BITMAPINFO& dib) {
        // A LOGPALETTE with room for its entries.
        struct {
            WORD version;
            WORD count;
            PALETTEENTRY entries[kMaxPaletteSize];
        } record{kPaletteVersion, static_cast<WORD>(std::min(CountColors(dib.bmiHeader), kMaxPaletteSize))};
        const u64 tableOffset = GetBitsOffset(dib.bmiHeader) - u64{CountColors(dib.bmiHeader)} * sizeof(RGBQUAD);
        const auto* colors = reinterpret_cast<const RGBQUAD*>(GetDibPart(dib, tableOffset));
        for (int i = 0; i < record.count; ++i) {
            record.entries[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, 0};
        }
        return record.count ? CreatePalette(reinterpret_cast<const LOGPALETTE*>(&record)) : nullptr;
    }

    HDC dc;
    UniquePalette palette;
    HPALETTE previous = nullptr;
    bool changed = false;
};

void DrawDib(HDC dc, POINT origin, const BITMAPINFO& dib) {
    const SIZE size = GetDibSize(dib.bmiHeader);
    SetDIBitsToDevice(dc, origin.x, origin.y, size.cx, size.cy, 0, 0, 0, size.cy,
                      GetDibPart(dib, GetBitsOffset(dib.bmiHeader)), &dib, DIB_RGB_COLORS);
}

// Put together off the screen, because a flood fill ends at the edge of whatever part is being repainted.
void DrawFloodedDib(HDC dc, POINT origin, const BITMAPINFO& dib, COLORREF background) {
    const SIZE size = GetDibSize(dib.bmiHeader);
    const UniqueDC memory(CreateCompatibleDC(dc));
    const UniqueBitmap canvas(CreateCompatibleBitmap(dc, size.cx, size.cy));
    if (!memory || !canvas) return DrawDib(dc, origin, dib);

    const UniqueBrush brush(CreateSolidBrush(background));
    const ScopedSelect canvasSelection(memory.Get(), canvas.Get());
    const ScopedSelect brushSelection(memory.Get(), brush.Get());
    const ScopedDibPalette palette(memory.Get(), dib);
    DrawDib(memory.Get(), {0, 0}, dib);
    if (const COLORREF corner = GetPixel(memory.Get(), 0, 0); corner != background) {
        ExtFloodFill(memory.Get(), 0, 0, corner, FLOODFILLSURFACE);
    }
    BitBlt(dc, origin.x, origin.y, size.cx, size.cy, memory.Get(), 0, 0, SRCCOPY);
}

class PictureWindow {
public:
    explicit PictureWindow(HWND owner) : window(owner) {}

    // Takes one of the three messages that set the picture.
    void SetContent(UINT message, WPARAM wParam, LPARAM lParam) {
        dib = message == kSetDib ? reinterpret_cast<const BITMAPINFO*>(lParam) : nullptr;
        flood = wParam != 0;
        fillColor = message == kSetColor ? std::optional(static_cast<COLORREF>(lParam)) : std::nullopt;
        bitmap.Reset(message == kSetBitmap ? reinterpret_cast<HBITMAP>(lParam) : nullptr);
        InvalidateRect(window, nullptr, FALSE);
    }

    void Paint() {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (!dc) return;
        if (bitmap) PaintBitmap(dc);
        if (dib) PaintDib(dc);
        if (fillColor) FillSolidRect(dc, paint.rcPaint, *fillColor);
        EndPaint(window, &paint);
    }

    void RealizeDibPalette() const {
        if (!dib) return;
        const WindowDC dc(window);
        if (ScopedDibPalette(dc.Get(), *dib).ChangedEntries()) InvalidateRect(window, nullptr, FALSE);
    }

    void NotifyParent(u16 code) const {
        PostMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code), 0);
    }

private:
    // A picture that is larger than the window starts at the window's edge.
    POINT Center(SIZE size) const {
        RECT client{};
        GetClientRect(window, &client);
        return {std::max(client.right - size.cx, 0L) / 2, std::max(client.bottom - size.cy, 0L) / 2};
    }

    void PaintBitmap(HDC dc) const {
        BITMAP info{};
        const UniqueDC memory(CreateCompatibleDC(dc));
        if (!memory || !GetObjectW(bitmap.Get(), sizeof info, &info)) return;
        const ScopedSelect selection(memory.Get(), bitmap.Get());
        const POINT origin = Center({info.bmWidth, info.bmHeight});
        BitBlt(dc, origin.x, origin.y, info.bmWidth, info.bmHeight, memory.Get(), 0, 0, SRCCOPY);
    }

    void PaintDib(HDC dc) {
        const ScopedDibPalette palette(dc, *dib);
        const POINT origin = Center(GetDibSize(dib->bmiHeader));
        if (!flood) return DrawDib(dc, origin, *dib);
        if (const COLORREF seen = GetPixel(dc, origin.x, origin.y); seen != CLR_INVALID) background = seen;
        DrawFloodedDib(dc, origin, *dib, background);
    }

    HWND window;
    const BITMAPINFO* dib = nullptr;
    bool flood = false;
    // The window paints no background, so this is what the parent was last seen to have painted there.
    COLORREF background = GetSysColor(COLOR_BTNFACE);
    UniqueBitmap bitmap;
    std::optional<COLORREF> fillColor;
};

LRESULT CALLBACK PictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(new (std::nothrow) PictureWindow(window)));
    }
    // The window owns the object and deletes it at WM_DESTROY, which the analyser cannot follow.
    auto* picture = reinterpret_cast<PictureWindow*>(GetWindowLongPtrW(window, 0));  // NOLINT(*NewDeleteLeaks)
    // Without its data the window cannot take a picture, so the messages that set one answer 0 and the sender keeps
    // what it offered: a bitmap that nobody owned would never be deleted.
    if (!picture) return DefWindowProcW(window, message, wParam, lParam);

    switch (message) {
        case kSetDib:
        case kSetColor:
        case kSetBitmap: picture->SetContent(message, wParam, lParam); return TRUE;
        case WM_PAINT: picture->Paint(); return 0;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_LBUTTONDOWN: picture->NotifyParent(kPictureClicked); break;
        case WM_LBUTTONDBLCLK: picture->NotifyParent(kPictureDoubleClicked); break;
        case WM_RBUTTONDOWN: picture->NotifyParent(kPictureRightClicked); break;
        case WM_QUERYNEWPALETTE: picture->RealizeDibPalette(); break;
        case WM_PALETTECHANGED:
            if (reinterpret_cast<HWND>(wParam) != window) picture->RealizeDibPalette();
            break;
        case WM_DESTROY:
            SetWindowLongPtrW(window, 0, 0);
            delete picture;
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterPictureWindowClass() {
    const ScopedLock lock(registrationLock);
    const WNDCLASSW windowClass{.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                                .lpfnWndProc = PictureWindowProc,
                                .cbWndExtra = sizeof(LONG_PTR),
                                .hInstance = GetModuleInstance(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = kPictureWindowClass};
    // The class survives its last release while a window of it is still open.
    if (registrations == 0 && !RegisterClassW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    ++registrations;
    return true;
}

bool UnregisterPictureWindowClass() {
    const ScopedLock lock(registrationLock);
    if (registrations == 0) return false;
    return --registrations > 0 || UnregisterClassW(kPictureWindowClass, GetModuleInstance());
}

bool SetPictureDib(HWND window, Bytes packedDib, bool flood) {
    return IsWholeDib(packedDib) && SendMessageW(window, kSetDib, flood, reinterpret_cast<LPARAM>(packedDib.data()));
}

bool SetPictureHandle(HWND window, UniqueBitmap bitmap) {
    if (!SendMessageW(window, kSetBitmap, FALSE, reinterpret_cast<LPARAM>(bitmap.Get()))) return false;
    bitmap.Release();
    return true;
}

bool SetPictureColor(HWND window, COLORREF color) { return SendMessageW(window, kSetColor, 0, color); }
