#include <list>

#include "core/library/file.h"
#include "core/printer/driver_interface.h"
#include "core/settings/printer_info.h"
#include "host/stand_ins/stand_ins.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"
#include "system/automation_host.h"

namespace {

constexpr int kAddConnection = 1;
constexpr int kInitialize = 3;
constexpr char kRejectedKey[] = "DATA:Self-Destruct Sequence Initiated";
constexpr char kFirewallRule[] =
    "\"SYSTEM\\netsh.exe\" firewall add portopening tcp 6160 \"Tarnwick Driver Networking\"";

struct Version {
    DWORD major, minor;
    WORD servicePack;
};

// The Windows that the library sees: its version, its two directories, and the programs started.
class FakeWindows : NonCopyable {
public:
    FakeWindows(HMODULE module, Version windowsVersion) : version(windowsVersion) {
        current = this;
        patches.emplace_back(module, "GetVersionExW", reinterpret_cast<void*>(GetVersion));
        patches.emplace_back(module, "GetSystemDirectoryW",
                             reinterpret_cast<void*>(GetDirectory<&FakeWindows::system>));
        patches.emplace_back(module, "GetWindowsDirectoryW",
                             reinterpret_cast<void*>(GetDirectory<&FakeWindows::windows>));
        patches.emplace_back(module, "CreateProcessW", reinterpret_cast<void*>(Start));
    }

    Version version;
    TempDirectory system, windows;
    // With "SYSTEM" for that directory, and " (shown)" behind those that are not hidden.
    Texts commands;

private:
    static BOOL WINAPI GetVersion(OSVERSIONINFOEXW* info) {
        info->dwMajorVersion = current->version.major;
        info->dwMinorVersion = current->version.minor;
        if (info->dwOSVersionInfoSize == sizeof *info) info->wServicePackMajor = current->version.servicePack;
        return TRUE;
    }
    template <TempDirectory FakeWindows::*kDirectory>
    static UINT WINAPI GetDirectory(wchar_t* buffer, UINT size) {
        const OString& path = (current->*kDirectory).GetPath();
        path.CopyTo({buffer, size});
        return path.GetLength();
    }
    static BOOL WINAPI Start(const wchar_t* program, wchar_t* commandLine, void*, void*, BOOL, DWORD, void*, void*,
                             STARTUPINFOW* startup, PROCESS_INFORMATION*) {
        OString command = commandLine;
        EXPECT_TRUE(command.StartsWith(QuoteArgument(program))) << command;
        command.Replace(current->system.GetPath(), "SYSTEM");
        current->commands.push_back(command + (startup->wShowWindow == SW_HIDE ? "" : " (shown)"));
        return TRUE;
    }

    static inline FakeWindows* current = nullptr;
    std::list<ImportPatch> patches;
};

bool SendEvent(const DriverDirectory& library, const OString& printerName, int event) {
    return library.Call<BOOL>("DrvPrinterEvent", printerName.GetWide(), event, 0u, LPARAM{});
}

bool Upgrade(const DriverDirectory& library, const OString& printerName) {
    DRIVER_UPGRADE_INFO_1 info{const_cast<wchar_t*>(printerName.GetWide())};
    return library.Call<BOOL>("DrvUpgradePrinter", 1u, &info);
}

bool HasDefaultStocks(const TestPrinter& printer) { return printer.GetKey().GetDword("Stock:Total", 0) > 0; }

// Gives the printer a DEVMODE without a private part.
void StoreCopies(const TestPrinter& printer, short copies) {
    DEVMODEW devMode{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof devMode, .dmFields = DM_COPIES};
    devMode.dmCopies = copies;
    ASSERT_TRUE(OPrinterInfo(printer.GetHandle()).SetDevMode(&devMode));
}

void ExpectOwnDevMode(const TestPrinter& printer, short copies) {
    const OPrinterInfo info(printer.GetHandle());
    ASSERT_EQ(info.GetDevModeBytes().size(), 1500);
    EXPECT_EQ(info.GetDevMode()->dmCopies, copies);
}

class Installation : public testing::Test {
protected:
    TestPrinterOptions InstallModelWith(std::initializer_list<const char*> companions) {
        for (const char* name : companions) model.Put(name, name);
        return model.Install(library.GetPath());
    }

