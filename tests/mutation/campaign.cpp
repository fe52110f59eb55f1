/*
 * Feeds numbered inputs to a trial until one fails or the count is reached. Run takes seed, first
 * number and count from the environment, and sets up a RegistryWatch over the areas gathered so
 * far, so these must be complete before it starts. Beside it a Witness holds the present number,
 * which a signal handler, an exception handler and a watchdog thread can print with the command
 * for a replay.
 */
#include "mutation/campaign.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

constexpr u32 kDefaultSeed = 1;
constexpr u32 kDefaultCount = 150;
// Only a hang takes so long, even on a busy machine under emulation.
constexpr DWORD kHangMilliseconds = 120'000;
// Among fewer inputs it may be chance that none is accepted.
constexpr u32 kTellingCount = 15;

// Text that is no number gives 0, not the fallback, which serves only for a variable that is not
// set.
u32 ReadVariable(const char* name, u32 fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Names the present input when the program crashes, aborts or hangs.
class Witness : NonCopyable {
public:
    Witness(const char* formatName, u32 runSeed) : format(formatName), seed(runSeed) {
        // The handlers get no context argument and reach the object through this static, so only
        // one Witness may live at a time.
        current = this;
        std::signal(SIGABRT, [](int) { current->Tell("Aborted"); });
    }
    ~Witness() {
        // The event ends the watchdog's wait at once; without it, join would not return.
        SetEvent(ended.Get());
        watchdog.join();
        std::signal(SIGABRT, SIG_DFL);
        RemoveVectoredExceptionHandler(handler);
    }

    void SetInput(u32 number) { input = number; }

    void Tell(const char* event) const {
        std::printf("%s: %s, seed %u, input %u. To replay it:\n", event, format, seed, input.load());
        std::printf("  TW_MUTATION_SEED=%u TW_MUTATION_FIRST=%u TW_MUTATION_COUNT=1 scripts/test %s mutation '*/%s'\n",
                    seed, input.load(), sizeof(void*) == 4 ? "x86" : "x64", format);
        std::fflush(stdout);
    }

private:
    // Also inside a system library, which is where a copy runs into the unreadable page.
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
        const DWORD code = exception->ExceptionRecord->ExceptionCode;
        if ((code & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR) current->Tell("The test program crashed");
        return EXCEPTION_CONTINUE_SEARCH;
    }

    void WatchForHang() const {
        // A hang is the same number at two timeouts in a row. An input that starts at 10 s is
        // noted at 120 s and reported at 240 s, so the report comes after 120 to 240 s of one
        // input.
        for (std::optional<u32> seen; WaitForSingleObject(ended.Get(), kHangMilliseconds) == WAIT_TIMEOUT;) {
            if (std::exchange(seen, input.load()) != input.load()) continue;
            Tell("Hung");
            TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
        }
    }

    static inline const Witness* current = nullptr;
    const char* format;
    u32 seed;
    std::atomic<u32> input = 0;
    void* handler = AddVectoredExceptionHandler(TRUE, OnException);
    UniqueHandle ended{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Declared last, because the thread starts at once and uses the event and the input number,
    // which must exist by then.
    std::thread watchdog{[this] { WatchForHang(); }};
};

}  // namespace

void Campaign::AllowWrites(const PrinterSettingsKey& store, std::initializer_list<const char*> nodes) {
    for (const char* node : nodes) areas.push_back(RegistryWatch::MakeArea(store, node, true));
}

void Campaign::ForbidWrites(const PrinterSettingsKey& store, std::initializer_list<const char*> nodes) {
    for (const char* node : nodes) areas.push_back(RegistryWatch::MakeArea(store, node, false));
}

void Campaign::Run(const Trial& trial) const {
    const u32 seed = ReadVariable("TW_MUTATION_SEED", kDefaultSeed);
    const u32 first = ReadVariable("TW_MUTATION_FIRST", 0);
    // At least one input runs whatever the cost: a replay with a count of 1 at kWindows gives 1 /
    // 100 = 0, raised to 1.
    const u32 count = std::max(ReadVariable("TW_MUTATION_COUNT", kDefaultCount) / static_cast<u32>(cost), 1u);

    const RegistryWatch watch(areas);
    Witness witness(format, seed);
    u32 accepted = 0;
    DWORD total = 0;
    std::pair<DWORD, u32> slowest;  // Its time and its number.
    for (u32 number = first; number < first + count; ++number) {
        witness.SetInput(number);
        Mutator mutator(seed, number);
        const DWORD start = GetTickCount();
        accepted += trial(mutator);
        const DWORD duration = GetTickCount() - start;
        total += duration;
        // Pairs compare by time first, so among equally slow inputs the one with the highest
        // number stays.
        slowest = std::max(slowest, {duration, number});
        if (testing::Test::HasFailure()) return witness.Tell("Failed");
    }
    std::printf("%-20s %7u inputs, %3.0f%% accepted, %7.1f s, slowest is input %u with %lu ms\n", format, count,
                100.0 * accepted / count, total / 1000.0, slowest.second, slowest.first);
    std::fflush(stdout);
    EXPECT_TRUE(accepted > 0 || count < kTellingCount) << "No input gets past the first check.";
}
