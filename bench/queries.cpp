// The calls that applications make all the time, against the two spooler records that each of them needs.

#include "bench/bench_printer.h"
#include "bench/benchmarks.h"
#include "core/library/spooler.h"
#include "core/printer/driver_interface.h"

namespace {

constexpr int kRounds = 41;
constexpr int kCallsPerRound = 6;
constexpr double kCapabilityLimit = 3;
constexpr double kMergeLimit = 6;

// One of each kind of work: the model's record alone, the stocks, a DEVMODE merge, and the list of the driver's files.
constexpr struct {
    const char* name;
    WORD capability;
} kCapabilities[] = {
    {"DC_COPIES", DC_COPIES},
    {"DC_PAPERNAMES", DC_PAPERNAMES},
    {"DC_EXTRA", DC_EXTRA},
    {"DC_FILEDEPENDENCIES", DC_FILEDEPENDENCIES},
};

// Each with its size query.
void FetchSpoolerRecords(HANDLE printer) {
    ByteBuffer printerRecord;
    ByteBuffer driverRecord;
    const auto getPrinter = [&](u8* buffer, DWORD size, DWORD* needed) {
        return GetPrinterW(printer, 2, buffer, size, needed);
    };
    const auto getDriver = [&](u8* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverW(printer, nullptr, 6, buffer, size, needed);
    };
    Require(QueryBuffer(printerRecord, getPrinter) && QueryBuffer(driverRecord, getDriver), "the spooler's records");
}

// An application with a DEVMODE of the printer.
class Client {
public:
    explicit Client(BenchPrinter& printer)
        : handle(printer.GetHandle()),
          name(printer.GetName().GetWide()),
          devMode(printer.GetLibrary().GetDevMode()),
          getCapability(GetExport<CapabilityEntryPoint>(printer.GetModule(), "DrvDeviceCapabilities")),
          documentProperties(GetExport<SheetEntryPoint>(printer.GetModule(), "DrvDocumentPropertySheets")) {}

    i32 Ask(WORD capability) {
        const i32 result = getCapability(handle, name.data(), capability, answer.data(), AsDevMode(devMode));
        Require(result >= 0, "an answer about a capability");
        return result;
    }

    void Merge() {
        DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                      .hPrinter = handle,
                                      .pszPrinterName = name.data(),
                                      .pdmIn = AsDevMode(devMode),
                                      .pdmOut = AsDevMode(answer),
                                      .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
        Require(documentProperties(nullptr, reinterpret_cast<LPARAM>(&header)) == 1, "a merged DEVMODE");
    }

private:
    using CapabilityEntryPoint = i32 WINAPI(HANDLE, const wchar_t*, WORD, void*, const DEVMODEW*);
    static constexpr size_t kAnswerCapacity = 0x10000;

    static DEVMODEW* AsDevMode(ByteBuffer& bytes) { return reinterpret_cast<DEVMODEW*>(bytes.data()); }

    HANDLE handle;
    std::wstring name;
    ByteBuffer devMode;
    ByteBuffer answer = ByteBuffer(kAnswerCapacity);
    CapabilityEntryPoint* getCapability;
    SheetEntryPoint* documentProperties;
};

}  // namespace

void MeasureQueries(Run& run) {
    BenchPrinter otherPrinter(kTwoColorModel);
    BenchPrinter printer(kDesktopModel);
    Client client(printer);
    Require(client.Ask(DC_PAPERS) > 1, "the stocks of Defaults.tds");

    const auto compare = [&](const OString& name, double limit, const auto& call) {
        const auto fetch = [&] { FetchSpoolerRecords(printer.GetHandle()); };
        auto rounds = Interleave(
            kRounds, [&] { return Time(call, kCallsPerRound); }, [&] { return Time(fetch, kCallsPerRound); });
        run.report.AddRatio(name, rounds, limit);
    };

    run.report.BeginTable("Queries", "library", "spooler");
    for (const auto& [name, capability] : kCapabilities) {
        compare(name, kCapabilityLimit, [&] { client.Ask(capability); });
    }
    compare("DEVMODE merge", kMergeLimit, [&] { client.Merge(); });

    // The worst case of the model cache: a printer whose options were reset has a stamp of its own, and each change of
    // stamp empties the cache.
    Automation(otherPrinter).Reset(DAL_SECTION_OPTIONS);
    Client otherClient(otherPrinter);
    int turn = 0;
    const auto nextClient = [&]() -> Client& { return ++turn % 2 ? otherClient : client; };
    compare("DC_PAPERNAMES, two printers in turn", kCapabilityLimit, [&] { nextClient().Ask(DC_PAPERNAMES); });
    compare("DC_EXTRA, two printers in turn", kCapabilityLimit, [&] { nextClient().Ask(DC_EXTRA); });
    compare("DEVMODE merge, two printers in turn", kMergeLimit, [&] { nextClient().Merge(); });
}
