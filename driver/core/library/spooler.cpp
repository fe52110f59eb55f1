/*
 * Answers four wide spooler queries, with the system's own wide functions on the NT family and
 * elsewhere by calling the ANSI ones and converting. A Shim function narrows its name argument, if
 * it has one, and hands AnswerWide a table of levels and a callback. AnswerWide fetches the ANSI
 * records through QueryBuffer, then runs the level's WidenRecords over them twice: without a
 * buffer to learn the size, then with one to write. Both passes must take the same steps, or the
 * announced size would not match what is written. The DEVMODE conversion and the printer openers
 * can also be called on their own.
 */
#include "core/library/spooler.h"

#include "core/library/ostring.h"

namespace {

bool IsNtWindows() {
    constexpr DWORD kWindows9xBit = 0x80000000;
    return !(GetVersion() & kWindows9xBit);
}

// The ANSI form of a name argument, which may be null.
class WideStringHolder {
public:
    // Null is remembered apart from the text, so that it reaches the ANSI function as null and not
    // as an empty name.
    explicit WideStringHolder(const wchar_t* wide) : text(wide), isNull(!wide) {}
    // The pointer belongs to `text`, so the holder must outlive the call that uses it. The cast is
    // there because the ANSI functions take a non-const pointer they do not write through.
    char* GetAnsi() const { return isNull ? nullptr : const_cast<char*>(text.GetNarrow()); }

private:
    OString text;
    bool isNull;
};

// Packs the texts and DEVMODEs of wide records behind their fixed parts. Without a buffer it only measures.
// A wide record starts as a copy of the ANSI one, so each field arrives holding its ANSI pointer.
class SpoolerBufferWriter {
public:
    // Counting starts behind the fixed parts, so the first text lands right after the last record.
    SpoolerBufferWriter(u8* output, size_t fixedSize) : buffer(output), size(fixedSize) {}
    size_t GetSize() const { return size; }

    // The fold runs from left to right, so the texts lie in the buffer in the order of the
    // arguments.
    template <typename... Fields>
    void CopyStrings(Fields&... fields) {
        (CopyString(fields), ...);
    }

    // Converts a list of texts that ends with an empty one. The ANSI list "a", "bc" takes 2 + 3 +
    // 1 = 6 wide characters, or 12 bytes. An empty list still takes its one terminator.
    void CopyMultiSz(wchar_t*& field) {
        if (!field) return;
        const char* item = reinterpret_cast<const char*>(field);
        // Taking no bytes gives the place where the first item will go. The items then follow
        // without gaps, because PutText adds no padding. The ANSI pointer has to be saved in
        // `item` before this line replaces it.
        field = Take<wchar_t>(0);
        for (; *item; item += lstrlenA(item) + 1) PutText(item);
        PutText("");
    }

    void CopyDevMode(DEVMODEW*& field) {
        if (!field) return;
        const auto& source = *reinterpret_cast<const DEVMODEA*>(field);
        // Texts can end at any even offset, so the size is rounded up to the alignment of the
        // structure. With an alignment of 4, a size of 50 becomes 52.
        size = (size + alignof(DEVMODEW) - 1) / alignof(DEVMODEW) * alignof(DEVMODEW);
        field = Take<DEVMODEW>(sizeof(DEVMODEW) + source.dmDriverExtra);
        // Needs zeroed bytes at the destination, which AnswerWide provides by clearing the buffer
        // before the writing pass.
        if (field) ::CopyDevMode(source, field);
    }

private:
    template <typename T>
    T* Take(size_t bytes) {
        // The size grows in both passes, and its old value is where the block starts: with 64
        // bytes used, taking 10 returns offset 64 and leaves 74.
        const size_t start = std::exchange(size, size + bytes);
        return buffer ? reinterpret_cast<T*>(buffer + start) : nullptr;
    }

    wchar_t* PutText(const char* text) {
        const OString converted = text;
        // Counted from the converted text, since an ANSI character of two bytes can become a
        // single wide one. The 1 is the terminator, so "abc" takes 8 bytes.
        const size_t bytes = (converted.GetWideView().size() + 1) * sizeof(wchar_t);
        return static_cast<wchar_t*>(MemCopy(Take<wchar_t>(bytes), converted.GetWide(), bytes));
    }

