/*
 * Checks the picture control and the plain picture window class by drawing small generated bitmaps
 * in a real window and reading single pixels back. The helpers build a DIB with a red ring and a
 * blue bitmap with one red corner, so that a pixel's colour tells which part of the image landed
 * there. The window tests share a fixture that registers the class, creates a 108 by 108 window
 * inside a host and takes both down again in reverse order. Ownership is tested by keeping the raw
 * handle of a bitmap and asking GDI later whether it still exists.
 */
#include "core/ui/controls/picture.h"

#include "core/library/drawing.h"
#include "core/printer/resources/picture_window.h"
#include "support/control_window.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// 8 by 8 pixels: a white surround, a red ring, and white again inside it.
ByteBuffer MakeRingDib(u16 bitCount) {
    // RGBQUAD stores blue, green, red and a reserved byte, so {0, 0, 255} is red here, unlike the
    // RGB() constants above.
    const RGBQUAD colors[] = {{255, 255, 255}, {0, 0, 255}};
    const bool indexed = bitCount == 8;
    // A positive height means that the rows run from bottom to top. The ring reads the same either
    // way up, so the rows can be written in plain order.
    ByteBuffer dib(AsBytes(BITMAPINFOHEADER{.biSize = sizeof(BITMAPINFOHEADER),
                                            .biWidth = 8,
                                            .biHeight = 8,
                                            .biPlanes = 1,
                                            .biBitCount = bitCount,
                                            .biClrUsed = indexed ? 2u : 0u}));
    if (indexed) dib.Append(AsBytes(colors));
    for (const char pixel : std::string_view("........"
                                             "........"
                                             "..####.."
                                             "..#..#.."
                                             "..#..#.."
                                             "..####.."
                                             "........"
                                             "........")) {
        const u8 index = pixel == '#';
        // An indexed pixel is one byte; otherwise the first 3 or 4 bytes of the RGBQUAD are taken.
        // Eight pixels make rows of 8, 24 or 32 bytes, each a multiple of four, so no row needs
        // the padding that a DIB would otherwise require.
        dib.Append(indexed ? AsBytes(index) : AsBytes(colors[index]).first(bitCount / 8));
    }
    return dib;
}

UniqueBitmap MakeBlueBitmap(int width, int height) {
    // The bitmap is made to match a window's DC, not the memory DC: that one starts with a
    // monochrome bitmap and would give a monochrome result.
    UniqueBitmap bitmap(CreateCompatibleBitmap(WindowDC().Get(), width, height));
    const UniqueDC dc = CreateMemoryDC();
    const ScopedSelect selection(dc.Get(), bitmap.Get());
    FillSolidRect(dc.Get(), {0, 0, width, height}, kBlue);
    // The red pixel marks the top left corner, so a test can tell exactly where the bitmap was
    // placed.
    SetPixel(dc.Get(), 0, 0, kRed);
    return bitmap;
}

bool Exists(HBITMAP bitmap) {
    BITMAP info;
    // GetObjectW returns 0 for a handle that has been deleted, which makes it a probe for whether
    // an owner has freed the bitmap.
    return GetObjectW(bitmap, sizeof info, &info) != 0;
}

TEST(Picture, ShowsABitmapFileAndFreesItWhenReplaced) {
    const ByteBuffer dib = MakeRingDib(24);
    // The pixels start at 54: 14 bytes of file header and 40 of info header, with no colour table
    // at 24 bits.
    ByteBuffer file(AsBytes(BITMAPFILEHEADER{.bfType = 0x4D42, .bfSize = 14 + dib.size(), .bfOffBits = 54}));
    file.Append(dib);
    ControlWindow host;
    UPicture picture;
    host.Add(picture, 1, WC_STATICW, SS_LEFT);

    EXPECT_FALSE(picture.SetBitmapFile({}));
    // With its last byte cut off, the file no longer holds all the pixels that its header promises
    // and has to be refused.
    EXPECT_FALSE(picture.SetBitmapFile(GuardedBuffer(Bytes(file).first(file.size() - 1))));
    ASSERT_TRUE(picture.SetBitmapFile(file));
    // Column 2 of row 2 is the ring's first red pixel, so the picture is drawn unscaled from the
    // control's top left corner.
    EXPECT_EQ(ReadPixel(picture.GetWindow(), {2, 2}), kRed);

    // The raw handle is fetched while the bitmap is shown, because its fate can only be checked
    // after the icon has taken its place.
    const auto bitmap = reinterpret_cast<HBITMAP>(picture.Send(STM_GETIMAGE, IMAGE_BITMAP));
    EXPECT_TRUE(Exists(bitmap));
    picture.SetSystemIcon(IDI_WARNING);
    EXPECT_FALSE(Exists(bitmap));
    // LoadIconW hands out the same shared handle for a system icon each time, so the handles can
    // be compared directly.
    EXPECT_EQ(reinterpret_cast<HICON>(picture.Send(STM_GETIMAGE, IMAGE_ICON)), LoadIconW(nullptr, IDI_WARNING));
}

