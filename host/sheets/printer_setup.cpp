/*
 * Gives the spooler a driver and a printer, in an order that matters: InstallDriverFiles puts the
 * files on the disk, RegisterDriver names them in a record, and CreatePrinter refers to the driver
 * by its registered name. The first two share the directory that the spooler reports, and
 * InstallDriverFiles also fills the subdirectory for the driver version.
 */
#include "host/sheets/printer_setup.h"

#include <filesystem>

#include "core/library/file.h"

namespace {

// Serves both as the record's version and as the name of the subdirectory, which have to agree.
constexpr DWORD kDriverVersion = 3;

// The spooler's records take no constant texts.
wchar_t* Text(const wchar_t* text) { return const_cast<wchar_t*>(text); }
wchar_t* Text(const OString& text) { return Text(text.GetWide()); }

// Where the spooler takes a driver's files from.
OString GetUploadDirectory() { return GetInstalledDriverDirectory().GetPathDirectory(); }

bool CopyInto(const OString& directory, const OString& path) {
    // FALSE lets a newly staged file replace the one from an earlier run.
    return CopyFileW(path.GetWide(), (directory + '\\' + path.GetPathFileName()).GetWide(), FALSE);
}

}  // namespace

OString GetInstalledDriverDirectory() {
    wchar_t base[MAX_PATH] = {};
    DWORD needed = 0;
    // The null arguments mean this machine and its own environment. The size is in bytes, not
    // characters.
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<u8*>(base), sizeof base, &needed)) return {};
    const OString directory = OString(base) + '\\' + OString::FromInt(kDriverVersion);
    std::error_code error;
    // A directory that exists already is no error.
    std::filesystem::create_directories(directory.GetWide(), error);
    return error ? OString() : directory;
}

bool InstallDriverFiles(const OString& stageDirectory) {
    const OString directory = GetInstalledDriverDirectory();
    if (directory.IsEmpty()) return false;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(stageDirectory.GetWide(), error)) {
        if (!file.is_regular_file(error)) continue;
        // The spooler itself copies only the files that the driver's record names.
        const OString path = file.path().c_str();
        // The first copy goes where the spooler takes files from, the second straight to where
        // installed drivers are kept.
        if (!CopyInto(directory.GetPathDirectory(), path) || !CopyInto(directory, path)) return false;
    }
    // If the stage directory cannot be opened, the loop has no turns and the error is still set
    // here.
    return !error;
}

bool RegisterDriver(const OString& driverName, const OString& dataFile, const OString& configFile) {
    // The spooler wants every file that the record names, whether or not it was staged.
    for (const OString& file : {OString(kPlaceholderFile), dataFile}) {
        // `configFile` is not in the list, so unless it is the placeholder it must have been
        // staged.
        const OString path = GetUploadDirectory() + '\\' + file;
        // An empty file will do for a missing one; a staged file is left as it is.
        if (!OFile::Exists(path) && !OFile::WriteAll(path, {})) return false;
    }
    DRIVER_INFO_3W info{.cVersion = kDriverVersion,
                        .pName = Text(driverName),
                        .pDriverPath = Text(kPlaceholderFile),
                        .pDataFile = Text(dataFile),
                        .pConfigFile = Text(configFile),
                        .pDefaultDataType = Text(L"RAW")};
    // The level, 3, makes the spooler read the untyped bytes as a DRIVER_INFO_3W, so the two must
    // change together. The flag has it replace only files that are older.
    return AddPrinterDriverExW(nullptr, 3, reinterpret_cast<u8*>(&info), APD_COPY_NEW_FILES);
}

UniquePrinter CreatePrinter(const PrinterDescription& printer) {
    PRINTER_INFO_2W info{.pPrinterName = Text(printer.name),
                         .pShareName = Text(printer.shareName),
                         .pPortName = Text(printer.port),
                         .pDriverName = Text(printer.driverName),
                         .pComment = Text(printer.comment),
                         .pPrintProcessor = Text(L"WinPrint"),
                         .pDatatype = Text(L"RAW"),
                         .Attributes = printer.attributes};
    return UniquePrinter(AddPrinterW(nullptr, 2, reinterpret_cast<u8*>(&info)));
}
