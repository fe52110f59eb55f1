// Hosts that pass what they should not: nulls, empty and short buffers, stale printer handles, numbers out of range.
// Every buffer ends at an unreadable page, and what the library must not touch is checked afterwards.

#include "core/library/file.h"
#include "core/library/image_dither.h"
#include "core/library/image_stretch.h"
#include "core/printer/driver_interface.h"
#include "core/printer/property_sheets.h"
#include "host/stand_ins/stand_ins.h"
#include "support/test_devmode.h"
#include "support/test_driver.h"
#include "system/automation_host.h"

namespace {

constexpr const void* kNoData = nullptr;
constexpr u32* kNoCount = nullptr;
// Not zero, so that bytes which were merely cleared are noticed as well.
constexpr u8 kUntouched = 0xA5;

// A buffer that the library must leave as it is.
struct Untouched : GuardedBuffer {
    explicit Untouched(size_t size) : GuardedBuffer(size) { std::ranges::fill(*this, kUntouched); }
    bool IsUntouched() const {
        return std::ranges::all_of(*this, [](u8 byte) { return byte == kUntouched; });
    }
};

// Opened and closed again, so that the spooler no longer knows the value.
HANDLE MakeClosedHandle(const TestPrinter& printer) {
    HANDLE handle = nullptr;
    EXPECT_TRUE(OpenPrinterW(const_cast<wchar_t*>(printer.GetName().GetWide()), &handle, nullptr));
    EXPECT_TRUE(ClosePrinter(handle));
    return handle;
}

class CarelessCallers : public testing::Test {
protected:
    DriverDirectory library;
    RenderingStandIn rendering{library.GetModule()};
    TestPrinter printer{OptionsFor(kDesktopModel)};
    // Needs the printer's name, so it stands behind the printer.
    const HANDLE closed = MakeClosedHandle(printer);
    // A copy, because the header's field for the name points to characters that may be written.
    std::wstring printerName = printer.GetName().GetWide();

