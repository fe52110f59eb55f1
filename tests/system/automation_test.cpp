#include "host/stand_ins/stand_ins.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"
#include "system/automation_host.h"

namespace {

constexpr wchar_t* kNoText = nullptr;
constexpr DalStockInfo* kNoRecord = nullptr;

constexpr i32 kTestPage = 1;
constexpr i32 kFormFeed = 4;
constexpr i32 kResetPrinter = 7;
constexpr i32 kMemoryConfiguration = 11;
constexpr i32 kRfidOptions = 13;

class Automation : public testing::Test {
protected:
    DriverDirectory library;
    RenderingStandIn rendering{library.GetModule()};
    TestPrinter printer{OptionsFor(kDesktopModel)};
};

// The kind of answer depends on the function: enumerating, updating and the action flag give -2,
// the others with a result give false, and those without one just have to return.
TEST_F(Automation, WithoutAHandleEveryCallFails) {
    const DAL_HANDLE none = library.Call<DAL_HANDLE>("DAL_Printer_Open", HANDLE{});
    ASSERT_FALSE(none);
    EXPECT_FALSE(library.Call<DAL_HANDLE>("DAL_Printer_Open", INVALID_HANDLE_VALUE));
    DalStockInfo stock{.name = L"USER"};
    EXPECT_EQ(library.Call<i32>("DAL_Stock_Enumerate", none, 0, &stock, 156u), -2);
    EXPECT_EQ(library.Call<i32>("DAL_Stock_EnumerateName", none, L"USER", &stock, 156u), -2);
    EXPECT_EQ(library.Call<i32>("DAL_Stock_EnumerateUpdate", none, &stock, 156u), -2);
    EXPECT_EQ(library.Call<i32>("DAL_Printer_ActionFlag", none, kTestPage), -2);
    EXPECT_FALSE(library.Call<BOOL>("DAL_Stock_Add", none, L"Box"));
    EXPECT_FALSE(library.Call<BOOLEAN>("DAL_Stock_Remove", none, 0));
    EXPECT_FALSE(library.Call<BOOLEAN>("DAL_Stock_RemoveName", none, L"USER"));
    EXPECT_FALSE(library.Call<BOOLEAN>("DAL_Printer_Action", none, kTestPage));
    EXPECT_FALSE(library.Call<BOOLEAN>("DAL_Printer_ActionUI", none, HWND{}, kTestPage));
    for (const char* name : {"DAL_Settings_Load", "DAL_Settings_Save", "DAL_Printer_Close"}) library.Call(name, none);
    for (const char* name : {"DAL_Settings_Export", "DAL_Settings_Import"}) library.Call(name, none, L"x", 1u);
    library.Call("DAL_Settings_Reset", none, 1u);
    library.Call("DAL_Printer_SendFile", none, L"x");
}

TEST_F(Automation, StocksAreStoredAtOnceAndKeepThePaperIdsThatWindowsSees) {
    const AutomationHost host(library, printer);
    const auto expectStocks = [&](const char* expected) {
        EXPECT_EQ(host.DescribeStocks(), expected);
        // The second handle is opened while the first is still open. If it sees the same list, the
        // change was stored without a close or a save.
        EXPECT_EQ(AutomationHost(library, printer).DescribeStocks(), expected);
    };
    // Box comes twice: the second call succeeds as well but adds no entry. The list is in order of
    // name behind USER, whatever the order of the calls.
    for (const wchar_t* name : {L"Tag", L"Box", L"Pallet", L"Crate", L"Box"}) {
        EXPECT_TRUE(host.Call<BOOL>("DAL_Stock_Add", name));
    }
    expectStocks("USER=256, Box=257, Crate=258, Pallet=259, Tag=260");

    DalStockInfo box;
    ASSERT_EQ(host.Call<i32>("DAL_Stock_EnumerateName", L"Box", &box, 156u), 156);
    EXPECT_EQ(std::tuple(box.width, box.length, box.leftMargin, box.rightMargin),
              std::tuple(104'140, 152'400, 1270, 1270));
    box = {.paperId = 9, .name = L"Box", .width = 900'000, .length = 2, .leftMargin = 3, .rightMargin = 4};
    EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateUpdate", &box, 156u), 1);
    // The paper id 9 that was handed in is not taken over. Box gets 0 and uses up no number, so
    // Crate moves from 258 to 257 and the stocks behind it follow.
    expectStocks("USER=256, Box=0, Crate=257, Pallet=258, Tag=259");
    box.paperId = 0;  // Too wide for the printer.
    EXPECT_EQ(ToText(AsBytes(AutomationHost(library, printer).GetStocks().at(1))), ToText(AsBytes(box)));
    // The same record once more changes nothing, and the answer is 0 instead of 1. While Box has
    // the paper id 0, removing it by name fails too, but removing it by its index, 1, works.
    EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateUpdate", &box, 156u), 0);
    EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Stock_RemoveName", L"Box"));

    EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Stock_Remove", 1));
    EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Stock_RemoveName", L"Crate"));
    expectStocks("USER=256, Pallet=257, Tag=258");
}

TEST_F(Automation, StockCallsStayWithinTheHostsRecord) {
    const AutomationHost host(library, printer);
    const std::wstring longName(70, L'n');
    host.Call<BOOL>("DAL_Stock_Add", longName.c_str());
    // 63 characters are kept, so the last 7 of the 70 are lost.
    EXPECT_EQ(host.GetStocks().at(1).name, longName.substr(0, 63));

    // With size 0 and no record the call only asks for the size of a record. It is answered even
    // though the index 9 and the missing name stand for no stock.
    EXPECT_EQ(host.Call<i32>("DAL_Stock_Enumerate", 9, kNoRecord, 0u), 156);
    EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateName", kNoText, kNoRecord, 0u), 156);
    const std::string filled(155, 'x');
    const GuardedBuffer small(ToBytes(filled));
    // One byte too few, and the right size without a record.
    for (const auto& [record, size] : {std::pair(small.data(), 155u), {nullptr, 156u}}) {
        EXPECT_EQ(host.Call<i32>("DAL_Stock_Enumerate", 0, record, size), -1);
        EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateName", L"USER", record, size), -1);
        EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateUpdate", record, size), -1);
    }
    EXPECT_EQ(ToText(small), filled);

    // Misaligned, and with no terminator anywhere.
    const GuardedBuffer large(ToBytes(filled + "xx"));
    EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateUpdate", large.data(), 0u), 0);
    // The list holds USER and the long name, so 2 is the first index past its end.
    for (const i32 index : {-1, 2}) {
        EXPECT_EQ(host.Call<i32>("DAL_Stock_Enumerate", index, large.data(), 157u), -1);
        EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Stock_Remove", index));
    }
    EXPECT_EQ(host.Call<i32>("DAL_Stock_EnumerateName", kNoText, large.data(), 157u), -1);
    EXPECT_EQ(host.Call<i32>("DAL_Stock_Enumerate", 0, large.data(), 157u), 156);
    // This byte held an "x". The record takes 156 of the 157 bytes, and the one left over is
    // cleared.
    EXPECT_EQ(large.data()[156], 0);

    EXPECT_FALSE(host.Call<BOOL>("DAL_Stock_Add", kNoText));
    EXPECT_FALSE(host.Call<BOOL>("DAL_Stock_Add", L""));
    EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Stock_RemoveName", kNoText));
}

TEST_F(Automation, RunsTheActionsBelow1000ThatTheModelOffers) {
    UiDriver ui;
    const AutomationHost host(library, printer);
    // An action with the flag 0 cannot be run either. The memory configuration, which opens a
    // dialog below, has 3 where the plain actions have 1.
    const std::pair<i32, i32> flags[] = {
        {kTestPage, 1}, {kResetPrinter, 1}, {kMemoryConfiguration, 3}, {kRfidOptions, 0}, {0, 0}, {-1, 0},
        {1001, 0},      {1024, 0}};
    for (const auto& [id, expected] : flags) {
        EXPECT_EQ(host.Call<i32>("DAL_Printer_ActionFlag", id), expected) << id;
        if (!expected) {
            EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Printer_Action", id)) << id;
        }
    }
    EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Printer_Action", kFormFeed));
    ASSERT_EQ(rendering.jobs.size(), 1);
    // An octal escape ends before the first character that is no octal digit, so this is the byte
    // 2 and then the letter F.
    EXPECT_TRUE(rendering.jobs[0].data.starts_with("\2F")) << rendering.jobs[0].data;

    const HWND owner = CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The script does not close the dialog, so the driver cancels it, and the call still answers
    // TRUE.
    ui.ExpectDialog([&](Dialog& dialog) { EXPECT_EQ(GetParent(dialog.GetWindow()), owner); });
    EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Printer_ActionUI", owner, kMemoryConfiguration));
    DestroyWindow(owner);
}

TEST_F(Automation, ARestrictedUserGetsNoReservedAction) {
    // With this level the flags 1 and 3 of the test above both become 0, while the form feed,
    // which is not reserved, still runs.
    printer.GetKey().SetDword("Settings:Local Access Level", 4);
    const AutomationHost host(library, printer);
    for (const i32 id : {kResetPrinter, kMemoryConfiguration}) {
        ASSERT_EQ(host.Call<i32>("DAL_Printer_ActionFlag", id), 0) << id;
        EXPECT_FALSE(host.Call<BOOLEAN>("DAL_Printer_Action", id)) << id;
    }
    // Has to come before the form feed, which adds a job.
    EXPECT_TRUE(rendering.jobs.empty());
    EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Printer_Action", kFormFeed));
}

TEST_F(Automation, SendsAFileAsOneJobUnlessThereIsNothingToSend) {
    const AutomationHost host(library, printer);
    const TempDirectory files;
    // The literal is split because the E would otherwise be read as a third digit of the hex
    // escape. The length is given because the text has a zero byte in it: 2, L, 0, FF, E and the
    // carriage return make 6.
    const std::string label(
        "\2L\0\xFF"
        "E\r",
        6);
    host.Call("DAL_Printer_SendFile", kNoText);
    for (const OString& path : {files.PathOf("missing"), files.Write("empty", ""), files.Write("label.prn", label)}) {
        host.Call("DAL_Printer_SendFile", path.GetWide());
    }
    // The missing name, the missing file and the empty file give no job. The one job is named
    // after the file, without its directory.
    ASSERT_EQ(rendering.jobs.size(), 1);
    EXPECT_EQ(rendering.jobs[0].name, "label.prn");
    EXPECT_EQ(rendering.jobs[0].data, label);
    EXPECT_TRUE(rendering.jobs[0].ended);
}

TEST_F(Automation, AClientPushesAtCloseAndPullsAtLoad) {
    MonitorStandIn monitor;
    ASSERT_TRUE(monitor.InstallIn(library.GetPath()));
    const TestPrinter first(RemoteOptionsFor("one")), second(RemoteOptionsFor("two"));
    const AutomationHost other(library, second);
    EXPECT_EQ(other.DescribeStocks(), "USER=256");

    // The temporary host closes its handle at the end of this statement, and that close is what
    // pushes Box. The other client has been open all the time and gets it with the load.
    AutomationHost(library, first).Call<BOOL>("DAL_Stock_Add", L"Box");
    other.Call("DAL_Settings_Load");
    EXPECT_EQ(other.DescribeStocks(), "USER=256, Box=257");
}

// Starts a hidden program, waits for its end, and gives its exit code.
std::optional<DWORD> RunToEnd(const OString& path, const OString& arguments) {
    const std::optional<UniqueHandle> process = StartProcess(path, arguments, {.show = SW_HIDE});
    // An empty result equals no exit code, so a program that did not start fails the comparison
    // with 0.
    if (!process) return std::nullopt;
    DWORD exitCode = 0;
    if (WaitForSingleObject(process->Get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process->Get(), &exitCode)) {
        return std::nullopt;
    }
    return exitCode;
}

TEST(AutomationExample, AppliesASettingsFile) {
    const TestPrinter printer(Staged(OptionsFor(kDesktopModel)));
    const OString arguments =
        QuoteArgument(printer.GetName()) + ' ' + QuoteArgument(GetStageDirectory() + "\\Defaults.tds");
    EXPECT_EQ(RunToEnd(GetModuleDirectory() + "\\apply_settings.exe", arguments), 0u);
    EXPECT_EQ(printer.GetKey().GetDword("Stock:Total"), 9u);
}

}  // namespace
