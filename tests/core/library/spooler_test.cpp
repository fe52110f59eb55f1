/*
 * Holds the spooler shims against the real wide calls on a test printer, then checks how they
 * report buffer sizes and how an ANSI DEVMODE becomes a wide one. Records are read in place from
 * the byte buffers that the calls fill, so their string pointers are good only as long as the
 * buffer is unchanged.
 */
#include "core/library/spooler.h"

#include "support/test_printer.h"

namespace {

// Views the start of a buffer as a record without copying. The caller must know which level filled
// it.
template <typename Record>
const Record& First(const ByteBuffer& buffer) {
    return *reinterpret_cast<const Record*>(buffer.data());
}

TEST(SpoolerShims, AnswerAsTheWideCallsDo) {
    const TestPrinter printer;
    const HANDLE handle = printer.GetHandle();
    ByteBuffer real;
    ByteBuffer shim;
    // QueryBuffer supplies the arguments that the spooler calls have in common, namely the buffer,
    // its size and the size needed. The lambda fixes those before them.
    ASSERT_TRUE(QueryBuffer(real, [&](auto... rest) { return Spooler::GetPrinterW(handle, 2, rest...); }));
    ASSERT_TRUE(QueryBuffer(shim, [&](auto... rest) { return ShimGetPrinterW(handle, 2, rest...); }));
    using Printer = PRINTER_INFO_2W;
    for (const auto field : {&Printer::pPrinterName, &Printer::pPortName, &Printer::pDriverName, &Printer::pDatatype}) {
        EXPECT_STREQ(First<Printer>(shim).*field, First<Printer>(real).*field);
    }
    EXPECT_EQ(First<Printer>(shim).Attributes, First<Printer>(real).Attributes);

    ASSERT_TRUE(
        QueryBuffer(real, [&](auto... rest) { return Spooler::GetPrinterDriverW(handle, nullptr, 6, rest...); }));
    using Driver = DRIVER_INFO_6W;
    // The records of levels 3 and 6 begin with the fields of level 2, so one type can read all
    // three.
    for (const DWORD level : {2, 3, 6}) {
        // Emptied so that an answer left from the previous level cannot pass for this one.
        shim.Clear();
        ASSERT_TRUE(
            QueryBuffer(shim, [&](auto... rest) { return ShimGetPrinterDriverW(handle, nullptr, level, rest...); }));
        EXPECT_STREQ(First<DRIVER_INFO_2W>(shim).pName, First<Driver>(real).pName);
        EXPECT_STREQ(First<DRIVER_INFO_2W>(shim).pDataFile, First<Driver>(real).pDataFile);
    }

    DWORD realCount = 0;
    DWORD count = 0;
    // The enumerating calls take the count as one more argument after the common ones.
    ASSERT_TRUE(QueryBuffer(real, [&](auto... rest) { return Spooler::EnumPortsW(nullptr, 2, rest..., &realCount); }));
    ASSERT_TRUE(QueryBuffer(shim, [&](auto... rest) { return ShimEnumPortsW(nullptr, 2, rest..., &count); }));
    ASSERT_EQ(count, realCount);
    for (DWORD i = 0; i < count; ++i) {
        EXPECT_STREQ((&First<PORT_INFO_2W>(shim))[i].pPortName, (&First<PORT_INFO_2W>(real))[i].pPortName);
    }
}

TEST(SpoolerShims, KeepTheSizeProtocol) {
    const TestPrinter printer;
    DWORD needed = 0;
    DWORD count = 0;
    const auto list = [&](const GuardedBuffer& buffer, DWORD level, DWORD flags = PRINTER_ENUM_LOCAL) {
        return ShimEnumPrintersW(flags, nullptr, level, buffer.data(), buffer.size(), &needed, &count);
    };
    // The first call has no room at all and serves to learn the size. One byte less must fail and
    // report the same size again, and exactly that size must do.
    EXPECT_FALSE(list(GuardedBuffer(0), 5));
    const DWORD size = needed;
    EXPECT_FALSE(list(GuardedBuffer(size - 1), 5));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(needed, size);
    EXPECT_TRUE(list(GuardedBuffer(size), 5));
    EXPECT_GE(count, 1u);

    EXPECT_FALSE(list(GuardedBuffer(size), 4));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);
    // This flag succeeds with an empty list, which is not an error.
    EXPECT_TRUE(list(GuardedBuffer(size), 5, PRINTER_ENUM_DEFAULT));
    EXPECT_EQ(count, 0u);
}

TEST(SpoolerShims, PutThePrivateBytesBehindTheWideFields) {
    // 156 is the full size of the ANSI structure. 148 ends just before dmPanningWidth, and 172
    // claims 16 bytes more than the structure has.
    for (const WORD publicSize : {148, 156, 172}) {
        const GuardedBuffer source(publicSize + 4);
        DEVMODEA ansi = {.dmDeviceName = "Label", .dmSize = publicSize, .dmDriverExtra = 4, .dmFields = DM_FORMNAME};
        ansi.dmCollate = 1;
        ansi.dmFormName[0] = 'F';
        ansi.dmDitherType = 7;
        MemCopy(source.data(), &ansi, std::min<size_t>(publicSize, sizeof ansi));
        // The private bytes begin where dmSize says the public part ends, not at the end of the
        // type.
        MemCopy(source.data() + publicSize, "priv", 4);

        const GuardedBuffer output(sizeof(DEVMODEW) + 4);
        CopyDevMode(*source.As<DEVMODEA>(), output.As<DEVMODEW>());
        const DEVMODEW& wide = *output.As<DEVMODEW>();
        EXPECT_EQ(OString(wide.dmDeviceName) + wide.dmFormName, "LabelF");
        // The wide structure has its full 220 bytes whatever the source size, and the 4 private
        // bytes follow it.
        EXPECT_EQ(wide.dmSize + wide.dmDriverExtra, 224);
        EXPECT_EQ(wide.dmCollate, 1);
        EXPECT_EQ(wide.dmDitherType, 7u);
        // With 148 public bytes, "priv" lies exactly where this field would be. It must come out
        // as 0 and not pick those bytes up.
        EXPECT_EQ(wide.dmPanningWidth, 0u);
        EXPECT_EQ(ToText(Bytes(output).last(4)), "priv");
    }

    // Names that fill their fields have no terminator.
    DEVMODEA full = {.dmSize = sizeof full, .dmFields = DM_FORMNAME};
    std::ranges::fill(full.dmDeviceName, 'D');
    std::ranges::fill(full.dmFormName, 'F');
    // This field comes directly after the form name, so it would show a name that runs over its
    // end.
    full.dmLogPixels = 96;
    const GuardedBuffer output(sizeof(DEVMODEW));
    CopyDevMode(full, output.As<DEVMODEW>());
    const DEVMODEW& wide = *output.As<DEVMODEW>();
    // FromField stops at the end of the field, which a plain conversion would pass in search of a
    // terminator.
    EXPECT_EQ(OString::FromField(wide.dmDeviceName), OString().PadLeft(CCHDEVICENAME, 'D'));
    EXPECT_EQ(OString::FromField(wide.dmFormName), OString().PadLeft(CCHFORMNAME, 'F'));
    EXPECT_EQ(wide.dmLogPixels, 96);
}

}  // namespace