    // The application's own DEVMODE is both input and output.
    DOCUMENTPROPERTYHEADER MakeHeaderEditingInPlace(DEVMODEW* devMode, DWORD mode) {
        return {.cbSize = sizeof(DOCUMENTPROPERTYHEADER),
                .hPrinter = printer.GetHandle(),
                .pszPrinterName = printerName.data(),
                .pdmIn = devMode,
                .pdmOut = devMode,
                .fMode = mode};
    }
};

TEST_F(CarelessCallers, CodecsRefuseMissingBuffersAndCounts) {
    // Each input is sound: with everything given, the call succeeds.
    const std::pair<const char*, ByteBuffer> codecs[] = {
        {"X16_LZ77_Encode", ByteBuffer(ToBytes("label label label label"))},
        {"X16_LZ77_Decode", HexBytes("5A4C4942 17000000 10000000 789CCB494C4ACD51C841270164870861")},
        {"X16_LZ77_RawEncode", ByteBuffer(ToBytes("abc"))},
        {"X16_LZ77_RawDecode", HexBytes("4B4C4A0600")},
    };
    for (const auto& [name, input] : codecs) {
        const GuardedBuffer source(input);
        const Untouched output(64);
        u32 room = 64;
        // The sound call comes first, so that each refusal below is due to the one thing that its
        // case takes away. It writes to the output, which therefore has to be filled again.
        EXPECT_TRUE(library.Call<bool>(name, source.data(), source.size(), output.data(), &room)) << name;
        std::ranges::fill(output, kUntouched);
        const struct {
            const void* source;
            void* output;
            u32 room;
            bool counted;
        } cases[] = {{kNoData, output.data(), 64, true},
                     {source.data(), nullptr, 64, true},
                     {source.data(), output.data(), 64, false},
                     {source.data(), output.data(), 0, true}};
        for (const auto& test : cases) {
            // Set anew for each case, since a call may write to it. A refusal has to leave it
            // alone: the host still finds the 64 or 0 that it passed.
            room = test.room;
            EXPECT_FALSE(
                library.Call<bool>(name, test.source, source.size(), test.output, test.counted ? &room : kNoCount))
                << name << ", room " << test.room;
            EXPECT_EQ(room, test.room) << name;
        }
        EXPECT_TRUE(output.IsUntouched()) << name;
    }

    const GuardedBuffer source(ToBytes("Zm9vYmFy"));
    for (const char* name : {"X16_Base64_Encode", "X16_Base64_Decode"}) {
        const Untouched output(16);
        // Unlike the codecs above, these two report a refusal in the count. It starts at 99, so a
        // 0 must have been written by the call.
        u32 count = 99;
        library.Call(name, kNoData, 8u, output.data(), &count);
        EXPECT_EQ(count, 0) << name;
        count = 99;
        library.Call(name, source.data(), source.size(), static_cast<void*>(nullptr), &count);
        EXPECT_EQ(count, 0) << name;
        EXPECT_TRUE(output.IsUntouched()) << name;
        // Without a count there is nothing to compare, and the call just has to return. It comes
        // after the check of the output, which it may write to.
        library.Call(name, source.data(), 3u, output.data(), kNoCount);
    }

    // Without data the checksum so far comes back unchanged, although the length says 100.
    EXPECT_EQ(library.Call<u16>("X16_CRC16", kNoData, 100u, u16{0x1234}), 0x1234);
    EXPECT_EQ(library.Call<u32>("X16_CRC32", kNoData, 100u, 0x12345678u), 0x12345678u);
}

TEST_F(CarelessCallers, FileTimesNeedAPath) {
    // The same structure is passed for all three times, so one comparison at the end shows that no
    // failed call wrote to any of them.
    FILETIME time = {1, 2};
    // The cast gives the list a single type for its elements. The last entry is a pattern and not
    // the name of a file.
    for (const char* path : {static_cast<const char*>(nullptr), "", "*"}) {
        EXPECT_EQ(library.Call<BOOL>("X16_OFile_GetTime", path, &time, &time, &time), FALSE);
        EXPECT_EQ(library.Call<BOOL>("X16_OFile_SetTime", path, &time, &time, &time), FALSE);
    }
    EXPECT_EQ(std::pair(time.dwLowDateTime, time.dwHighDateTime), std::pair(DWORD{1}, DWORD{2}));
}

TEST_F(CarelessCallers, PictureBlocksThatDescribeNoPictureChangeNothing) {
    library.Call("X16_ImageDither_Dither", static_cast<ImageDither*>(nullptr));
    library.Call("X16_ImageDither_DitherSmooth", static_cast<ImageDither*>(nullptr));
    const Untouched pixels(12);
    // Each extent has to be looked at by itself. The product of the last pair is 2 to the power of
    // 62, which is positive, and in 32 bits it is 0.
    const std::pair<i32, i32> extents[] = {{0, 4}, {4, 0}, {-4, 1}, {1, -4}, {INT32_MIN, INT32_MIN}};
    for (const char* name : {"X16_ImageDither_Dither", "X16_ImageDither_DitherSmooth"}) {
        for (const auto& [width, height] : extents) {
            ImageDither block = {.parameters = {.method = DitherMethod::kDiffusion}};
            block.SetImage(pixels.data(), 1, 1);
            block.width = width;
            block.height = height;
            library.Call(name, &block);
            EXPECT_TRUE(pixels.IsUntouched()) << name << ' ' << width << 'x' << height;
        }
        // The other way round: an extent of 1 by 1, but no picture behind it.
        ImageDither block = {};
        block.width = block.height = 1;
        library.Call(name, &block);
    }

    // One pixel of 3 bytes, filled up to the 4 bytes that a bitmap's row is aligned to.
    const GuardedBuffer bits(4);
    const BITMAPINFOHEADER header = {.biBitCount = 24};
    const ImageStretchBlock sound = {
        .header = &header, .bits = bits.data(), .width = 1, .height = 1, .destWidth = 2, .destHeight = 2};
    const auto with = [&](auto change) {
        ImageStretchBlock block = sound;
        // Two pixels of 3 bytes make a row of 6, and two such rows fill the 12 bytes of the output
        // exactly. A stride of 5, as in the last block below, is shorter than the row.
        block.destStride = 6;
        change(block);
        return block;
    };
    const ImageStretchBlock blocks[] = {
        with([](ImageStretchBlock& block) { block.header = nullptr; }),
        with([](ImageStretchBlock& block) { block.bits = nullptr; }),
        with([](ImageStretchBlock& block) { block.width = -1; }),
        with([](ImageStretchBlock& block) { block.left = -1; }),
        with([](ImageStretchBlock& block) { block.destWidth = 0; }),
        with([](ImageStretchBlock& block) { block.destHeight = -2; }),
        with([](ImageStretchBlock& block) { block.destStride = 5; }),
    };
    const Untouched output(12);
    library.Call("X16_ImageStretch_Stretch", static_cast<const ImageStretchBlock*>(nullptr), output.data());
    // Nothing is changed here, so the missing output is the only thing wrong with the call.
    const ImageStretchBlock whole = with([](ImageStretchBlock&) {});
    library.Call("X16_ImageStretch_Stretch", &whole, static_cast<u8*>(nullptr));
    for (const ImageStretchBlock& block : blocks) library.Call("X16_ImageStretch_Stretch", &block, output.data());
    EXPECT_TRUE(output.IsUntouched());

    // The sound block writes its black pixels; formats that it does not know, and palettes that are missing, read as
    // black too.
    for (const WORD depth : {WORD{24}, WORD{0}, WORD{2}, WORD{8}, WORD{99}}) {
        const BITMAPINFOHEADER other = {.biBitCount = depth};
        const ImageStretchBlock block = with([&](ImageStretchBlock& b) { b.header = &other; });
        library.Call("X16_ImageStretch_Stretch", &block, output.data());
        EXPECT_EQ(ToHex(output), ToHex(ByteBuffer(12))) << depth;
        // Filled again, so that the next depth has to write its own zeros.
        std::ranges::fill(output, kUntouched);
    }
}

TEST_F(CarelessCallers, ConversionAnswersWithTheErrorsOfItsContract) {
    const Untouched output(1500);
    auto* out = output.As<DEVMODEW>();
    // A missing place for the size is an invalid parameter. A missing output is answered with the
    // size that is needed, 1500. With an output and a size it is the missing input that counts,
    // but only for modes that convert; the modes 0, 3 and 0xFFFFFFFF fail without setting an
    // error.
    const struct {
        const DEVMODEW* in;
        DEVMODEW* out;
        bool hasSize;
        DWORD mode;
        DWORD error;
    } cases[] = {
        {nullptr, out, false, CDM_DRIVER_DEFAULT, ERROR_INVALID_PARAMETER},
        {nullptr, nullptr, true, CDM_CONVERT, ERROR_INSUFFICIENT_BUFFER},
        {nullptr, out, true, CDM_CONVERT, ERROR_INVALID_PARAMETER},
        {nullptr, out, true, CDM_CONVERT351, ERROR_INVALID_PARAMETER},
        {nullptr, out, true, 0, ERROR_SUCCESS},
        {nullptr, out, true, 3, ERROR_SUCCESS},
        {nullptr, out, true, 0xFFFFFFFF, ERROR_SUCCESS},
    };
    for (const auto& test : cases) {
        // Far too small for a DEVMODE, yet the missing input is what gets reported. The value also
        // shows whether the library wrote a size: only the second row turns the 7 into 1500.
        LONG size = 7;
        // Cleared for each case, because the last three expect that the call leaves the error as
        // it was.
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(library.Call<BOOL>("DrvConvertDevMode", printer.GetName().GetWide(), test.in, test.out,
                                        test.hasSize ? &size : nullptr, test.mode))
            << test.mode;
        EXPECT_EQ(GetLastError(), test.error) << test.mode;
        EXPECT_EQ(size, test.error == ERROR_INSUFFICIENT_BUFFER ? 1500 : 7) << test.mode;
    }
    EXPECT_TRUE(output.IsUntouched());

    // Only the header of a DEVMODE, and no room behind it.
    DEVMODEW header = {};
    // These are 72 bytes: 64 for the device name and 2 for each of the four words behind it.
    header.dmSize = offsetof(DEVMODEW, dmFields);
    const GuardedBuffer shortest(AsBytes(&header, header.dmSize));
    LONG size = 1500;
    ASSERT_TRUE(library.Call<BOOL>("DrvConvertDevMode", printer.GetName().GetWide(), shortest.As<DEVMODEW>(), out,
                                   &size, CDM_CONVERT351));
    // The older form ends where dmICMMethod would begin, at 188, and has no private part. The
    // host's buffer is larger, and what lies behind the 188 bytes stays as it was.
    EXPECT_EQ(size, 188);
    EXPECT_EQ(out->dmSize, 188);
    EXPECT_TRUE(std::ranges::all_of(Bytes(output).subspan(188), [](u8 byte) { return byte == kUntouched; }));
}

TEST_F(CarelessCallers, AStaleOrMissingPrinterGetsNoAnswerAndNoDriver) {
    wchar_t noName[] = L"";
    for (const HANDLE handle : {HANDLE{}, INVALID_HANDLE_VALUE, closed}) {
        const Untouched output(4096);
        // Paper names would be written to the output, so a driver that answered for one of these
        // handles would be noticed twice: by the number and by the buffer.
        EXPECT_EQ(library.Call<DWORD>("DrvDeviceCapabilities", handle, static_cast<const wchar_t*>(nullptr),
                                      WORD{DC_PAPERNAMES}, static_cast<void*>(output.data()),
                                      static_cast<const DEVMODEW*>(nullptr)),
                  DWORD(-1));
        DOCUMENTPROPERTYHEADER header = {.cbSize = sizeof header,
                                         .hPrinter = handle,
                                         .pszPrinterName = noName,
                                         .pdmOut = output.As<DEVMODEW>(),
                                         .fMode = DM_OUT_BUFFER};
        // Without a PROPSHEETUI_INFO no sheet is wanted and the DEVMODE is to be filled at once.
        // The 0 says that this failed; the same road gives 1 for a good printer.
        EXPECT_EQ(library.Call<LONG>("DrvDocumentPropertySheets", static_cast<PROPSHEETUI_INFO*>(nullptr),
                                     reinterpret_cast<LPARAM>(&header)),
                  0);
        // The reason is left at zero, which is PROPSHEETUI_REASON_INIT. The start is refused with
        // -1, and with UserData still empty the host holds nothing of the library's.
        PROPSHEETUI_INFO info = {.cbSize = sizeof info, .lParamInit = reinterpret_cast<LPARAM>(&header)};
        for (const char* name : {"DrvDocumentPropertySheets", "DrvDevicePropertySheets"}) {
            EXPECT_EQ(library.Call<LONG>(name, &info, LPARAM{}), -1) << name;
            EXPECT_FALSE(info.UserData) << name;
        }
        for (const int event : {1, 2, 5, 12}) {
            // Document events are the exception: they are answered with 1, DOCUMENTEVENT_SUCCESS,
            // even for a handle that nobody knows.
            EXPECT_EQ(library.Call<int>("DrvDocumentEvent", handle, HDC{}, event, 0u, kNoData, 0u, nullptr), 1);
        }
        EXPECT_FALSE(library.Call<DAL_HANDLE>("DAL_Printer_Open", handle));
        EXPECT_TRUE(output.IsUntouched());
    }
}

// A host without the Common Property Sheet UI's callback, and a DEVMODE that is only a header, as input and output,
// also when the host leaves out the flag of the input.
TEST_F(CarelessCallers, ASheetWithoutItsHostOpensWithoutPagesAndEnds) {
    DEVMODEW headerOnly = {};
    headerOnly.dmSize = offsetof(DEVMODEW, dmFields);
    const GuardedBuffer shortest(AsBytes(&headerOnly, headerOnly.dmSize));
    DEVMODEW* devMode = shortest.As<DEVMODEW>();
    SETRESULT_INFO ok = {.cbSize = sizeof ok, .Result = CPSUI_OK};
    SETRESULT_INFO cancel = {.cbSize = sizeof cancel, .Result = CPSUI_CANCEL};
    // Sent between the start and the end of each sheet. Two of them lack the parameter that their
    // reason needs, two set a result, and the last has a reason one past the highest that is
    // defined.
    const std::pair<DWORD, LPARAM> calls[] = {{PROPSHEETUI_REASON_GET_INFO_HEADER, 0},
                                              {PROPSHEETUI_REASON_SET_RESULT, 0},
                                              {PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&ok)},
                                              {PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&cancel)},
                                              {MAX_PROPSHEETUI_REASON_INDEX + 1, 0}};
    for (const DWORD mode : {DWORD{DM_IN_BUFFER | DM_COPY}, DWORD{DM_COPY}}) {
        DOCUMENTPROPERTYHEADER header = MakeHeaderEditingInPlace(devMode, mode);
        PROPSHEETUI_INFO info = {.cbSize = sizeof info, .lParamInit = reinterpret_cast<LPARAM>(&header)};
        for (const char* sheet : {"DrvDocumentPropertySheets", "DrvDevicePropertySheets"}) {
            // The start puts the sheet's state into UserData and the end takes it away again.
            // Since both sheets use the same structure one after the other, the first has to leave
            // it empty for the second.
            info.Reason = PROPSHEETUI_REASON_INIT;
            ASSERT_EQ(library.Call<LONG>(sheet, &info, LPARAM{}), 1) << sheet;
            ASSERT_TRUE(info.UserData) << sheet;
            for (const auto& [reason, parameter] : calls) {
                info.Reason = reason;
                // The comparison binds tighter than the "or", and both come before the choice. The
                // header and the result without a parameter are thus refused with -1; the two
                // results and the unknown reason get 1.
                EXPECT_EQ(library.Call<LONG>(sheet, &info, parameter),
                          parameter || reason > PROPSHEETUI_REASON_SET_RESULT ? 1 : -1)
                    << sheet << ' ' << reason;
            }
            info.Reason = PROPSHEETUI_REASON_DESTROY;
            EXPECT_EQ(library.Call<LONG>(sheet, &info, LPARAM{}), 1) << sheet;
            EXPECT_FALSE(info.UserData) << sheet;
        }
        // Even after an OK, the host's DEVMODE is still just a header. Larger sizes in it would
        // promise bytes that the buffer does not have.
        EXPECT_EQ(std::pair(devMode->dmSize, devMode->dmDriverExtra), std::pair(headerOnly.dmSize, WORD{0})) << mode;
    }
}