    void CopyString(wchar_t*& field) {
        // A null field stays null and takes no room.
        if (field) field = PutText(reinterpret_cast<const char*>(field));
    }

    u8* buffer;
    size_t size;
};

// The higher driver levels extend the lower ones, so the size of the record tells which fields it
// has. DRIVER_INFO_3W passes the first two tests and fails the third. The tests must be made at
// compile time, as the smaller records lack the later members. Numbers such as cVersion need no
// work, having come over with the copy of the record.
template <typename Record>
void WidenDriver(SpoolerBufferWriter& writer, Record& record) {
    writer.CopyStrings(record.pName);
    if constexpr (sizeof record >= sizeof(DRIVER_INFO_2W)) {
        writer.CopyStrings(record.pEnvironment, record.pDriverPath, record.pDataFile, record.pConfigFile);
    }
    if constexpr (sizeof record >= sizeof(DRIVER_INFO_3W)) {
        writer.CopyStrings(record.pHelpFile, record.pMonitorName, record.pDefaultDataType);
        writer.CopyMultiSz(record.pDependentFiles);
    }
    if constexpr (sizeof record >= sizeof(DRIVER_INFO_6W)) {
        writer.CopyStrings(record.pszMfgName, record.pszOEMUrl, record.pszHardwareID, record.pszProvider);
        writer.CopyMultiSz(record.pszzPreviousNames);
    }
}

void WidenPrinter1(SpoolerBufferWriter& writer, PRINTER_INFO_1W& record) {
    writer.CopyStrings(record.pDescription, record.pName, record.pComment);
}

void WidenPrinter2(SpoolerBufferWriter& writer, PRINTER_INFO_2W& record) {
    writer.CopyStrings(record.pServerName, record.pPrinterName, record.pShareName, record.pPortName, record.pDriverName,
                       record.pComment, record.pLocation, record.pSepFile, record.pPrintProcessor, record.pDatatype,
                       record.pParameters);
    // Placed behind the texts of this record, so this is where padding can arise.
    writer.CopyDevMode(record.pDevMode);
    // The copied pointer leads into the ANSI buffer, which is gone once AnswerWide returns, so it
    // must not reach the caller.
    record.pSecurityDescriptor = nullptr;
}

void WidenPrinter5(SpoolerBufferWriter& writer, PRINTER_INFO_5W& record) {
    writer.CopyStrings(record.pPrinterName, record.pPortName);
}

void WidenPort1(SpoolerBufferWriter& writer, PORT_INFO_1W& record) { writer.CopyStrings(record.pName); }

void WidenPort2(SpoolerBufferWriter& writer, PORT_INFO_2W& record) {
    writer.CopyStrings(record.pPortName, record.pMonitorName, record.pDescription);
}

// Gives the size of the wide records, and writes them when there is a buffer.
template <typename Record, void (*Widen)(SpoolerBufferWriter&, Record&)>
size_t WidenRecords(const u8* ansi, DWORD count, u8* buffer) {
    SpoolerBufferWriter writer(buffer, count * sizeof(Record));
    for (size_t offset = 0; offset < count * sizeof(Record); offset += sizeof(Record)) {
        Record record = {};
        // Widening replaces the pointers in a local copy. The ANSI records stay as they were, so
        // the second pass can read them again.
        MemCopy(&record, ansi + offset, sizeof record);
        Widen(writer, record);
        // Written after widening, when the fields hold their addresses in the output buffer.
        if (buffer) MemCopy(buffer + offset, &record, sizeof record);
    }
    return writer.GetSize();
}

// Ties a level number to the conversion of its record type.
struct Level {
    DWORD number;
    size_t (*widen)(const u8* ansi, DWORD count, u8* buffer);
};

// A level that is not in its table is refused before the spooler is asked, so supporting another
// one takes a Widen function and an entry here.
constexpr Level kDriverLevels[] = {{1, WidenRecords<DRIVER_INFO_1W, WidenDriver>},
                                   {2, WidenRecords<DRIVER_INFO_2W, WidenDriver>},
                                   {3, WidenRecords<DRIVER_INFO_3W, WidenDriver>},
                                   {6, WidenRecords<DRIVER_INFO_6W, WidenDriver>}};
constexpr Level kPrinterLevels[] = {{1, WidenRecords<PRINTER_INFO_1W, WidenPrinter1>},
                                    {2, WidenRecords<PRINTER_INFO_2W, WidenPrinter2>},
                                    {5, WidenRecords<PRINTER_INFO_5W, WidenPrinter5>}};
constexpr Level kPortLevels[] = {{1, WidenRecords<PORT_INFO_1W, WidenPort1>},
                                 {2, WidenRecords<PORT_INFO_2W, WidenPort2>}};

// Returns FALSE so that a caller can set the error and leave in one statement.
BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// `callAnsi(buffer, size, needed, count)` leaves the count at 1 when it fetches a single record.
template <typename CallAnsi>
BOOL AnswerWide(std::span<const Level> levels, DWORD number, u8* buffer, DWORD size, DWORD* needed, DWORD* returned,
                CallAnsi callAnsi) {
    *needed = 0;
    // Cleared up front, so each early exit reports no records. `needed` is written without a test
    // and must not be null, while `returned` may be.
    if (returned) *returned = 0;
    const auto level = std::ranges::find(levels, number, &Level::number);
    if (level == levels.end()) return Fail(ERROR_INVALID_LEVEL);

    ByteBuffer ansi;
    DWORD count = 1;
    const auto fetch = [&](u8* data, DWORD room, DWORD* wanted) { return callAnsi(data, room, wanted, &count); };
    if (!QueryBuffer(ansi, fetch)) return FALSE;
    // Success without any data means that there is nothing to list. Both counts stay 0 and the
    // caller's buffer is not touched.
    if (ansi.empty()) return TRUE;

    *needed = static_cast<DWORD>(level->widen(ansi.data(), count, nullptr));
    // `needed` is already set here, so the caller can allocate that much and call again. The
    // second call asks the spooler afresh.
    if (!buffer || size < *needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
    // CopyDevMode counts on zeros where it writes nothing, and the padding before a DEVMODE is
    // cleared as well.
    MemFill(buffer, 0, size);
    // Works on the same ANSI data as the measuring pass, and so ends exactly at `needed` bytes.
    level->widen(ansi.data(), count, buffer);
    if (returned) *returned = count;
    return TRUE;
}

}  // namespace

void CopyDevMode(const DEVMODEA& source, DEVMODEW* destination) {
    // Fields beyond a short dmSize stay zero, and those beyond the known ones are dropped.
    DEVMODEA ansi = {};
    // If dmSize is 8 bytes short of the full structure, the last 8 bytes of the local copy stay
    // zero.
    MemCopy(&ansi, &source, std::min<size_t>(source.dmSize, sizeof ansi));

    // The names take all of their field; only a shorter one is terminated.
    OString::FromBytes(ansi.dmDeviceName).CopyToWhole(destination->dmDeviceName);
    // The fields between the two names are plain numbers with the same layout in both forms, 38
    // bytes in all, so they move as one block. Only the offsets differ, because the wide device
    // name is longer.
    MemCopy(&destination->dmSpecVersion, &ansi.dmSpecVersion,
            offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmSpecVersion));
    // Without the flag the form name is not taken over and keeps the zeros of the destination.
    if (ansi.dmFields & DM_FORMNAME) OString::FromBytes(ansi.dmFormName).CopyToWhole(destination->dmFormName);
    MemCopy(&destination->dmLogPixels, &ansi.dmLogPixels, sizeof ansi - offsetof(DEVMODEA, dmLogPixels));

