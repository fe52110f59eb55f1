// What the measurements run on: a freshly installed printer, and the exports of the built library.
#pragma once

#include "bench/measuring.h"
#include "core/settings/printer_settings_key.h"
#include "host/sheets/config_library.h"
#include "models/catalog.h"
#include "public/dal.h"

template <typename Function>
Function* GetExport(HMODULE library, const char* name) {
    Function* function = GetFunction<Function>(library, name);
    Require(function, "the export " + OString(name));
    return function;
}

// Has the stocks and settings that the installation gives it. The driver's files must be installed already.
class BenchPrinter : NonCopyable {
public:
    explicit BenchPrinter(const ModelProfile& model);
    ~BenchPrinter();

    const OString& GetName() const { return name; }
    HANDLE GetHandle() const { return handle.Get(); }
    PrinterSettingsKey GetSettings() const { return PrinterSettingsKey(name); }
    ConfigLibrary& GetLibrary() { return library; }
    HMODULE GetModule() const { return library.GetModule(); }

private:
    OString name;
    UniquePrinter handle;
    ConfigLibrary library;
};

// An open Driver, through the automation interface.
class Automation : NonCopyable {
public:
    Automation(HMODULE module, HANDLE printer);
    explicit Automation(const BenchPrinter& printer) : Automation(printer.GetModule(), printer.GetHandle()) {}
    ~Automation();

    void Load() const;
    void Save() const;
    void Export(const OString& path, u32 sections) const;
    void Import(const OString& path, u32 sections) const;
    void Reset(u32 sections) const;
    // Asks for each in turn, and gives their number.
    int EnumerateStocks() const;

private:
    HMODULE library;
    DAL_HANDLE handle;
};
