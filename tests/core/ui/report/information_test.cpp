#include "core/ui/report/information.h"

#include "core/library/file.h"
#include "core/ui/report/port_list.h"
#include "host/stand_ins/stand_ins.h"
#include "models/catalog.h"
#include "resources/information_ids.h"
#include "support/page_fixture.h"
#include "support/test_devmode.h"

// After the other Windows headers.
#include <richedit.h>

namespace {

// Texts in the computer's registry, for the length of a test. Each node is deleted whole.
class SeededRegistry : NonCopyable {
public:
    ~SeededRegistry() {
        for (const OString& key : seeded) store.Delete(key, true);
    }
    void SetInNewNode(const OString& node, const OString& name, const OString& text) {
        store.SetString(JoinKey(node, name), text);
        seeded.Add(node);
    }
    void AddPort(const OString& name) {
        const OString key = "2:Software/Microsoft/Windows NT/CurrentVersion/Ports/" + EscapeKeyName(name);
        if (store.GetValueSize(key) < 0) seeded.Add(key);
        store.SetString(key, "");
    }

    SettingsKey store;

private:
    StringArray seeded;
};

class Information : public PageTest {
protected:
    // Lines end in "|".
    static OString ReadTab(Dialog& dialog, const OString& title) {
        dialog.Select(IDC_REPORT_TABS, title);
        OString text = dialog.GetText(IDC_REPORT_VIEWER) + '|';
        text.Replace("\r\n", "|");
        return text;
    }

    OString ReadTab(const OString& title) {
        OString text;
        RunDialog(GetInformationDialog(), [&](Dialog& dialog) {
            text = ReadTab(dialog, title);
            dialog.Screenshot(title);
        });
        return text;
    }
};

#define EXPECT_HOLDS(text, part) EXPECT_GE((text).Find(part), 0) << (text)

class EveryModel : public Information, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutMonitor, EveryModel, testing::Bool());

TEST_P(EveryModel, FillsEveryTab) {
    const bool monitored = GetParam();
    std::optional<MonitorStandIn> monitor;
    if (monitored) monitor.emplace();
    for (const ModelProfile& model : kShippedModels) {
        UsePrinter(monitored ? MonitoredOptionsFor(model) : OptionsFor(model));
        RunDialog(GetInformationDialog(), [&](Dialog& dialog) {
            const Texts tabs = dialog.GetItems(IDC_REPORT_TABS);
            EXPECT_EQ(tabs.size(), 9u);
            for (const OString& tab : tabs) {
                const OString text = ReadTab(dialog, tab);
                EXPECT_HOLDS(text, ":\t") << model.name << ", " << tab;
                EXPECT_LT(text.Find("|:\t"), 0) << "a row without a label in " << text;
            }
            EXPECT_HOLDS(ReadTab(dialog, "Printers"), "Data file:\t" + OString(model.dataFile));
            EXPECT_EQ(ReadTab(dialog, "Network").Find("Monitor version:") >= 0, monitored) << model.name;
        });
    }
    CloseDriver();
}

TEST_F(Information, OnlyAPreReleaseNamesItsSources) {
    CustomModel model(kDesktopModel);
    const TestPrinterOptions options = model.Install();
    UsePrinter(options);
    const OString release = ReadTab("Driver");
    EXPECT_HOLDS(release, "||Platforms:\tWindows 2000, XP|Build date:\t");
    EXPECT_LT(release.Find("Release:"), 0);
    EXPECT_LT(release.Find("Source"), 0);

    const OString dataFile = GetModuleDirectory() + '\\' + options.dataFile;
    const ScopeExit remove([&] { OFile::Delete(dataFile); });
    ASSERT_TRUE(OFile::WriteAll(dataFile, ToBytes("[Version]\r\nRelease=0\r\n")));
    const OString text = ReadTab("Driver");
    EXPECT_TRUE(text.Matches("*|Release:\t*||Source branch:\t*|Source revision:\t*")) << text;
}

TEST_F(Information, ListsTheStocksThatThePrinterCanTake) {
    StockList& stocks = GetDriver().GetStockList();
    stocks.Append(MakeStock("Shelf", {.width = 50800, .length = 25400, .leftMargin = 2540, .rightMargin = 5080}));
    stocks.Append(MakeStock("Banner", {.width = 500000, .length = 25400}));
    stocks.Normalize();
    const OString text = ReadTab("Stocks");
    EXPECT_HOLDS(text, "Shelf||Width:\t2.00 in|Length:\t1.00 in|Left margin:\t0.10 in|Right margin:\t0.20 in|");
    EXPECT_LT(text.Find("Banner"), 0);
}