// Applications that fill a DEVMODE of their own and hand it in as the output too.
// Spoolers pass theirs without the flag of the input, which then is not read.
TEST_F(CarelessCallers, AnInputThatIsAlsoTheOutputKeepsItsSize) {
    for (const DWORD mode : {DWORD{DM_IN_BUFFER | DM_OUT_BUFFER}, DWORD{DM_OUT_BUFFER}}) {
        // 72, 156 and 220 bytes: just the header, a length that ends among the later fields, and
        // the whole public part.
        for (const WORD size : {WORD{offsetof(DEVMODEW, dmFields)}, WORD{156}, WORD{sizeof(DEVMODEW)}}) {
            DEVMODEW own = {};
            own.dmSize = size;
            own.dmSpecVersion = 0x0320;
            own.dmFields = DM_COPIES;
            own.dmCopies = 3;
            // The buffer ends where dmSize says, so a driver that wrote its full DEVMODE or a
            // private part would run into the unreadable page.
            const GuardedBuffer buffer(AsBytes(&own, std::max<size_t>(size, offsetof(DEVMODEW, dmFields))));
            DEVMODEW* devMode = buffer.As<DEVMODEW>();
            DOCUMENTPROPERTYHEADER header = MakeHeaderEditingInPlace(devMode, mode);
            EXPECT_EQ(library.Call<LONG>("DrvDocumentPropertySheets", static_cast<PROPSHEETUI_INFO*>(nullptr),
                                         reinterpret_cast<LPARAM>(&header)),
                      1);
            EXPECT_EQ(std::tuple(devMode->dmSize, devMode->dmDriverExtra, devMode->dmSpecVersion),
                      std::tuple(size, WORD{0}, WORD{0x0320}));
            // dmCopies lies at 86, past the end of the 72 bytes, where the test could not read it
            // either.
            if (size > offsetof(DEVMODEW, dmCopies)) {
                // With the flag of the input, the application's 3 copies stay. Without it the
                // input is not read, and the driver's default of 1 is written over them. In both
                // cases the print quality, which the application did not set, is filled in.
                EXPECT_EQ(devMode->dmCopies, mode & DM_IN_BUFFER ? 3 : 1) << size;
                EXPECT_EQ(devMode->dmPrintQuality, 203) << size;
            }
        }
    }
}