TEST(PictureWindowClass, StaysUntilItsLastRelease) {
    const auto isRegistered = [] {
        WNDCLASSW info;
        return GetClassInfoW(GetModuleHandleW(nullptr), kPictureWindowClass, &info) != 0;
    };
    // Two registrations need two releases: the first leaves the class in place, the second removes
    // it, and a third has nothing to release and reports failure.
    EXPECT_TRUE(RegisterPictureWindowClass() && RegisterPictureWindowClass());
    EXPECT_TRUE(UnregisterPictureWindowClass());
    EXPECT_TRUE(isRegistered());
    EXPECT_TRUE(UnregisterPictureWindowClass());
    EXPECT_FALSE(isRegistered());
    EXPECT_FALSE(UnregisterPictureWindowClass());
}

class PictureWindow : public testing::Test {
protected:
    PictureWindow() {
        RegisterPictureWindowClass();
        window = host.AddItem(3, kPictureWindowClass, 0, {10, 10, 118, 118});
    }
    ~PictureWindow() override {
        // The window has to go first, as Windows refuses to unregister a class while one of its
        // windows exists. In the test that has already destroyed the window, this call merely
        // fails.
        DestroyWindow(window);
        UnregisterPictureWindowClass();
    }

    ControlWindow host;
    HWND window;
};

TEST_F(PictureWindow, CentresASmallBitmapAndClipsALargeOne) {
    SetPictureHandle(window, MakeBlueBitmap(48, 28));
    // The window is 108 pixels each way, so a bitmap of 48 by 28 starts at (108 - 48) / 2 = 30 and
    // (108 - 28) / 2 = 40. Its last pixel is (77, 67), and (78, 68) already shows the background.
    EXPECT_EQ(ReadPixel(window, {30, 40}), kRed);
    EXPECT_EQ(ReadPixel(window, {77, 67}), kBlue);
    EXPECT_EQ(ReadPixel(window, {78, 68}), ControlWindow::kBackground);
    SetPictureHandle(window, MakeBlueBitmap(200, 28));
    // Centring 200 pixels in 108 would start at -46 and hide the red corner. Finding it at column
    // 0 shows that a bitmap that is too wide starts at the left edge and loses its right part.
    EXPECT_EQ(ReadPixel(window, {0, 40}), kRed);
    SetPictureColor(window, kWhite);
    EXPECT_EQ(ReadPixel(window, {0, 40}), kWhite);
}

TEST_F(PictureWindow, OwnsTheBitmapsThatItIsGiven) {
    const ByteBuffer dib = MakeRingDib(8);
    // Each ending must free the bitmap set before it. Destroying the window comes last because the
    // other two still need it, and afterwards no further bitmap is accepted.
    const std::function<void()> endings[] = {[&] { SetPictureHandle(window, MakeBlueBitmap(1, 1)); },
                                             [&] { SetPictureDib(window, dib, false); },
                                             [&] { DestroyWindow(window); }};
    for (const auto& ending : endings) {
        UniqueBitmap bitmap = MakeBlueBitmap(4, 4);
        const HBITMAP handle = bitmap.Get();
        EXPECT_TRUE(SetPictureHandle(window, std::move(bitmap)));
        EXPECT_TRUE(Exists(handle));
        ending();
        EXPECT_FALSE(Exists(handle));
    }
    EXPECT_FALSE(SetPictureHandle(window, MakeBlueBitmap(1, 1)));
}