TEST_F(Information, TellsOfTheMonitorWhatItAnswers) {
    EXPECT_HOLDS(ReadTab("Network"), "Role:\tServer|Status:\tNot connected|Connection:\tNone||Current User|");

    MonitorStandIn monitor;
    UsePrinter(RemoteOptionsFor("office"));
    const OString connected = ReadTab("Network");
    EXPECT_HOLDS(connected, "Role:\tClient|Status:\tConnected|Connection:\tTCP/IP|TCP port:\t");
    EXPECT_HOLDS(connected, "Monitor version:\t7.1.0|");
    EXPECT_HOLDS(connected, "Server address:\t192.168.1.10|Server system:\tWindows XP||This Computer|");

    monitor.Script("<state action='get' name='Monitor Version'/>;<state action='get' name='OS'/>&#0;", {2, "garbled"});
    EXPECT_HOLDS(ReadTab("Network"), "Status:\tConnected|Connection:\tPrint spooler||Current User|");
    CloseDriver();
}

TEST_F(Information, DescribesTheModelAndItsBarCodes) {
    UsePrinter(kIndustrialModel);
    const OString model = ReadTab("Model");
    EXPECT_HOLDS(model, "Horizontal resolution:\t300 dpi|");
    EXPECT_HOLDS(model, "Manufacturer code:\ttw|Model code:\tind|");
    EXPECT_HOLDS(model,
                 "|Lines:\tBlack,White,Inverse|Thickest line:\t999 dots|Diagonal lines:\tBlack,White,Inverse|"
                 "Boxes:\tBlack,White,Inverse,Rounded|Thickest box outline:\t999 dots|Circles:\tSupported|");
    const OString barCodes = ReadTab("Bar Codes");
    EXPECT_HOLDS(barCodes, "|Not usable with:\tSerial numbers, Variable data, Template export|");
    EXPECT_HOLDS(barCodes, "|MaxiCode||Supported:\tYes|Modes:\t2, 3, 4, 5, 6|");
    EXPECT_HOLDS(barCodes, "|Code 128||Supported:\tYes|Encoding:\tManual, Automatic|");

    UsePrinter(kDesktopModel);
    const OString basicBarCodes = ReadTab("Bar Codes");
    EXPECT_HOLDS(basicBarCodes, "|Code 39||Supported:\tYes||Code 39 Full ASCII||Supported:\tNo|");
    EXPECT_HOLDS(basicBarCodes, "|Supported:\tOnly attached to another bar code|");
}

TEST_F(Information, ShowsOutsideNamesAsTheyAreAndRefreshes) {
    SeededRegistry registry;
    const OString name = L"[b]Labels [x64] \u0416";
    RunDialog(GetInformationDialog(), [&](Dialog& dialog) {
        EXPECT_LT(ReadTab(dialog, "Software").Find(name), 0);
        registry.SetInNewNode("2:Software/Microsoft/Windows/CurrentVersion/Uninstall/a%2Fb 100%25", "DisplayName",
                              name);
        dialog.Click(IDC_REPORT_REFRESH);
        EXPECT_HOLDS(dialog.GetText(IDC_REPORT_VIEWER), name);
    });
}

TEST_F(Information, KeepsEachTabsPlace) {
    RunDialog(GetInformationDialog(), [&](Dialog& dialog) {
        const HWND viewer = dialog.GetItem(IDC_REPORT_VIEWER);
        dialog.Select(IDC_REPORT_TABS, "Bar Codes");
        SendMessageW(viewer, EM_SETSEL, 3, 9);
        SendMessageW(viewer, WM_VSCROLL, SB_PAGEDOWN, 0);
        const int position = GetScrollPos(viewer, SB_VERT);
        EXPECT_GT(position, 0);

        dialog.Select(IDC_REPORT_TABS, "System");
        EXPECT_EQ(GetScrollPos(viewer, SB_VERT), 0);
        dialog.Select(IDC_REPORT_TABS, "Bar Codes");
        EXPECT_EQ(GetScrollPos(viewer, SB_VERT), position);
        EXPECT_EQ(SendMessageW(viewer, EM_GETSEL, 0, 0), MAKELONG(3, 9));
    });
}