// A buffer that is also the output and holds no DEVMODE gets a whole one, on the road without a sheet and after OK or
// Cancel. Its room is the size that the size query named; without the flag of the input, that is all that is known of
// it, so junk whose sizes claim more than that room holds no DEVMODE either.
TEST_F(CarelessCallers, JunkOrABlankAsInputAndOutputGetsAWholeDevMode) {
    // With no buffers and the mode 0 the call only gives the size that a DEVMODE needs.
    DOCUMENTPROPERTYHEADER query = MakeHeaderEditingInPlace(nullptr, 0);
    const auto callWithoutSheet = [&](DOCUMENTPROPERTYHEADER& header) {
        return library.Call<LONG>("DrvDocumentPropertySheets", static_cast<PROPSHEETUI_INFO*>(nullptr),
                                  reinterpret_cast<LPARAM>(&header));
    };
    const LONG room = callWithoutSheet(query);
    ASSERT_GT(room, LONG{sizeof(DEVMODEW)});

    // In the junk, dmSize reads as 0xCDCD, which is 52685, and so does dmDriverExtra. In the blank
    // both are 0. Only the blank is also tried with the flag of the input.
    const std::pair<u8, DWORD> buffers[] = {{0, DM_COPY}, {0xCD, DM_COPY}, {0, DM_IN_BUFFER | DM_COPY}};
    // A sheet that ends with this result, or none for the road without a sheet.
    const std::optional<LONG> ends[] = {std::nullopt, CPSUI_OK, CPSUI_CANCEL};
    for (const auto& [filling, mode] : buffers) {
        for (const std::optional<LONG>& result : ends) {
            const GuardedBuffer buffer(room);
            std::ranges::fill(buffer, filling);
            DOCUMENTPROPERTYHEADER header = MakeHeaderEditingInPlace(buffer.As<DEVMODEW>(), mode);
            const std::string trial = std::to_string(filling) + ' ' + std::to_string(mode) +
                                      (result ? " ends with " + std::to_string(*result) : "");
            if (!result) {
                EXPECT_EQ(callWithoutSheet(header), 1) << trial;
            } else {
                PROPSHEETUI_INFO info = {.cbSize = sizeof info, .lParamInit = reinterpret_cast<LPARAM>(&header)};
                SETRESULT_INFO outcome = {.cbSize = sizeof outcome, .Result = *result};
                // The order in which a host goes through a sheet. The result has to be set before
                // the end, as the state behind UserData is gone after it.
                for (const auto& [reason, parameter] :
                     {std::pair<WORD, LPARAM>(PROPSHEETUI_REASON_INIT, 0),
                      {PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&outcome)},
                      {PROPSHEETUI_REASON_DESTROY, 0}}) {
                    info.Reason = reason;
                    EXPECT_EQ(library.Call<LONG>("DrvDocumentPropertySheets", &info, parameter), 1) << trial;
                }
                EXPECT_EQ(info.Result, *result) << trial;
            }
            // A whole DEVMODE fills the room to its last byte and has the driver's trailer, also
            // after Cancel.
            EXPECT_EQ(GetDevModeBytes(buffer.As<DEVMODEW>()).size(), buffer.size()) << trial;
            EXPECT_TRUE(FindDevModeTrailer(buffer.As<DEVMODEW>())) << trial;
        }
    }
}

