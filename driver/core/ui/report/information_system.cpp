// The tabs about the driver, the computer, the network and the installed software.

#include "core/library/code_page.h"
#include "core/library/platform.h"
#include "core/library/version_info.h"
#include "core/model/printer_model.h"
#include "core/settings/printer_info.h"
#include "core/settings/user_identity.h"
#include "core/ui/pages/monitor_facts.h"
#include "core/ui/report/information_sections.h"

namespace {

constexpr std::pair<u32, const wchar_t*> kProcessorVariables[] = {
    {IDS_INFO_PROCESSOR_ARCHITECTURE, L"PROCESSOR_ARCHITECTURE"},
    {IDS_INFO_PROCESSOR_LEVEL, L"PROCESSOR_LEVEL"},
    {IDS_INFO_PROCESSOR_REVISION, L"PROCESSOR_REVISION"},
};

constexpr u32 kListedCodePages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

struct Component {
    const char* name;
    const char* label;
};
constexpr Component kComponents[] = {
    {"comctl32.dll", "Comctl32.dll"}, {"shell32.dll", "Shell32.dll"}, {"RichEdit", "RichEdit"},
    {"unicows.dll", "MSLU"},          {"Winsock", "Windows Sockets"}, {"HTML Help", "HTML Help"},
};

// The text that a system call writes into a buffer; empty when it fails or needs more room.
template <typename Call>
OString ReadSystemText(Call call) {
    OString text;
    call(text.GetWideBuffer(MAX_PATH + 1), MAX_PATH + 1);
    return text;
}

OString ReadVariable(const wchar_t* name) {
    return ReadSystemText([&](wchar_t* text, DWORD size) { GetEnvironmentVariableW(name, text, size); });
}

OString ReadLanguageName(LCID locale) {
    return ReadSystemText([&](wchar_t* text, int size) { GetLocaleInfoW(locale, LOCALE_SLANGUAGE, text, size); });
}

// The model's data file says so.
bool IsPreRelease(const PrinterModel& model) {
    const OString path =
        GetModuleDirectory() + '\\' + model.GetModelCode() + OString(model.GetOemCode()).Mid(1) + ".ini";
    return ReadSystemText([&](wchar_t* text, DWORD size) {
               GetPrivateProfileStringW(L"Version", L"Release", L"1", text, size, path.GetWide());
           })
        .StartsWith("0");
}

const char* GetPlatformNames() {
    if (!IsNtPlatform()) return "Windows 95, 98, ME";
    return IsVersion3Directory() ? "Windows 2000, XP" : "Windows NT 4.0";
}

u64 GetPhysicalMemory() {
    // The older call, all that Windows 9x and NT 4 have, stops at 32 bits.
    auto* getStatus =
        GetFunction<decltype(GlobalMemoryStatusEx)>(GetModuleHandleW(L"kernel32.dll"), "GlobalMemoryStatusEx");
    MEMORYSTATUSEX status = {.dwLength = sizeof status};
    if (getStatus && getStatus(&status)) return status.ullTotalPhys;

    MEMORYSTATUS older = {};
    GlobalMemoryStatus(&older);
    return older.dwTotalPhys;
}

u32 GetDriveTypeName(UINT type) {
    switch (type) {
        case DRIVE_REMOVABLE: return IDS_INFO_DRIVE_REMOVABLE;
        case DRIVE_FIXED: return IDS_INFO_DRIVE_FIXED;
        case DRIVE_REMOTE: return IDS_INFO_DRIVE_REMOTE;
        case DRIVE_CDROM: return IDS_INFO_DRIVE_CD_ROM;
        case DRIVE_RAMDISK: return IDS_INFO_DRIVE_RAM_DISK;
        default: return IDS_INFO_UNKNOWN;
    }
}

void AddWindowsRows(ReportPage& report) {
    const WindowsNames windows = GetWindowsVersionNames();
    report.AddSubheading(IDS_INFO_WINDOWS);
    report.AddRow(IDS_INFO_WINDOWS_NAME, windows.extra.IsEmpty() ? windows.name : windows.name + " - " + windows.extra);
    report.AddRowIfSet(IDS_INFO_EDITION, windows.edition);
    report.AddRow(IDS_INFO_WINDOWS_DIRECTORY, ReadSystemText(GetWindowsDirectoryW));
    report.AddRow(IDS_INFO_SYSTEM_DIRECTORY, ReadSystemText(GetSystemDirectoryW));
}

void AddComputerRows(ReportPage& report) {
    constexpr u64 kMegabyte = 1 << 20;
    const SettingsKey processor("LOCAL_MACHINE:Hardware/Description/System/CentralProcessor/0");
    const OString name = processor.GetString("ProcessorNameString");
    const OString count = ReadVariable(L"NUMBER_OF_PROCESSORS");

    report.AddSubheading(IDS_INFO_COMPUTER);
    report.AddRowIfSet(IDS_INFO_PROCESSOR_VENDOR, processor.GetString("VendorIdentifier"));
    report.AddRowIfSet(IDS_INFO_PROCESSOR, name.IsEmpty() ? processor.GetString("Identifier") : name);
    for (const auto& [labelId, variable] : kProcessorVariables) report.AddRowIfSet(labelId, ReadVariable(variable));
    report.AddRow(IDS_INFO_PROCESSOR_COUNT, count.IsEmpty() ? "1" : count);
    report.AddRow(IDS_INFO_MEMORY, OString::FromUnsigned((GetPhysicalMemory() + kMegabyte / 2) / kMegabyte) + " MB");

    report.AddSubheading(IDS_INFO_DISPLAY);
    report.AddRow(IDS_INFO_SCREEN_SIZE, OString::FromInt(GetSystemMetrics(SM_CXSCREEN)) + " x " +
                                            OString::FromInt(GetSystemMetrics(SM_CYSCREEN)));
}

void AddLanguageRows(ReportPage& report) {
    StringArray codePages;
    for (const u32 codePage : kListedCodePages) {
        codePages.Add(report.GetCharsetName(CodePageToCharset(codePage)) + " (" + OString::FromUnsigned(codePage) +
                      ')');
    }
    report.AddSubheading(IDS_INFO_LANGUAGES);
    report.AddRow(IDS_INFO_SYSTEM_LOCALE, ReadLanguageName(LOCALE_SYSTEM_DEFAULT));
    report.AddRow(IDS_INFO_USER_LOCALE, ReadLanguageName(LOCALE_USER_DEFAULT));
    report.AddNumberRow(IDS_INFO_ANSI_CODE_PAGE, GetACP());
    report.AddNumberRow(IDS_INFO_OEM_CODE_PAGE, GetOEMCP());
    report.AddRow(IDS_INFO_CODE_PAGES, codePages.Join(", "));
}

void AddDriveRows(ReportPage& report) {
    report.AddSubheading(IDS_INFO_DRIVES);
    bool first = true;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const OString root = OString(letter) + ":\\";
        const UINT type = GetDriveTypeW(root.GetWide());
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) continue;
        if (!std::exchange(first, false)) report.AddLine();
        report.AddRow(IDS_INFO_DRIVE, root);
        report.AddRow(IDS_TYPE, GetDriveTypeName(type));
    }
}