    // Has to come after the block copy above, which brought in the ANSI dmSize.
    destination->dmSize = sizeof(DEVMODEW);
    destination->dmDriverExtra = source.dmDriverExtra;
    // The driver's private data starts dmSize bytes into the source, whatever size this build
    // knows, and goes right behind the wide structure. Its bytes are copied without conversion.
    MemCopy(destination + 1, reinterpret_cast<const u8*>(&source) + source.dmSize, source.dmDriverExtra);
}

// There is a single record, so the callback ignores the count, which stays 1.
BOOL ShimGetPrinterW(HANDLE printer, DWORD level, u8* buffer, DWORD size, DWORD* needed) {
    return AnswerWide(
        kPrinterLevels, level, buffer, size, needed, nullptr,
        [&](u8* data, DWORD room, DWORD* wanted, DWORD*) { return GetPrinterA(printer, level, data, room, wanted); });
}

BOOL ShimGetPrinterDriverW(HANDLE printer, const wchar_t* environment, DWORD level, u8* buffer, DWORD size,
                           DWORD* needed) {
    // Must live until AnswerWide returns, because QueryBuffer can run the callback several times
    // with this text.
    const WideStringHolder name(environment);
    return AnswerWide(kDriverLevels, level, buffer, size, needed, nullptr,
                      [&](u8* data, DWORD room, DWORD* wanted, DWORD*) {
                          return GetPrinterDriverA(printer, name.GetAnsi(), level, data, room, wanted);
                      });
}

