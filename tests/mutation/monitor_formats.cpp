// What the monitor answers, which may come from another computer or from the printer.
#include "core/library/compression.h"
#include "core/printer/printer_channel.h"
#include "core/ui/pages/response_text.h"
#include "dpl/dpl_memory.h"
#include "mutation/formats.h"
#include "mutation/page_tour.h"
#include "support/test_driver.h"

void MutateMonitorState(Campaign& campaign) {
    MonitorStandIn monitor;
    const TestPrinter printer(MonitoredOptionsFor());
    campaign.Run([&](Mutator& mutator) {
        monitor.requests.clear();
        monitor.ClearScripts();
        monitor.Script("", {.answer = mutator.DamageText("7.1.0;1;1;TCP/IP;1;0")});
        return MonitorClient(printer.GetName()).QueryState();
    });
}

// Accepted when the answer has stored something.
void MutateMonitorSettings(Campaign& campaign) {
    MonitorStandIn monitor;
    const TestPrinter printer(RemoteOptionsFor("server"));
    const PrinterSettingsKey key = printer.GetKey();
    campaign.AllowWrites(key, {"DATA:", "LOCAL:"});
    campaign.ForbidWrites(key, {"LOCAL:X16", "LOCAL:XPML", "LOCAL:Network"});

    OString text =
        "[-DATA:\\Presets]\r\n\r\n"
        "[DATA:\\Settings]\r\n\"Text\"=\"a\\\\b\"\r\n\"Number\"=dword:00000001\r\n\r\n"
        "[DATA:\\Settings\\Below]\r\n\"List\"=hex(7):41,00,00,00,\\\r\n  00,00\r\n\r\n"
        "[LOCAL:\\Paper Sizes]\r\n\"Bytes\"=hex:01,02\r\n\r\n"
        // The rest must be refused.
        "[LOCAL:\\X16]\r\n\"Refused\"=\"1\"\r\n\r\n"
        "[-LOCAL:\\XPML]\r\n\r\n"
        "[-LOCAL:]\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Stray]\r\n\"Refused\"=\"1\"\r\n\r\n";
    text.Replace("LOCAL:", key.GetRegistryPath("LOCAL:").TrimRight("\\"));
    const std::string sample = text.GetNarrow();
    campaign.Run([&](Mutator& mutator) {
        ByteBuffer answer = ToBytes(mutator.DamageText(sample, kRegistryTextWords));
        EXPECT_TRUE(CompressBuffer(answer));
        monitor.requests.clear();
        monitor.ClearScripts();
        monitor.Script("action='request'",
                       {.answer = mutator.OneIn(10) ? mutator.DamageBytes(ToText(answer)) : ToText(answer)});
        EXPECT_TRUE(MonitorClient(printer.GetName()).PullSettings());

        StringArray areas;
        key.ListConfigurationAreas(areas);
        for (const OString& area : areas) key.Delete(area, true);
        return !areas.IsEmpty();
    });
}

// Accepted when the dialog finds every request done.
void MutateMonitorQuery(Campaign& campaign) {
    MonitorStandIn monitor;
    const CancelledMessages messages;
    const TestDriver driver(MonitoredOptionsFor());
    const HurriedDialogs dialogs;

    static constexpr std::string_view kWords[] = {"\r\n", "More\r\n", ";0", ";2", ";4"};
    const std::pair<const char*, std::string> answers[] = {
        {"get='requests'", "First\r\nSecond\r\n"}, {"get='name'", "First name;Second name"}, {"get='status'", "2;2"}};
    campaign.Run([&](Mutator& mutator) {
        monitor.requests.clear();
        monitor.ClearScripts();
        for (const auto& [question, answer] : answers) monitor.Script(question, {.answer = answer});
        do {
            const auto& [question, answer] = mutator.Pick(answers);
            monitor.Script(question, {.answer = mutator.DamageText(answer, kWords)});
        } while (mutator.OneIn(2));
        return RunQueryProgress(*driver, nullptr, "Query");
    });
}

// What the Send Command dialog shows. Any bytes are a response.
void MutatePrinterResponse(Campaign& campaign) {
    static constexpr ResponseView kViews[] = {ResponseView::kPlainText, ResponseView::kUtf8, ResponseView::kHexDump};
    campaign.Run([](Mutator& mutator) {
        const std::string response = mutator.DamageBytes("VER: 2.04\r\n\t\xC3\xA4\xE4\xB8\xAD\r\xF0\x9F\x8F\xB7");
        return !FormatResponse(Guard(response), mutator.Pick(kViews)).IsEmpty();
    });
}

void MutateMemoryAnswer(Campaign& campaign) {
    StandIns standIns;
    UseDemoPrinter(standIns);
    const std::string sample = standIns.monitor.printer("\x02KQ");
    static constexpr std::string_view kWords[] = {"MODULE", "SCALABLE:", "LABEL SIZE:", "-"};
    const PrinterSettingsKey noStore;
    campaign.Run([&](Mutator& mutator) {
        const auto sizes = ParseMemoryAnswer(OString::FromBytes(Guard(mutator.DamageText(sample, kWords))), noStore);
        EXPECT_TRUE(!sizes || (sizes->memoryAllocation >= 0 && sizes->scalingBuffer >= 0));
        return sizes.has_value();
    });
}
