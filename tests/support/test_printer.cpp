#include "support/test_printer.h"

#include <filesystem>
#include <map>

#include "core/library/file.h"

namespace {

// In the comment of every test printer, so that those of a crashed run can be told from others.
constexpr wchar_t kMark[] = L"Made by a test";
constexpr wchar_t kLibraryName[] = L"twdplui.dll";
// Stands for the rendering part, and for the configuration library of a driver that is not to be called.
constexpr wchar_t kPlaceholderFile[] = L"absent.dll";

int printersMade = 0;
int printersAlive = 0;

wchar_t* Text(const OString& text) { return const_cast<wchar_t*>(text.GetWide()); }

UniquePrinter OpenWithAllAccess(const OString& name) {
    PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    UniquePrinter printer;
    OpenPrinterW(Text(name), printer.Put(), &defaults);
    return printer;
}

void RemovePrinter(const OString& name) {
    if (const UniquePrinter printer = OpenWithAllAccess(name)) {
        EXPECT_TRUE(DeletePrinter(printer.Get())) << name;
    }
    // The store creates this node anew when it is written to after a test has deleted the printer itself.
    SettingsKey().Delete("PRINT:Printers/" + EscapeKeyName(name), true);
}

void RemoveLeftovers() {
    const SettingsKey store;
    StringArray names;
    store.EnumNodes("PRINT:Printers", names);
    for (const OString& name : names) {
        if (store.GetString("PRINT:Printers/" + EscapeKeyName(name) + "/Description") == kMark) RemovePrinter(name);
    }
    DeleteDriverSettings();
}

// Where the spooler takes a driver's files from. It installs them in the sub-directory "3".
OString GetUploadDirectory() {
    wchar_t directory[MAX_PATH] = {};
    DWORD needed = 0;
    EXPECT_TRUE(
        GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<u8*>(directory), sizeof directory, &needed));
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(directory) / "3", ignored);
    return directory;
}

// Once in a process: the spooler never lets go of the library.
void InstallStagedFiles(const OString& uploadDirectory) {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    const auto copy = [](const OString& from, const OString& directory) {
        const OString to = directory + '\\' + from.GetPathFileName();
        EXPECT_TRUE(CopyFileW(from.GetWide(), to.GetWide(), FALSE)) << to << ": error " << GetLastError();
    };
    for (const auto& file : std::filesystem::directory_iterator(GetStageDirectory().GetWide())) {
        if (file.is_regular_file()) copy(file.path().c_str(), uploadDirectory + "\\3");
    }
    copy(GetStagedLibraryPath(), uploadDirectory);
}

void RegisterDriver(const TestPrinterOptions& options) {
    const OString configFile = options.useStagedLibrary ? kLibraryName : kPlaceholderFile;
    static std::map<std::wstring, OString> registered;
    const OString files = options.dataFile + '|' + configFile;
    if (std::exchange(registered[options.driverName.GetWide()], files) == files) return;

    const OString directory = GetUploadDirectory();
    if (options.useStagedLibrary) InstallStagedFiles(directory);
    for (const OString& file : {OString(kPlaceholderFile), options.dataFile}) {
        EXPECT_TRUE(OFile::WriteAll(directory + '\\' + file, ToBytes("placeholder")));
    }

    DRIVER_INFO_3W info = {};
    info.cVersion = 3;
    info.pName = Text(options.driverName);
    info.pDriverPath = const_cast<wchar_t*>(kPlaceholderFile);
    info.pDataFile = Text(options.dataFile);
    info.pConfigFile = Text(configFile);
    info.pDefaultDataType = const_cast<wchar_t*>(L"RAW");
    EXPECT_TRUE(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<u8*>(&info), APD_COPY_NEW_FILES))
        << options.driverName << ": error " << GetLastError();
}

}  // namespace

TestPrinter::TestPrinter(const TestPrinterOptions& options) : name(options.name) {
    if (printersMade++ == 0) RemoveLeftovers();
    ++printersAlive;
    if (name.IsEmpty()) name = "Test Printer " + OString::FromInt(printersMade);
    RegisterDriver(options);

    PRINTER_INFO_2W info = {};
    info.pPrinterName = Text(name);
    info.pShareName = Text(options.shareName);
    info.pPortName = Text(options.port);
    info.pDriverName = Text(options.driverName);
    info.pComment = const_cast<wchar_t*>(kMark);
    info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    info.pDatatype = const_cast<wchar_t*>(L"RAW");
    info.Attributes = options.attributes;
    handle.Reset(AddPrinterW(nullptr, 2, reinterpret_cast<u8*>(&info)));
    EXPECT_TRUE(handle) << name << ": error " << GetLastError();
}

TestPrinter::~TestPrinter() {
    handle.Reset();
    RemovePrinter(name);
    if (--printersAlive == 0) DeleteDriverSettings();
}

void DeleteDriverSettings() {
    for (const char* node : {"CURRENT_USER:SOFTWARE/Tarnwick", "LOCAL_MACHINE:SOFTWARE/Tarnwick", "MONITOR:"}) {
        PrinterSettingsKey().Delete(node, true);
    }
}