void AddFact(ReportPage& report, const FactRow& fact) { report.AddRow(fact.labelId, fact.value); }

void AddServerRows(ReportPage& report, const MonitorFacts& facts, const OPrinterInfo& printer) {
    if (facts.IsConnectedByTcp())
        report.AddNumberRow(IDS_MONITOR_TCP_PORT, report.GetDriver().GetMonitor().GetTcpPort());
    report.AddRow(IDS_SHARE_NAME, ValueOr(printer.GetShareName(), IDS_INFO_NOT_SHARED));
    AddFact(report, facts.GetMonitorVersionRow());
    AddFact(report, facts.GetWinsockRow());

    report.AddSubheading(IDS_INFO_PRINT_SERVER);
    report.AddRow(IDS_SERVER_NAME, printer.GetServerName());
    report.AddRowIfSet(IDS_SERVER_ADDRESS, MonitorClient::HostNameToIp(printer.GetServerName()));
    AddFact(report, facts.GetServerSystemRow());
}

void AddClientRows(ReportPage& report) {
    const OString name = GetLocalComputerName();
    report.AddSubheading(IDS_INFO_THIS_COMPUTER);
    report.AddRow(IDS_INFO_CLIENT_NAME, name);
    report.AddRowIfSet(IDS_INFO_CLIENT_ADDRESS, MonitorClient::HostNameToIp(name));
    report.AddRow(IDS_INFO_CLIENT_SYSTEM, GetWindowsVersionNames().name);
}

