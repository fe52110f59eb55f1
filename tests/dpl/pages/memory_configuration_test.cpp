#include "dpl/dpl_memory.h"
#include "dpl/pages/dpl_dialog_fixture.h"
#include "host/stand_ins/demo.h"
#include "resources/dpl/memory_configuration_ids.h"
#include "support/test_driver.h"

namespace {

constexpr char kAllocationKey[] = "Settings:RAM Allocation";
constexpr char kScalingKey[] = "Settings:Scaling Buffer";
constexpr char kLengthKey[] = "Settings:Label Length";

class MemoryConfiguration : public DplDialogTest {
protected:
    void SetUp() override { UsePrinter(kIndustrialModel); }
    void TearDown() override { CloseDriver(); }

    // An old monitor shows the progress itself, which spares the test the wait.
    void UseAnsweringPrinter(const std::string& answer) {
        UsePrinter(MonitoredOptionsFor(kIndustrialModel));
        standIns.monitor.version = "6.5";
        standIns.monitor.printer = [answer](const std::string&) { return answer; };
    }
    void StoreSizes(u32 allocation, u32 scaling) {
        GetSettings().SetDword(kAllocationKey, allocation);
        GetSettings().SetDword(kScalingKey, scaling);
    }
    void Run(Script script) { RunAction(Action::kMemoryConfiguration, std::move(script)); }

    std::string GetSentCommands() const {
        std::string commands;
        for (const RecordedJob& job : standIns.rendering.jobs)
            commands += job.name == "Memory Settings" ? job.data : "";
        return commands;
    }
    std::string GetClearedModules() const {
        std::string letters;
        for (const RecordedEscape& escape : standIns.rendering.GetEscapes(EscapeCode::kCacheCommand)) {
            EXPECT_EQ(escape.As<CacheCommand>().command, 4);
            letters += static_cast<char>(escape.As<CacheCommand>().argument);
        }
        return letters;
    }

    StandIns standIns;
};

TEST_F(MemoryConfiguration, ReadsThePrinterSendsAChangeAndReadsAgain) {
    UsePrinter(MonitoredOptionsFor(kIndustrialModel));
    UseDemoPrinter(standIns);
    GetSettings().SetWord("Settings:Control Codes", 3);
    const auto waitForQuery = [](Dialog& progress) { progress.WaitUntilClosed(); };

    ui.ExpectDialog(waitForQuery);
    Run([&](Dialog& dialog) {
        EXPECT_EQ(standIns.monitor.commands.at(0).data, "#KQ");
        EXPECT_EQ(dialog.GetText(IDC_MEMORY_ALLOCATION), "512");
        EXPECT_EQ(dialog.GetText(IDC_SCALING_BUFFER), "100");
        EXPECT_EQ(dialog.GetText(IDC_LONGEST_LABEL), "24.00 in");
        EXPECT_FALSE(dialog.IsEnabled(IDC_MEMORY_SEND));
        dialog.Screenshot("Memory Configuration, read");

        dialog.Fill(IDC_MEMORY_ALLOCATION, "81");
        EXPECT_EQ(dialog.GetText(IDC_LONGEST_LABEL), "Unknown");
        ExpectMessage(IDS_CONFIRM_MEMORY_ALLOCATION, IDYES);
        ui.ExpectDialog(waitForQuery);
        dialog.Click(IDC_MEMORY_SEND);
        EXPECT_EQ(dialog.GetText(IDC_MEMORY_ALLOCATION), "84");
        dialog.Ok();
    });
    EXPECT_EQ(GetSentCommands(), "#KM21\r\n");
    EXPECT_EQ(GetClearedModules(), "CABDEFG");
    EXPECT_EQ(GetSettings().GetDword(kAllocationKey), 84);
    EXPECT_EQ(GetSettings().GetDword(kLengthKey), 2400);
}

TEST_F(MemoryConfiguration, UnknownSizesAreSentOnceEvenUnchanged) {
    Run([](Dialog& dialog) { EXPECT_FALSE(dialog.IsEnabled(IDC_MEMORY_QUERY)); });
    EXPECT_FALSE(IsStored(kAllocationKey));
    EXPECT_EQ(GetSentCommands(), "");

    Run([](Dialog& dialog) {
        dialog.Select(IDC_MODULE_D_KIND, "RAM");
        dialog.Click(IDC_MEMORY_SEND);
        dialog.Ok();
    });
    EXPECT_EQ(GetSentCommands(), "\x02KM20:S15\r\n");
    EXPECT_EQ(GetClearedModules(), "CABDEFG");
    EXPECT_FALSE(IsStored(kLengthKey));
}

TEST_F(MemoryConfiguration, ARefusedAllocationIsTakenBackAndASmallBufferIsNone) {
    StoreSizes(200, 120);
    GetSettings().SetDword(kLengthKey, 1000);
    Run([&](Dialog& dialog) {
        dialog.Fill(IDC_MEMORY_ALLOCATION, "400");
        ExpectMessage(IDS_CONFIRM_MEMORY_ALLOCATION, IDCANCEL);
        EXPECT_FALSE(dialog.TryOk());
        EXPECT_EQ(dialog.GetText(IDC_MEMORY_ALLOCATION), "400");
        ExpectMessage(IDS_CONFIRM_MEMORY_ALLOCATION, IDNO);
        EXPECT_FALSE(dialog.TryOk());
        EXPECT_EQ(dialog.GetText(IDC_MEMORY_ALLOCATION), "200");
        EXPECT_EQ(dialog.GetText(IDC_LONGEST_LABEL), "10.00 in");

        dialog.Fill(IDC_SCALING_BUFFER, "30");
        EXPECT_EQ(dialog.GetText(IDC_SCALING_BUFFER), "0");
        dialog.Ok();
    });
    EXPECT_EQ(GetSentCommands(), "\x02KS0\r\n");
    EXPECT_EQ(GetClearedModules(), "");
}

TEST_F(MemoryConfiguration, StoresTheModuleTable) {
    StoreSizes(80, 60);
    Run([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_MODULE_A_SIZE), "512 KB");
        EXPECT_EQ(dialog.GetItems(IDC_MODULE_E_KIND), (Texts{"Not installed", "RAM", "Font module"}));
        dialog.Select(IDC_MODULE_A_KIND, "Not installed");
        dialog.Select(IDC_MODULE_B_KIND, "Flash memory");
        dialog.SelectIndex(IDC_MODULE_B_SIZE, 7);
        dialog.Select(IDC_MODULE_D_KIND, "RAM");
        dialog.Select(IDC_MODULE_E_KIND, "Font module");
        EXPECT_FALSE(dialog.IsEnabled(IDC_MODULE_E_SIZE));
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetRecord<DplModuleTable>("Settings:Module Info"),
              (DplModuleTable{{{0, 0}, {2, 0x8000}, {1, 4}, {4, 0}, {0, 0}, {2, 0x10}}}));
    EXPECT_EQ(GetSentCommands(), "");
}

