#include "core/settings/printer_info.h"

#include "core/library/handles.h"
#include "core/library/spooler.h"

namespace {

// Nearly every record fits, which spares the spooler the size query.
constexpr u32 kUsualRecordSize = 4096;
constexpr int kServerNameStart = 2;  // Behind the two backslashes.
constexpr int kModelCodeLength = 3;
constexpr int kManufacturerCodeLength = 2;

// The caller's handle or, without one, the printer opened by name.
class PrinterAccess {
public:
    PrinterAccess(HANDLE given, const OString& name, ACCESS_MASK access) : handle(given) {
        if (handle) return;
        PRINTER_DEFAULTSW defaults{.DesiredAccess = access};
        opened = OpenPrinterNamed(name, &defaults);
        handle = opened.Get();
    }

    explicit operator bool() const { return handle != nullptr; }

    // Each gives a record that lives until the next call, or null.
    PRINTER_INFO_2W* GetPrinterInfo() {
        return Query<PRINTER_INFO_2W>([this](u8* data, DWORD size, DWORD* needed) {
            return Spooler::GetPrinterW(handle, 2, data, size, needed);
        });
    }
    template <typename Record>
    const Record* GetDriverInfo(DWORD level) {
        return Query<Record>([&](u8* data, DWORD size, DWORD* needed) {
            return Spooler::GetPrinterDriverW(handle, nullptr, level, data, size, needed);
        });
    }
    bool SetPrinterInfo(PRINTER_INFO_2W& info) const { return SetPrinterW(handle, 2, reinterpret_cast<u8*>(&info), 0); }

private:
    template <typename Record, typename Call>
    Record* Query(Call call) {
        buffer = ByteBuffer(kUsualRecordSize);
        return handle && QueryBuffer(buffer, call) ? reinterpret_cast<Record*>(buffer.data()) : nullptr;
    }

    HANDLE handle;
    UniquePrinter opened;
    ByteBuffer buffer;
};

// A spooler may pack the DEVMODE between its strings, unaligned, so its fields are not read in place.
Bytes BytesOf(const void* devMode) {
    DEVMODEW header = {};
    MemCopy(&header, devMode, offsetof(DEVMODEW, dmFields));
    return AsBytes(devMode, size_t{header.dmSize} + header.dmDriverExtra);
}

OString FileNameOf(const wchar_t* path) { return OString(path).GetPathFileName(); }

}  // namespace

OString GetLocalComputerName() {
    OString name;
    DWORD capacity = MAX_PATH;
    return GetComputerNameW(name.GetWideBuffer(capacity), &capacity) ? name : OString();
}

const OString& OPrinterInfo::GetName() const {
    Printer();
    return name;
}

OString OPrinterInfo::GetShortName() const { return GetName().Mid(GetName().Find(L'\\', kServerNameStart) + 1); }

const DEVMODEW* OPrinterInfo::GetDevMode() const { return reinterpret_cast<const DEVMODEW*>(Printer().devMode.data()); }

OString OPrinterInfo::GetModelCode() const { return GetDataFile().Left(kModelCodeLength).MakeLower(); }

OString OPrinterInfo::GetManufacturerCode() const {
    return GetDataFile().Mid(kModelCodeLength, kManufacturerCodeLength).MakeLower();
}

bool OPrinterInfo::SetDevMode(const DEVMODEW* devMode) {
    if (!devMode) return false;
    PrinterAccess printer(handle, name, PRINTER_ALL_ACCESS);
    PRINTER_INFO_2W* info = printer.GetPrinterInfo();
    if (!info) return false;

    info->pDevMode = const_cast<DEVMODEW*>(devMode);
    const bool accepted = printer.SetPrinterInfo(*info);
    if (printerRecord && !printerRecord->devMode.empty()) {
        printerRecord->devMode = ByteBuffer(BytesOf(devMode));
    }
    return accepted;
}

const OPrinterInfo::PrinterRecord& OPrinterInfo::Printer() const {
    if (!printerRecord) printerRecord = LoadPrinterRecord();
    return *printerRecord;
}

const OPrinterInfo::DriverRecord& OPrinterInfo::Driver() const {
    if (!driverRecord) driverRecord = LoadDriverRecord();
    return *driverRecord;
}

OPrinterInfo::PrinterRecord OPrinterInfo::LoadPrinterRecord() const {
    PrinterRecord record;
    PrinterAccess printer(handle, name, PRINTER_ACCESS_USE);
    if (!printer) return record;

    if (const PRINTER_INFO_2W* info = printer.GetPrinterInfo()) {
        name = info->pPrinterName;
        record.serverName = info->pServerName;
        record.shareName = info->pShareName;
        record.portName = info->pPortName;
        record.driverName = info->pDriverName;
        record.printProcessor = info->pPrintProcessor;
        record.dataType = info->pDatatype;
        if (info->pDevMode) record.devMode.Assign(BytesOf(info->pDevMode));
    }
    SettleServer(record);
    return record;
}

void OPrinterInfo::SettleServer(PrinterRecord& record) {
    const OString& port = record.portName;
    record.isRemote = !record.serverName.IsEmpty() || port.StartsWith(L"\\\\");
    if (!record.isRemote) {
        record.serverName = GetLocalComputerName();
    } else if (!record.serverName.IsEmpty()) {
        record.serverName.TrimLeft(L"\\");
    } else {
        const int separator = port.Find(L'\\', kServerNameStart);
        if (separator >= 0) record.serverName = port.Mid(kServerNameStart, separator - kServerNameStart);
        record.shareName = port.Mid(separator + 1);
    }
}

OPrinterInfo::DriverRecord OPrinterInfo::LoadDriverRecord() const {
    DriverRecord record;
    const auto takeFiles = [&record](const auto& info) {
        record.directory = OString(info.pDriverPath).GetPathDirectory();
        record.driverFile = FileNameOf(info.pDriverPath);
        record.dataFile = FileNameOf(info.pDataFile);
        record.configFile = FileNameOf(info.pConfigFile);
        record.helpFile = FileNameOf(info.pHelpFile);
        for (const wchar_t* path = info.pDependentFiles; path && *path; path += wcslen(path) + 1) {
            record.dependentFiles.Add(FileNameOf(path));
        }
        record.monitorName = info.pMonitorName;
    };

    PrinterAccess printer(handle, name, PRINTER_ACCESS_USE);
    if (const auto* info = printer.GetDriverInfo<DRIVER_INFO_6W>(6)) {
        takeFiles(*info);
        record.manufacturer = info->pszMfgName;
        record.hardwareId = info->pszHardwareID;
        record.provider = info->pszProvider;
    } else if (const auto* olderInfo = printer.GetDriverInfo<DRIVER_INFO_3W>(3)) {
        takeFiles(*olderInfo);
    }
    return record;
}
