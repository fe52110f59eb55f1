// Applies a settings file to a printer, and lists the stocks that it then has.
//
//     apply_settings "Label Printer" C:\Setup\Warehouse.tds
#include <dal.h>

#include <cstdio>
#include <vector>

#define CALL(name) reinterpret_cast<decltype(name)*>(reinterpret_cast<void*>(GetProcAddress(library, #name)))

// The library finds its data beside itself, so it is loaded from where the spooler keeps it.
static HMODULE LoadDriverLibrary(HANDLE printer) {
    DWORD size = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &size);
    std::vector<BYTE> record(size);
    if (!GetPrinterDriverW(printer, nullptr, 2, record.data(), size, &size)) return nullptr;
    return LoadLibraryW(reinterpret_cast<DRIVER_INFO_2W*>(record.data())->pConfigFile);
}

static bool ApplySettings(HMODULE library, HANDLE printer, const wchar_t* path) {
    // Another maker's driver has no such export.
    const DAL_HANDLE handle = CALL(DAL_Printer_Open) ? CALL(DAL_Printer_Open)(printer) : nullptr;
    if (!handle) return false;

    CALL(DAL_Settings_Import)(handle, path, DAL_ALL_SECTIONS);
    CALL(DAL_Settings_Save)(handle);

    DalStockInfo stock;
    for (int i = 0; CALL(DAL_Stock_Enumerate)(handle, i, &stock, sizeof stock) > 0; ++i) {
        std::printf("%ls: %.1f x %.1f mm\n", stock.name, stock.width / 1000.0, stock.length / 1000.0);
    }
    CALL(DAL_Printer_Close)(handle);
    return true;
}

int wmain(int argc, wchar_t** argv) {
    PRINTER_DEFAULTSW access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (argc != 3 || !OpenPrinterW(argv[1], &printer, &access)) return 1;

    const HMODULE library = LoadDriverLibrary(printer);
    const bool applied = library && ApplySettings(library, printer, argv[2]);
    if (library) FreeLibrary(library);
    ClosePrinter(printer);
    return applied ? 0 : 1;
}