TEST_F(Information, SavesByExtensionThenByFilterAndReportsFailure) {
    SKIP_WITHOUT_THREADS();
    const TempDirectory directory;
    RunDialog(GetInformationDialog(), [&](Dialog& dialog) {
        const auto save = [&](const OString& name, int filter) {
            ui.ExpectFileDialog(directory.PathOf(name),
                                [=](Dialog& files) { files.SelectIndex(Dialog::kFileTypesId, filter); });
        };
        save("a.HTM", 2);
        dialog.Click(IDC_REPORT_SAVE);
        save("b.report", 1);
        dialog.Click(IDC_REPORT_SAVE);

        const OFile locked(directory.Write("c.txt", ""), OFile::kShareNone);
        save("c.txt", 2);
        ui.ExpectMessage("c.txt");
        dialog.Click(IDC_REPORT_SAVE);
    });
    EXPECT_TRUE(directory.Read("a.HTM").starts_with("<html>"));
    EXPECT_TRUE(directory.Read("b.report").starts_with("{\\rtf1\\ansi\\ansicpg1252"));
}

TEST_F(Information, ClassifiesSortsAndDescribesPorts) {
    SeededRegistry registry;
    for (const char* port : {"Dock/1 100%", "usb001", "LPT7:", "LPT70:", "LPT8:"}) registry.AddPort(port);
    const OString network = "PRINT:Monitors/Standard TCP%2FIP Port/Ports/Dock%2F1 100%25";
    registry.SetInNewNode(network, "IPAddress", "a-host-name-of-more-than-31-characters");
    registry.store.SetDword(network + "/PortNumber", 9100);
    const OString devices = "LOCAL_MACHINE:SYSTEM/CurrentControlSet/Enum/Root/PNP%2F0400";
    registry.SetInNewNode(devices, "0/Device Parameters/PortName", "LPT7");
    registry.SetInNewNode(devices, "0/DeviceDesc", "EPP Printer Port");
    registry.SetInNewNode(devices, "1/Device Parameters/PortName", "LPT70");

    const OString ports = ReadTab("Ports");
    EXPECT_HOLDS(ports,
                 "LPT70||Type:\tParallel|Monitor:\tLocal Monitor|Mode:\tSPP||"
                 "LPT7||Type:\tParallel|Monitor:\tLocal Monitor|Mode:\tEPP||"
                 "usb001||Type:\tUSB|Monitor:\tLocal Monitor||"
                 "Dock/1 100%||Type:\tTCP/IP|Monitor:\tStandard TCP/IP Port|"
                 "Address:\ta-host-name-of-more-than-31-cha|Port number:\t9100||"
                 "FILE||Type:\tLocal|");
    EXPECT_HOLDS(ports, "COM1||Type:\tSerial|Monitor:\tLocal Monitor|Bits per second:\t");
}

TEST(PortList, AMonitorsSettingsHoldOverTheName) {
    const std::pair<const char*, PortKind> monitors[] = {{"HP Standard TCP//IP Port", PortKind::kHpStandardTcpIp},
                                                         {"Standard TCP//IP Port", PortKind::kStandardTcpIp},
                                                         {"Tarnwick Port", PortKind::kTarnwick},
                                                         {"Tarnwick TCP//IP Port", PortKind::kTarnwickTcpIp}};
    SeededRegistry registry;
    EXPECT_EQ(ClassifyPort("Company"), PortKind::kSerial);
    // Each holds over those before it.
    for (const auto& [monitor, kind] : monitors) {
        registry.SetInNewNode("PRINT:Monitors/" + OString(monitor) + "/Ports/Company", "IPAddress", "10.0.0.1");
        EXPECT_EQ(ClassifyPort("Company"), kind) << monitor;
    }
}

TEST(PortList, HardwareFlowControlHoldsOverSoftware) {
    using enum SerialSettings::FlowControl;
    EXPECT_EQ(SerialSettings::FromDcb({.fOutxDsrFlow = 1, .fOutX = 1}).flowControl, kHardware);
    EXPECT_EQ(SerialSettings::FromDcb({.fOutX = 1}).flowControl, kXonXoff);
    EXPECT_EQ(SerialSettings::FromDcb({.fInX = 1}).flowControl, kNone);
}

}  // namespace
