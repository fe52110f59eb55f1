// The gauges themselves: one that sees no deliberate leak would let every endurance test pass.
#include "endurance/resource_usage.h"

#include "core/library/file.h"
#include "core/library/spooler.h"
#include "core/printer/resources/window_registry.h"
#include "support/test_models.h"
#include "system/automation_host.h"

namespace {

class Gauges : public testing::Test {
protected:
    // `acquire` gives an owner, which is kept while the gauges are read.
    template <typename Acquire>
    Growth MeasureLeak(Acquire acquire) {
        // Outlives MeasureGrowth, so the resource is still held at the last reading and is
        // released on return. The owner must be default-constructible and assignable.
        decltype(acquire()) leaked;
        // The warm-up drops its owner at once. It pays for what the first use sets up for good, so
        // that the second call adds the leaked resource alone.
        return MeasureGrowth(
            library.GetModule(), [&] { acquire(); }, [&] { leaked = acquire(); });
    }

    template <auto Close, typename Handle>
    static auto Own(Handle handle) {
        return UniqueResource<Handle, Close>(handle);
    }

    DriverDirectory library;
};

LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam) {
    // Passing the call on keeps the thread's messages flowing to other hooks while this one is
    // installed.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Gauges, SeeOneLeakedHandleOfEachKind) {
    const auto key = [] {
        UniqueKey opened;
        RegOpenKeyW(HKEY_CURRENT_USER, L"Software", opened.Put());
        return opened;
    };
    const auto window = [] {
        // A message-only window of a system class is never shown and needs no class of its own.
        return Own<DestroyWindow>(
            CreateWindowW(WC_STATICW, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    };
    const auto hook = [] {
        // A hook for a thread of this process, with its procedure in this process, takes no
        // module.
        return Own<UnhookWindowsHookEx>(SetWindowsHookExW(WH_CALLWNDPROC, PassOn, nullptr, GetCurrentThreadId()));
    };
    // Mapped as plain data and not as an image, so that both kinds of region are tried. The DLL
    // must not be loaded already, or LoadLibraryW would only add a reference and map nothing.
    const auto dataFile = [] { return UniqueModule(LoadLibraryExW(L"cards.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE)); };
    const TestPrinter printer;

    // Indexing the result gives 0 for a resource that has not grown, so a blind gauge fails here
    // with 0 instead of 1.
    EXPECT_EQ(MeasureLeak(key)[Resource::kKernelHandles], 1);
    EXPECT_EQ(MeasureLeak([] { return UniqueBrush(CreateSolidBrush(0)); })[Resource::kGdiObjects], 1);
    EXPECT_EQ(MeasureLeak(CreateMemoryDC)[Resource::kGdiObjects], 1);
    EXPECT_EQ(MeasureLeak(window)[Resource::kUserObjects], 1);
    EXPECT_EQ(MeasureLeak(hook)[Resource::kUserObjects], 1);
    EXPECT_EQ(MeasureLeak([] { return UniqueModule(LoadLibraryW(L"cards.dll")); })[Resource::kMappedFiles], 1);
    EXPECT_EQ(MeasureLeak(dataFile)[Resource::kMappedFiles], 1);
    // How many blocks stand behind one printer handle is up to the system, so only some growth is
    // asked for.
    EXPECT_GT(MeasureLeak([&] { return OpenPrinterNamed(printer.GetName()); })[Resource::kSystemBlocks], 0);
}

TEST_F(Gauges, SeeATlsSlotAndAnAtom) {
    DWORD slot = 0;
    ATOM atom = 0;
    const auto leak = [&] {
        slot = TlsAlloc();
        // A name takes a new atom only if it is not in the table yet; otherwise just its reference
        // count rises. Hence the deletion below, before anything else uses "Leaked".
        atom = GlobalAddAtomW(L"Leaked");
    };
    Growth growth = MeasureGrowth(
        library.GetModule(), [] {}, leak);
    TlsFree(slot);
    GlobalDeleteAtom(atom);
    EXPECT_EQ(growth[Resource::kTlsSlots], 1);
    EXPECT_EQ(growth[Resource::kAtoms], 1);
}

TEST_F(Gauges, SeeNamedThingsThatTheWarmUpLeft) {
    const WNDCLASSW windowClass{
        .lpfnWndProc = DefWindowProcW, .hInstance = library.GetModule(), .lpszClassName = L"Leaked"};
    OString file;
    const auto leak = [&] {
        RegisterClassW(&windowClass);
        RegisterWindow("Leaked", GetDesktopWindow());
        file = OFile::MakeTempFileName("tst");
    };
    // The leak happens in the warm-up and the work is empty, so only gauges that compare with the
    // start can see it. The others take their base after the warm-up and must stay out of the
    // result, even if the class name has used up an atom.
    const Growth growth = MeasureGrowth(library.GetModule(), leak, [] {});
    UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
    UnregisterWindow("Leaked");
    OFile::Delete(file);
    EXPECT_EQ(
        growth,
        (Growth{{Resource::kWindowClasses, 1}, {Resource::kDesktopProperties, 1}, {Resource::kTemporaryFiles, 1}}));
}

TEST_F(Gauges, SeeTheLibrarysOwnMemoryToTheByte) {
    const TestPrinter printer(OptionsFor(kDesktopModel));
    const auto open = [&] { return library.Call<DAL_HANDLE>("DAL_Printer_Open", printer.GetHandle()); };
    DAL_HANDLE leaked = nullptr;
    // The warm-up closes what it opens; the work leaves one handle open, so the growth is what a
    // single open printer costs.
    Growth growth = MeasureGrowth(
        library.GetModule(), [&] { library.Call("DAL_Printer_Close", open()); }, [&] { leaked = open(); });
    library.Call("DAL_Printer_Close", leaked);
    EXPECT_GT(growth[Resource::kRuntimeBlocks], 0);
    EXPECT_GT(growth[Resource::kRuntimeBytes], 1500) << "A Driver holds a DEVMODE";

    // One char is one block of one byte. Comparing the whole map also shows that the measuring
    // itself leaves nothing behind in any gauge.
    EXPECT_EQ(MeasureLeak([] { return std::make_unique<char>(); }),
              (Growth{{Resource::kRuntimeBlocks, 1}, {Resource::kRuntimeBytes, 1}}));
}

}  // namespace