BOOL ShimEnumPrintersW(DWORD flags, const wchar_t* name, DWORD level, u8* buffer, DWORD size, DWORD* needed,
                       DWORD* returned) {
    const WideStringHolder holder(name);
    return AnswerWide(kPrinterLevels, level, buffer, size, needed, returned,
                      [&](u8* data, DWORD room, DWORD* wanted, DWORD* count) {
                          return EnumPrintersA(flags, holder.GetAnsi(), level, data, room, wanted, count);
                      });
}

BOOL ShimEnumPortsW(const wchar_t* server, DWORD level, u8* buffer, DWORD size, DWORD* needed, DWORD* returned) {
    const WideStringHolder name(server);
    return AnswerWide(kPortLevels, level, buffer, size, needed, returned,
                      [&](u8* data, DWORD room, DWORD* wanted, DWORD* count) {
                          return EnumPortsA(name.GetAnsi(), level, data, room, wanted, count);
                      });
}

// The leading `::` selects the system function. Without it the name would mean this function
// itself.
BOOL Spooler::GetPrinterW(HANDLE printer, DWORD level, u8* buffer, DWORD size, DWORD* needed) {
    return IsNtWindows() ? ::GetPrinterW(printer, level, buffer, size, needed)
                         : ShimGetPrinterW(printer, level, buffer, size, needed);
}

BOOL Spooler::GetPrinterDriverW(HANDLE printer, const wchar_t* environment, DWORD level, u8* buffer, DWORD size,
                                DWORD* needed) {
    return IsNtWindows() ? ::GetPrinterDriverW(printer, const_cast<wchar_t*>(environment), level, buffer, size, needed)
                         : ShimGetPrinterDriverW(printer, environment, level, buffer, size, needed);
}

BOOL Spooler::EnumPrintersW(DWORD flags, const wchar_t* name, DWORD level, u8* buffer, DWORD size, DWORD* needed,
                            DWORD* returned) {
    return IsNtWindows() ? ::EnumPrintersW(flags, const_cast<wchar_t*>(name), level, buffer, size, needed, returned)
                         : ShimEnumPrintersW(flags, name, level, buffer, size, needed, returned);
}

BOOL Spooler::EnumPortsW(const wchar_t* server, DWORD level, u8* buffer, DWORD size, DWORD* needed, DWORD* returned) {
    return IsNtWindows() ? ::EnumPortsW(const_cast<wchar_t*>(server), level, buffer, size, needed, returned)
                         : ShimEnumPortsW(server, level, buffer, size, needed, returned);
}

UniquePrinter OpenPrinterNamed(const OString& printerName, PRINTER_DEFAULTSW* defaults) {
    HANDLE printer = nullptr;
    // The name is tested first, so an empty one never gets to the spooler.
    if (printerName.IsEmpty() || !OpenPrinterW(const_cast<wchar_t*>(printerName.GetWide()), &printer, defaults))
        return {};
    return UniquePrinter(printer);
}

UniquePrinter OpenWithAllAccess(const OString& printerName) {
    // The members not named are zero, so no data type and no DEVMODE are given as defaults.
    PRINTER_DEFAULTSW defaults{.DesiredAccess = PRINTER_ALL_ACCESS};
    return OpenPrinterNamed(printerName, &defaults);
}
