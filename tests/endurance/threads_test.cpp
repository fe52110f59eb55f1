// The spooler and applications call the library from many threads at once.
#include <atomic>
#include <deque>
#include <thread>

#include "endurance/cycles.h"
#include "endurance/library_client.h"
#include "support/sample_settings.h"
#include "support/test_models.h"
#include "system/automation_host.h"

namespace {

constexpr int kThreads = 8;
constexpr int kPaperNameLength = 64;
constexpr size_t kMostPapers = 64;

// Starts all threads at the same moment. Not with std::latch, whose waiting in this C++ library can miss its wake-up
// where the system has no futex, and so hang the test.
void RunOnAllThreads(const std::function<void(int thread)>& run) {
    const UniqueHandle start(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(start);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            WaitForSingleObject(start.Get(), INFINITE);
            run(thread);
        });
    }
    SetEvent(start.Get());
}

// All that the three groups of exports say. The copies tell one caller's answers from another's.
std::vector<std::string> CollectAnswers(const DriverDirectory& library, const TestPrinter& printer, short copies) {
    std::vector<std::string> answers;
    LibraryClient client(library.GetModule(), printer);
    for (const WORD capability : {DC_PAPERS, DC_PAPERNAMES, DC_PAPERSIZE, DC_ENUMRESOLUTIONS, DC_MAXEXTENT, DC_EXTRA}) {
        std::string output(kMostPapers * kPaperNameLength * sizeof(wchar_t), '\0');
        const i32 result = client.GetCapability(capability, output.data());
        EXPECT_GT(result, 0) << capability;
        answers.push_back(std::to_string(result) + ':' + output.substr(0, output.find_last_not_of('\0') + 1));
    }

    DEVMODEW changes{.dmFields = DM_COPIES};
    changes.dmCopies = copies;
    const ByteBuffer merged = client.Merge(changes);
    EXPECT_TRUE(!merged.empty() && reinterpret_cast<const DEVMODEW*>(merged.data())->dmCopies == copies);
    answers.push_back(ToText(merged));
    answers.push_back(ToText(client.GetDriverDefault()));

    const AutomationHost host(library, printer);
    answers.push_back(host.DescribeStocks().GetNarrow());
    answers.push_back(host.Export());
    return answers;
}

class Threads : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_THREADS(); }

    const TestPrinter& AddPrinter(const ModelProfile& model) {
        const TestPrinter& printer = printers.emplace_back(OptionsFor(model));
        const AutomationHost host(library, printer);
        host.Import(MakeSampleSettingsFile());
        host.Call("DAL_Settings_Save");
        return printer;
    }

    // The threads take the printers in turn, and must be told what one thread alone is told.
    void ExpectAnswersOfOneThread() {
        const auto ask = [&](const DriverDirectory& asked, int thread) {
            return CollectAnswers(asked, printers[thread % printers.size()], static_cast<short>(thread + 2));
        };
        std::vector<std::vector<std::string>> expected;
        for (int thread = 0; thread < kThreads; ++thread) expected.push_back(ask(library, thread));

        for (int round = 0; round < ChooseCycles(10, 2) && !HasFailure(); ++round) {
            const DriverDirectory fresh;  // The threads race to fill its caches.
            RunOnAllThreads([&](int thread) {
                EXPECT_EQ(ask(fresh, thread), expected[thread]) << "thread " << thread;
                EXPECT_EQ(ask(fresh, thread), expected[thread]) << "thread " << thread << ", again";
            });
        }
    }

    DriverDirectory library;
    std::deque<TestPrinter> printers;
};

TEST_F(Threads, ShareOnePrinter) {
    AddPrinter(kRfidModel);
    ExpectAnswersOfOneThread();
}

TEST_F(Threads, KeepPrintersOfDifferentModelsApart) {
    for (int i = 0; i < kThreads; ++i) AddPrinter(kShippedModels[i % std::size(kShippedModels)]);
    ExpectAnswersOfOneThread();
}

TEST_F(Threads, LoseNothingWhenAllSaveWhatTheyLoaded) {
    const TestPrinter& printer = AddPrinter(kRfidModel);
    const std::string expected = AutomationHost(library, printer).Export();
    RunOnAllThreads([&](int) {
        for (int round = 0; round < ChooseCycles(50, 5) && !HasFailure(); ++round) {
            const AutomationHost host(library, printer);
            EXPECT_EQ(host.Export(), expected);
            host.Call("DAL_Settings_Save");
        }
    });
}

// Stocks are stored in the order of their names, so one that sorts first moves all the others.
TEST_F(Threads, SeeWholeStockListsWhileOneOfThemEdits) {
    const TestPrinter& printer = AddPrinter(kRfidModel);
    const AutomationHost editor(library, printer);
    for (const wchar_t* name : {L"Box", L"Crate", L"Pallet", L"Tag"}) editor.Call<BOOL>("DAL_Stock_Add", name);
    const OString without = editor.DescribeStocks();
    editor.Call<BOOL>("DAL_Stock_Add", L"Address");
    const OString with = editor.DescribeStocks();

    std::atomic<int> readers = kThreads - 1;
    RunOnAllThreads([&](int thread) {
        if (thread == 0) {
            while (readers > 0) {
                EXPECT_TRUE(editor.Call<BOOLEAN>("DAL_Stock_RemoveName", L"Address"));
                EXPECT_TRUE(editor.Call<BOOL>("DAL_Stock_Add", L"Address"));
            }
            return;
        }
        for (int round = 0; round < ChooseCycles(50, 5) && !HasFailure(); ++round) {
            const OString seen = AutomationHost(library, printer).DescribeStocks();
            EXPECT_TRUE(seen == with || seen == without) << seen;
        }
        --readers;
    });
}

}  // namespace
