#include "support/test_printer.h"

#include <map>

#include "host/sheets/printer_setup.h"

namespace {

// In the comment of every test printer, so that those of a crashed run can be told from others.
constexpr wchar_t kMark[] = L"Made by a test";

int printersMade = 0;
int printersAlive = 0;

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

void InstallStagedFilesOnce() {
    static const bool installed = InstallDriverFiles(GetStageDirectory());
    EXPECT_TRUE(installed) << "The staged files are not installed: error " << GetLastError();
}

void RegisterDriverOnce(const TestPrinterOptions& options) {
    const OString configFile = options.useStagedLibrary ? kConfigLibraryName : kPlaceholderFile;
    static std::map<std::wstring, OString> registered;
    const OString files = options.dataFile + '|' + configFile;
    if (std::exchange(registered[options.driverName.GetWide()], files) == files) return;

    if (options.useStagedLibrary) InstallStagedFilesOnce();
    EXPECT_TRUE(RegisterDriver(options.driverName, options.dataFile, configFile))
        << options.driverName << ": error " << GetLastError();
}

}  // namespace

TestPrinter::TestPrinter(const TestPrinterOptions& options) : name(options.name) {
    if (printersMade++ == 0) RemoveLeftovers();
    ++printersAlive;
    if (name.IsEmpty()) name = "Test Printer " + OString::FromInt(printersMade);
    RegisterDriverOnce(options);
    handle = CreatePrinter({.name = name,
                            .driverName = options.driverName,
                            .port = options.port,
                            .shareName = options.shareName,
                            .comment = kMark,
                            .attributes = options.attributes});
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