    DriverDirectory library;
    FakeWindows windows{library.GetModule(), {5, 1, 0}};
    CustomModel model{kDesktopModel};
};

TEST_F(Installation, ANewPrinterGetsItsDefaultsAndTheStatusMonitor) {
    const TestPrinter printer(OptionsFor(kRfidModel));
    StoreCopies(printer, 3);
    EXPECT_TRUE(SendEvent(library, printer.GetName(), kInitialize));

    ExpectOwnDevMode(printer, 3);
    EXPECT_TRUE(HasDefaultStocks(printer));
    EXPECT_TRUE(printer.GetKey().GetBool("Settings:Status/Monitor Status", false));
    EXPECT_EQ(windows.commands, Texts{"\"SYSTEM\\rundll32.exe\" \"" + library.GetPath() +
                                      "\\twnetmon.dll\",StatusMonitor open \"" + printer.GetName() + "\" (shown)"});
}

TEST_F(Installation, PlacesAndRegistersTheCompanions) {
    const TestPrinter printer(InstallModelWith(
        {"twnetmon.ddz", "twdal.dll", "twdal.exe", "twtcpmon.dll", "twtcpmon.ddz", "Tarnwick.Drivers.manifest"}));
    windows.system.Write("twdal.dll", "newer");
    windows.version = {5, 0, 4};
    EXPECT_TRUE(SendEvent(library, printer.GetName(), kAddConnection));

    for (const char* name : {"twnetmon.ddz", "twtcpmon.dll", "twtcpmon.ddz"})
        EXPECT_EQ(windows.system.Read(name), name);
    EXPECT_EQ(windows.system.Read("twdal.dll"), "newer");
    EXPECT_EQ(windows.windows.Read("twdal.exe"), "twdal.exe");
    EXPECT_EQ(printer.GetKey().GetString("DATA:DAL Interface"), library.GetPath() + "\\twdplui.dll");
    EXPECT_EQ(windows.commands, (Texts{"\"SYSTEM\\regsvr32.exe\" /s /c \"SYSTEM\\twdal.dll\"",
                                       "\"SYSTEM\\rundll32.exe\" \"SYSTEM\\twtcpmon.dll\",Install"}));

    const OString manifest = windows.system.PathOf("Tarnwick.Drivers.manifest");
    EXPECT_FALSE(OFile::Exists(manifest));
    windows.version = {5, 1, 0};
    SendEvent(library, printer.GetName(), kAddConnection);
    EXPECT_TRUE(OFile::Exists(manifest));
}

TEST_F(Installation, AMissingLibrarySkipsWhatDependsOnIt) {
    const TestPrinter printer(InstallModelWith({"twdal.exe", "twtcpmon.ddz"}));
    EXPECT_TRUE(SendEvent(library, printer.GetName(), kInitialize));
    EXPECT_FALSE(OFile::Exists(windows.windows.PathOf("twdal.exe")));
    EXPECT_FALSE(OFile::Exists(windows.system.PathOf("twtcpmon.ddz")));
    EXPECT_EQ(printer.GetKey().GetString("DATA:DAL Interface"), "");
    EXPECT_EQ(windows.commands, Texts{});
}

TEST_F(Installation, OpensTheFirewallFromWindowsXpServicePack2On) {
    const TestPrinter printer(OptionsFor(kDesktopModel));
    const std::pair<Version, bool> cases[] = {{{4, 0, 6}, false}, {{5, 0, 4}, false}, {{5, 1, 1}, false},
                                              {{5, 1, 2}, true},  {{5, 2, 0}, true},  {{6, 0, 0}, true}};
    for (const auto& [version, opens] : cases) {
        windows.version = version;
        EXPECT_TRUE(SendEvent(library, printer.GetName(), kInitialize));
        EXPECT_EQ(std::exchange(windows.commands, {}), opens ? Texts{kFirewallRule} : Texts{})
            << version.major << '.' << version.minor << " SP" << version.servicePack;
    }
    printer.GetKey().SetDword("NETWORK:TCP Port", 9100);
    SendEvent(library, printer.GetName(), kInitialize);
    EXPECT_TRUE(std::exchange(windows.commands, {}).at(0).Matches("* tcp 9100 *"));

    // The port is read as the printer's other settings are, from the shadow copy when it has one.
    constexpr u8 kShadowAlways = 2;
    printer.GetKey().SetByte("LOCAL:Printers/[PRINTER]/Shadow", kShadowAlways);
    ASSERT_TRUE(printer.GetKey().IsShadowed());
    printer.GetKey().SetDword("NETWORK:TCP Port", 9200);
    SendEvent(library, printer.GetName(), kInitialize);
    EXPECT_TRUE(windows.commands.at(0).Matches("* tcp 9200 *"));
    EXPECT_EQ(printer.GetKey().WithoutShadow().GetDword("NETWORK:TCP Port"), 9100u);
}

TEST_F(Installation, ANewClientLeavesASharedConfigurationAlone) {
    MonitorStandIn monitor;
    ASSERT_TRUE(monitor.InstallIn(library.GetPath()));
    const TestPrinter first(RemoteOptionsFor("one")), second(RemoteOptionsFor("two"));
    AutomationHost(library, first).Call<BOOL>("DAL_Stock_Add", L"Box");
    monitor.requests.clear();

    EXPECT_TRUE(SendEvent(library, second.GetName(), kAddConnection));
    EXPECT_EQ(second.GetKey().GetDword("Stock:Total"), 1u);
    EXPECT_EQ(AutomationHost(library, first).DescribeStocks(), "USER=256, Box=257");

    monitor.configurationSharing = false;
    EXPECT_TRUE(SendEvent(library, second.GetName(), kAddConnection));
    EXPECT_EQ(second.GetKey().GetDword("Stock:Total"), 10u);
}

TEST_F(Installation, AnUpgradeRenewsTheDevModeAndTheStatusDefaultsOnly) {
    const TestPrinter printer(OptionsFor(kRfidModel));
    StoreCopies(printer, 4);
    EXPECT_TRUE(Upgrade(library, printer.GetName()));
    ExpectOwnDevMode(printer, 4);
    EXPECT_TRUE(printer.GetKey().GetBool("Settings:Status/Monitor Status", false));
    EXPECT_FALSE(HasDefaultStocks(printer));
    EXPECT_EQ(windows.commands, Texts{});
}

BOOL WINAPI RefuseSetPrinter(HANDLE, DWORD, u8*, DWORD) { return FALSE; }

TEST_F(Installation, ARefusedDevModeIsReportedAfterTheOtherSteps) {
    const ImportPatch patch(library.GetModule(), "SetPrinterW", reinterpret_cast<void*>(RefuseSetPrinter));
    const TestPrinter printer(OptionsFor(kRfidModel));
    EXPECT_FALSE(Upgrade(library, printer.GetName()));
    EXPECT_TRUE(printer.GetKey().GetBool("Settings:Status/Monitor Status", false));
    EXPECT_FALSE(SendEvent(library, printer.GetName(), kInitialize));
    EXPECT_TRUE(HasDefaultStocks(printer));
}

TEST_F(Installation, UnknownPrintersAndEventsInstallNothing) {
    const TestPrinter printer(OptionsFor(kDesktopModel));
    for (const int event : {0, 2, 4, 5, 6, 7}) EXPECT_FALSE(SendEvent(library, printer.GetName(), event)) << event;
    for (const wchar_t* name : {L"No Such Printer", static_cast<const wchar_t*>(nullptr)}) {
        EXPECT_TRUE(library.Call<BOOL>("DrvPrinterEvent", name, kAddConnection, 0u, LPARAM{}));
        EXPECT_FALSE(library.Call<BOOL>("DrvPrinterEvent", name, kInitialize, 0u, LPARAM{}));
        EXPECT_FALSE(library.Call<BOOL>("DrvUpgradePrinter", 1u, name ? &name : nullptr));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        library.Call("X16_Install", name ? "No Such Printer" : nullptr);
    }
    EXPECT_FALSE(HasDefaultStocks(printer));
}

TEST(VersionGuard, RefusesWindowsXpAndLaterOutsideAVersion3Directory) {
    UiDriver ui;
    const std::pair<Version, bool> versions[] = {
        {{4, 10}, true}, {{5, 0}, true}, {{5, 1}, false}, {{6, 0}, true}, {{6, 1}, false}};
    for (const std::string_view directory : {"3", "2", "system"}) {
        const DriverDirectory library(directory.data());
        for (const auto& [version, passesAnywhere] : versions) {
            SCOPED_TRACE(testing::Message() << directory << " on " << version.major << '.' << version.minor);
            const FakeWindows windows(library.GetModule(), version);
            const TestPrinter printer(OptionsFor(kDesktopModel));
            const PrinterSettingsKey store = printer.GetKey();
            const bool passes = passesAnywhere || directory == "3";

            EXPECT_EQ(Upgrade(library, printer.GetName()), passes);
            EXPECT_TRUE(passes || GetLastError() == ERROR_BAD_DRIVER);
            EXPECT_EQ(store.GetByte(kRejectedKey, 0), passes ? 0 : 0xFF);
            for (const int event : {kAddConnection, kInitialize}) {
                store.Delete(kRejectedKey, false);
                if (!passes) ui.ExpectMessage("will not work with Windows XP");
                EXPECT_EQ(SendEvent(library, printer.GetName(), event), passes);
                EXPECT_EQ(store.GetBool(kRejectedKey, false), !passes && event == kInitialize);
                EXPECT_EQ(HasDefaultStocks(printer), passes);
            }
        }
    }
}

TEST(PlatformSwitch, TheDirectorysNameChoosesTheRoad) {
    MonitorStandIn monitor;
    const struct {
        const char* directory;
        bool isNt;
        const char* shadowRoot;
    } roads[] = {{"3", true, "USER:"}, {"2", true, "LOCAL:"}, {"system", false, "USER:"}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.directory);
        const DriverDirectory library(road.directory);
        ASSERT_TRUE(monitor.InstallIn(library.GetPath()));
        const TestPrinter color(OptionsFor(kTwoColorModel)), plain(OptionsFor(kDesktopModel));
        for (const TestPrinter* printer : {&color, &plain}) library.Call("X16_Install", printer->GetName().GetNarrow());

        EXPECT_EQ(plain.GetKey().GetValueSize("DATA:Default DevMode") > 0, !road.isNt);
        EXPECT_EQ(plain.GetKey().GetString("DATA:ICMProfile"), "");
        StringArray files;
        color.GetKey().GetStringList("DATA:Files", files);
        const OString profile = road.isNt ? "" : "sRGB Color Space Profile.icm";
        EXPECT_EQ(color.GetKey().GetString("DATA:ICMProfile"), profile);
        EXPECT_EQ(files.Contains(profile), !road.isNt);

        const TestPrinter client(RemoteOptionsFor("server"));
        AutomationHost(library, client).Call<BOOL>("DAL_Stock_Add", L"Box");
        EXPECT_EQ(SettingsKey().GetDword(OString(road.shadowRoot) + "@server/LOCAL%3A/Paper Sizes/Total"), 1u);
    }
}

}  // namespace