TEST_F(CarelessCallers, CapabilitiesAreTheDriversOwnWhateverTheDevMode) {
    const auto ask = [&](WORD capability, void* output, const DEVMODEW* devMode) {
        return library.Call<DWORD>("DrvDeviceCapabilities", printer.GetHandle(), printer.GetName().GetWide(),
                                   capability, output, devMode);
    };
    constexpr WORD kHeader = offsetof(DEVMODEW, dmFields);
    // Empty, only the header, the ANSI size, and one of another driver with a private part of its own.
    for (const auto& [size, extra] : {std::pair<WORD, WORD>(0, 0), {kHeader, 0}, {156, 0}, {220, 40}}) {
        // At least the 72 bytes of the header are there, even for the size 0, because dmSize and
        // dmDriverExtra themselves have to be readable. The last pair makes 220 + 40 = 260 bytes.
        ByteBuffer bytes(std::max<WORD>(size, kHeader) + extra);
        std::ranges::fill(bytes, 0x5A);
        reinterpret_cast<DEVMODEW*>(bytes.data())->dmSize = size;
        reinterpret_cast<DEVMODEW*>(bytes.data())->dmDriverExtra = extra;
        const GuardedBuffer devMode(bytes);
        // The driver speaks of its own DEVMODE, 220 + 1280 bytes, and not of the one it is given:
        // for the pair of 220 and 40 the extra part is still answered with 1280.
        const std::pair<WORD, DWORD> answers[] = {
            {DC_SIZE, 220}, {DC_EXTRA, 1280}, {DC_VERSION, 0x0401}, {DC_DRIVER, 0x0607}};
        for (const auto& [capability, answer] : answers) {
            EXPECT_EQ(ask(capability, nullptr, devMode.As<DEVMODEW>()), answer) << size << ' ' << capability;
        }
        EXPECT_EQ(ToHex(devMode), ToHex(bytes)) << size;
    }

    // Numbers for which this driver has no answer. An output is given all the same, to show that
    // nothing is written along with the -1.
    for (const WORD capability : {0, 21, 23, 24, 26, 27, 28, 29, 31, 34, 35, 36, 0x100, 0xFFFF}) {
        const Untouched output(4096);
        EXPECT_EQ(ask(capability, output.data(), nullptr), DWORD(-1)) << capability;
        EXPECT_TRUE(output.IsUntouched()) << capability;
    }
}

