// What an installer does to give the spooler a driver and a printer. After a failure the thread's last error says why.
#pragma once

#include "core/library/spooler.h"

constexpr wchar_t kConfigLibraryName[] = L"twdplui.dll";
// Stands for the rendering part, and for the configuration library of a driver that is not to be called.
constexpr wchar_t kPlaceholderFile[] = L"absent.dll";

// Where the spooler keeps the files of version-3 drivers. Empty on failure.
OString GetInstalledDriverDirectory();

// Copies a staged driver directory to the spooler, before this process first uses the driver: the spooler never lets
// go of a library.
[[nodiscard]] bool InstallDriverFiles(const OString& stageDirectory);
[[nodiscard]] bool RegisterDriver(const OString& driverName, const OString& dataFile, const OString& configFile);

struct PrinterDescription {
    OString name;
    OString driverName;
    OString port = "FILE:";
    OString shareName;
    OString comment;
    DWORD attributes = 0;
};

// Gives a handle with all access.
UniquePrinter CreatePrinter(const PrinterDescription& printer);