TEST_F(PictureWindow, FloodsOnlyTheSurroundOfADib) {
    for (const u16 bitCount : {8, 24, 32}) {
        for (const bool flood : {true, false}) {
            SCOPED_TRACE(testing::Message() << bitCount << " bits, flood " << flood);
            const GuardedBuffer dib(MakeRingDib(bitCount));
            // The DIB without its last byte must be refused, whatever its bit count.
            EXPECT_FALSE(SetPictureDib(window, Bytes(dib).first(dib.size() - 1), flood));
            ASSERT_TRUE(SetPictureDib(window, dib, flood));
            InvalidateRect(host.GetWindow(), nullptr, TRUE);
            const COLORREF surround = flood ? ControlWindow::kBackground : kWhite;
            // Centred, the 8 by 8 picture covers 50 to 57. Pixel (57, 57) is therefore its outer
            // corner, (52, 52) lies on the ring and (53, 53) inside it, where the white stays even
            // when the surround is flooded.
            EXPECT_EQ(ReadPixel(window, {57, 57}), surround);
            EXPECT_EQ(ReadPixel(window, {52, 52}), kRed);
            EXPECT_EQ(ReadPixel(window, {53, 53}), kWhite);

            // This update region starts at 55 and leaves out the picture's top left pixel at (50,
            // 50). A partial repaint must still show the same surround as a full one.
            const RECT awayFromTheCorner{55, 55, 60, 60};
            InvalidateRect(window, &awayFromTheCorner, FALSE);
            EXPECT_EQ(ReadPixel(window, {57, 57}), surround);
        }
    }
}

TEST_F(PictureWindow, RefusesCompressedBitsOfNoStatedLength) {
    // 8 by 8 pixels, each row one run of colour 1.
    ByteBuffer bits;
    for (int row = 0; row < 8; ++row) bits.Append(HexBytes("0801 0000"));
    // The end, and padding: a guarded buffer ends at a page, so its length keeps the header aligned.
    bits.Append(HexBytes("0001 0000"));
    const auto length = static_cast<u32>(bits.size());
    const auto makeDib = [&](u32 stated) {
        const RGBQUAD colors[] = {{255, 255, 255}, {0, 0, 255}};
        ByteBuffer dib(AsBytes(BITMAPINFOHEADER{.biSize = sizeof(BITMAPINFOHEADER),
                                                .biWidth = 8,
                                                .biHeight = 8,
                                                .biPlanes = 1,
                                                .biBitCount = 8,
                                                .biCompression = BI_RLE8,
                                                .biSizeImage = stated,
                                                .biClrUsed = 2}));
        dib.Append(AsBytes(colors));
        dib.Append(bits);
        return GuardedBuffer(dib);
    };
    // The bits take 8 * 4 + 4 = 36 bytes. A stated size of 0 gives no bound for the compressed
    // data and 37 runs past the buffer, so both are refused; only 36 is accepted.
    for (const u32 stated : {0u, length + 1}) EXPECT_FALSE(SetPictureDib(window, makeDib(stated), false)) << stated;
    const GuardedBuffer whole = makeDib(length);
    ASSERT_TRUE(SetPictureDib(window, whole, false));
    EXPECT_EQ(ReadPixel(window, {57, 57}), kRed);
}

TEST_F(PictureWindow, WithoutItsDataTakesNoPicture) {
    // Clearing the window's extra bytes returns the old value. It is put back at the end, so that
    // the window has its data again when the fixture destroys it.
    const LONG_PTR data = SetWindowLongPtrW(window, 0, 0);
    UniqueBitmap bitmap = MakeBlueBitmap(4, 4);
    const HBITMAP handle = bitmap.Get();
    EXPECT_FALSE(SetPictureHandle(window, std::move(bitmap)));
    // A refused bitmap is freed all the same: ownership passes with the call, not with its
    // success.
    EXPECT_FALSE(Exists(handle));
    const ByteBuffer dib = MakeRingDib(8);
    EXPECT_FALSE(SetPictureDib(window, dib, false));
    EXPECT_FALSE(SetPictureColor(window, kWhite));
    SetWindowLongPtrW(window, 0, data);
}

TEST_F(PictureWindow, PostsClicksAsCommands) {
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN}) SendMouse(window, message, {1, 1});
    // The commands are posted, so they reach the host only when the queue is emptied.
    DeliverMessages();
    EXPECT_EQ(host.commands, (std::vector<ControlWindow::Command>{{3, 0, 0}, {3, 0x65, 0}, {3, 0x66, 0}}));
}

}  // namespace