TEST_F(CarelessCallers, AutomationSurvivesBadPathsAndActionNumbers) {
    const AutomationHost host(library, printer);
    const TempDirectory files;
    for (const char* name : {"DAL_Settings_Export", "DAL_Settings_Import"}) {
        host.Call(name, static_cast<const wchar_t*>(nullptr), DAL_ALL_SECTIONS);
    }
    host.Call("DAL_Settings_Export", files.PathOf("missing\\settings.tds").GetWide(), DAL_ALL_SECTIONS);
    // A failed export must not create the directory that its path names.
    EXPECT_FALSE(OFile::Exists(files.PathOf("missing")));
    // A file that is missing, a directory, an empty file, and bytes that are no settings. Each
    // goes through the import and is then sent as it is.
    for (const OString& path : {files.PathOf("missing.tds"), files.GetPath(), files.Write("empty.tds", ""),
                                files.Write("binary.tds", HexBytes("00FF00FF0D0A3C3E"))}) {
        host.Call("DAL_Settings_Import", path.GetWide(), DAL_ALL_SECTIONS);
        host.Call("DAL_Printer_SendFile", path.GetWide());
    }
    EXPECT_EQ(host.DescribeStocks(), "USER=256");
    // Sending does not look at the content: the binary file is the only path with bytes to send,
    // so it gives the one job.
    EXPECT_TRUE(rendering.jobs.size() == 1 && rendering.jobs[0].name == "binary.tds");

    // 1000 is the first number that is too large for an action, and the outermost values of the
    // type are tried on both sides.
    for (const i32 id : {INT32_MIN, -1000, 1000, 999999, INT32_MAX}) {
        EXPECT_EQ(host.Call<i32>("DAL_Printer_ActionFlag", id), 0) << id;
        EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Printer_Action", id)) << id;
        // This fixture has no UiDriver, so a dialog that opened here would wait for a user.
        EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Printer_ActionUI", HWND{}, id)) << id;
    }
}

}  // namespace
