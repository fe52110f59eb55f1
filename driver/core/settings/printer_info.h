// What the spooler knows of one printer.
#pragma once

#include <optional>

#include "core/library/array.h"

// Asks the spooler at most once for each of its two records, when a getter first needs it. Whatever the spooler does
// not deliver is empty. A handle stays the caller's, and must stay open while questions are asked.
class OPrinterInfo {
public:
    explicit OPrinterInfo(const OString& printerName) : name(printerName) {}
    explicit OPrinterInfo(const wchar_t* printerName) : name(printerName) {}
    // The name stands in when the handle is null.
    explicit OPrinterInfo(HANDLE printer, const OString& printerName = {}) : name(printerName), handle(printer) {}

    const OString& GetName() const;
    // Without a leading "\\server\".
    OString GetShortName() const;
    // Without backslashes; this computer's name for a local printer.
    const OString& GetServerName() const { return Printer().serverName; }
    const OString& GetShareName() const { return Printer().shareName; }
    const OString& GetPortName() const { return Printer().portName; }
    const OString& GetDriverName() const { return Printer().driverName; }
    const OString& GetPrintProcessor() const { return Printer().printProcessor; }
    const OString& GetDataType() const { return Printer().dataType; }
    // A connection to another computer, or a local printer whose port is "\\server\share".
    bool IsRemote() const { return Printer().isRemote; }

    // The printer's stored DEVMODE, all dmSize + dmDriverExtra bytes of it; null or empty when it has none.
    const DEVMODEW* GetDevMode() const;
    Bytes GetDevModeBytes() const { return Printer().devMode; }
    // Whether the spooler accepted it. A copy that is already held follows the request either way.
    bool SetDevMode(const DEVMODEW* devMode);

    const OString& GetDriverDirectory() const { return Driver().directory; }
    // File names without their directories.
    const OString& GetDriverFile() const { return Driver().driverFile; }
    const OString& GetDataFile() const { return Driver().dataFile; }
    const OString& GetConfigFile() const { return Driver().configFile; }
    const OString& GetHelpFile() const { return Driver().helpFile; }
    const StringArray& GetDependentFiles() const { return Driver().dependentFiles; }
    const OString& GetMonitorName() const { return Driver().monitorName; }
    const OString& GetManufacturer() const { return Driver().manufacturer; }
    const OString& GetHardwareId() const { return Driver().hardwareId; }
    const OString& GetProvider() const { return Driver().provider; }
    // The data file "ABCXY.DAT" stands for the model code "abc" and the manufacturer code "xy".
    OString GetModelCode() const;
    OString GetManufacturerCode() const;

private:
    struct PrinterRecord {
        OString serverName;
        OString shareName;
        OString portName;
        OString driverName;
        OString printProcessor;
        OString dataType;
        ByteBuffer devMode;
        bool isRemote = false;
    };
    struct DriverRecord {
        OString directory;
        OString driverFile;
        OString dataFile;
        OString configFile;
        OString helpFile;
        StringArray dependentFiles;
        OString monitorName;
        OString manufacturer;
        OString hardwareId;
        OString provider;
    };

    const PrinterRecord& Printer() const;
    const DriverRecord& Driver() const;
    PrinterRecord LoadPrinterRecord() const;
    DriverRecord LoadDriverRecord() const;
    static void SettleServer(PrinterRecord& record);

    mutable OString name;
    HANDLE handle = nullptr;
    mutable std::optional<PrinterRecord> printerRecord;
    mutable std::optional<DriverRecord> driverRecord;
};

OString GetLocalComputerName();