void AddUserRows(ReportPage& report) {
    const UserIdentity user;
    const AccessLevel level = user.GetAccessLevel();
    report.AddSubheading(IDS_INFO_CURRENT_USER);
    report.AddRow(IDS_INFO_USER_NAME, user.GetUserName());
    report.AddRow(IDS_INFO_COMPUTER_NAME, user.GetComputerName());
    report.AddRowIfSet(IDS_INFO_DOMAIN, user.GetDomainName());
    report.AddRow(IDS_INFO_ACCESS_LEVEL,
                  report.LoadString(IDS_ACCESS_GUESTS + level) + " (" + OString::FromInt(level) + ')');

    const StringArray& groups = user.GetGroups();
    if (!groups.IsEmpty()) report.AddRow(IDS_INFO_GROUPS, groups[0]);
    for (int i = 1; i < groups.GetSize(); ++i) report.AddValue(groups[i]);
}

void AddInstalledSoftwareRows(ReportPage& report) {
    const SettingsKey uninstall("LOCAL_MACHINE:Software/Microsoft/Windows/CurrentVersion/Uninstall");
    StringArray programs;
    uninstall.EnumNodes(uninstall.basePath, programs);
    report.AddSubheading(IDS_INFO_INSTALLED_PROGRAMS);
    for (const OString& program : programs) {
        const OString name = uninstall.GetString(JoinKey(EscapeKeyName(program), "DisplayName"));
        if (!name.IsEmpty()) report.AddLine(name);
    }
}

void AddComponentRows(ReportPage& report) {
    report.AddSubheading(IDS_INFO_SYSTEM_COMPONENTS);
    for (const auto& [name, label] : kComponents) {
        if (IsComponentVersionAtLeast(name, "0.0")) report.AddRow(label, GetComponentVersionText(name));
    }
}

}  // namespace

void AddDriverSection(ReportPage& report) {
    const Driver& driver = report.GetDriver();
    const OPrinterInfo printer(driver.GetPrinterName());
    const bool preRelease = IsPreRelease(driver.GetModel());

    report.AddRow(IDS_INFO_PRINTER, printer.GetName());
    report.AddRow(IDS_INFO_PORT, printer.GetPortName());
    report.AddLine();
    report.AddRow(IDS_INFO_PRODUCT, driver.GetModel().GetProductName());
    report.AddRow(IDS_INFO_VERSION, driver.GetProductVersion());
    if (preRelease) report.AddRow(IDS_INFO_PRODUCT_TAG, driver.GetProductTag());
    report.AddLine();
    report.AddRow(IDS_INFO_PLATFORMS, GetPlatformNames());
    report.AddRow(IDS_INFO_BUILD_DATE, driver.GetBuildDate());
    if (preRelease) {
        report.AddLine();
        report.AddRow(IDS_INFO_SOURCE_BRANCH, driver.GetScmBranch());
        report.AddRow(IDS_INFO_SOURCE_REVISION, driver.GetScmRevision());
    }
    report.AddLine();
    report.AddLine(driver.GetCopyright());
}

void AddSystemSection(ReportPage& report) {
    AddWindowsRows(report);
    AddComputerRows(report);
    AddLanguageRows(report);
    AddDriveRows(report);
}

void AddMonitorSection(ReportPage& report) {
    const OPrinterInfo printer(report.GetDriver().GetPrinterName());
    const MonitorFacts facts(report,
                             "<state action='get' name='Monitor Version'/>;<state action='get' name='OS'/>&#0;");

    report.AddSubheading(IDS_NETWORK_SETTINGS);
    report.AddRow(IDS_COMPUTER_ROLE, printer.IsRemote() ? "Client" : "Server");
    AddFact(report, facts.GetStatusRow());
    AddFact(report, facts.GetConnectionRow());
    if (facts.HasVersions()) {
        AddServerRows(report, facts, printer);
        if (printer.IsRemote()) AddClientRows(report);
    }
    AddUserRows(report);
}

void AddSoftwareSection(ReportPage& report) {
    AddInstalledSoftwareRows(report);
    AddComponentRows(report);
}
