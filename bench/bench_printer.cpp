/*
 * Installs a printer for the measurements and removes it afterwards, and passes settings calls on
 * to functions that are looked up by name in a loaded library. Removal runs before the printer is
 * added as well as at the end, so each installation starts afresh. An Automation neither loads the
 * module nor opens the printer it is given, and its destructor still calls into the module, so
 * both must outlive it.
 */
#include "bench/bench_printer.h"

#include "host/sheets/printer_setup.h"

// The export that dal.h declares under that name.
#define DAL_EXPORT(name) GetExport<decltype(name)>(library, #name)

namespace {

void RemovePrinter(const OString& name) {
    if (const UniquePrinter printer = OpenWithAllAccess(name)) DeletePrinter(printer.Get());
    // Done even if no printer could be opened, so that settings left without their printer go too.
    for (const char* node : {"LOCAL:", "USER:"}) SettingsKey().Delete(node, true);
}

UniquePrinter AddFreshPrinter(const ModelProfile& model) {
    RemovePrinter(model.driverName);  // An interrupted run leaves it behind.
    Require(RegisterDriver(model.driverName, model.dataFile, kConfigLibraryName), "the driver to be registered");
    UniquePrinter printer = CreatePrinter({.name = model.driverName, .driverName = model.driverName});
    Require(static_cast<bool>(printer), "the printer to be added");
    return printer;
}

}  // namespace

BenchPrinter::BenchPrinter(const ModelProfile& model)
    : name(model.driverName), handle(AddFreshPrinter(model)), library(handle.Get()) {
    Require(library.SendInstallEvent(), "the library to accept the printer");
}

BenchPrinter::~BenchPrinter() {
    // Removal opens a handle of its own, with the access that deleting needs.
    handle.Reset();
    RemovePrinter(name);
}

Automation::Automation(HMODULE module, HANDLE printer)
    : library(module), handle(DAL_EXPORT(DAL_Printer_Open)(printer)) {
    Require(handle, "an open Driver");
}

Automation::~Automation() { DAL_EXPORT(DAL_Printer_Close)(handle); }

void Automation::Load() const { DAL_EXPORT(DAL_Settings_Load)(handle); }

void Automation::Save() const { DAL_EXPORT(DAL_Settings_Save)(handle); }

void Automation::Export(const OString& path, u32 sections) const {
    DAL_EXPORT(DAL_Settings_Export)(handle, path.GetWide(), sections);
}

void Automation::Import(const OString& path, u32 sections) const {
    DAL_EXPORT(DAL_Settings_Import)(handle, path.GetWide(), sections);
}

void Automation::Reset(u32 sections) const { DAL_EXPORT(DAL_Settings_Reset)(handle, sections); }

int Automation::EnumerateStocks() const {
    auto* enumerate = DAL_EXPORT(DAL_Stock_Enumerate);
    DalStockInfo stock;
    int count = 0;
    while (enumerate(handle, count, &stock, sizeof stock) > 0) ++count;
    return count;
}