TEST_F(MemoryConfiguration, ASmallBufferThatThePrinterReportsIsKept) {
    UseAnsweringPrinter("SCALABLE:5\r");
    GetSettings().SetBool("Settings:Standard Control Codes", false);
    Run([](Dialog& dialog) { dialog.Ok(); });
    EXPECT_EQ(standIns.monitor.commands.at(0).data, "~KQ");
    EXPECT_EQ(GetSettings().GetDword(kScalingKey), 20);
    EXPECT_EQ(GetSentCommands(), "");
}

TEST_F(MemoryConfiguration, AGarbledAnswerLeavesTheStoredSizes) {
    UseAnsweringPrinter("ERROR: BUSY\r");
    StoreSizes(200, 120);
    ExpectMessage(IDS_MEMORY_QUERY_FAILED);
    Run([&](Dialog& dialog) {
        standIns.monitor.queryWindowResult = 0;
        ExpectMessage(IDS_MEMORY_QUERY_FAILED);
        dialog.Click(IDC_MEMORY_QUERY);
        EXPECT_EQ(dialog.GetText(IDC_MEMORY_ALLOCATION), "200");
        dialog.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword(kScalingKey), 120);
    EXPECT_EQ(GetSentCommands(), "");
}

TEST_F(MemoryConfiguration, ARestrictedUserStoresAndSendsNothing) {
    // A module without a size is given one, which would enable the send button.
    GetSettings().SetBinary("Settings:Module Info", AsBytes(DplModuleSetting{.kind = 1, .size = 0}));
    RestrictUser();
    Run(FindAllDisabledAndConfirm);
    EXPECT_FALSE(IsStored(kAllocationKey));
    EXPECT_TRUE(standIns.rendering.escapes.empty());
}

TEST_F(MemoryConfiguration, AModelWithoutTheCommandsIsNeitherAskedNorTold) {
    UsePrinter(MonitoredOptionsFor(kArgoxModel));
    Run(FindAllDisabledAndConfirm);
    EXPECT_EQ(GetSettings().GetDword(kAllocationKey), 80);
    EXPECT_TRUE(standIns.rendering.escapes.empty());
}

TEST_F(MemoryConfiguration, ParsesThePrintersAnswer) {
    GetSettings().SetDword(kScalingKey, 64);
    const std::pair<const char*, std::optional<DplMemorySizes>> cases[] = {
        {"MODULE:A:0020\rSCALABLE :0030\rLABEL SIZE:0410:1200:0203", DplMemorySizes{80, 120, 1200}},
        {"MODULE: 12\r", DplMemorySizes{8, 64, -1}},
        {"SCALABLE:12K\rMODULE:A:none\r", DplMemorySizes{80, 48, -1}},
        {"SCALABLE:99999999999999", DplMemorySizes{80, INT32_MAX, -1}},
        {"MODULE:\r12345", std::nullopt},
        {"SCALABLE:-5\rLABEL SIZE", std::nullopt},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(ParseMemoryAnswer(answer, GetSettings()), expected) << answer;
}

}  // namespace
