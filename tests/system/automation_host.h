/*
 * Opens a printer through the library's automation exports and holds the handle for the life of
 * one object. Call puts that handle before the arguments, the constructor fails the test if the
 * open gave none, and the destructor closes it. Settings travel through two files in a temporary
 * directory of the host's own.
 */
#pragma once

#include "public/dal.h"
#include "support/test_printer.h"
#include "system/driver_directory.h"

// An open automation handle. `host.Call<BOOL>("DAL_Stock_Add", L"Name")` passes it as the first argument.
class AutomationHost : NonCopyable {
public:
    AutomationHost(const DriverDirectory& directory, const TestPrinter& printer)
        : library(directory), handle(library.Call<DAL_HANDLE>("DAL_Printer_Open", printer.GetHandle())) {
        EXPECT_TRUE(handle);
    }
    ~AutomationHost() { Call("DAL_Printer_Close"); }

    template <typename Result = void, typename... Arguments>
    Result Call(const char* name, Arguments... arguments) const {
        return library.Call<Result>(name, handle, arguments...);
    }

    std::vector<DalStockInfo> GetStocks() const {
        std::vector<DalStockInfo> stocks;
        // The answer is 156 as long as the index names a stock, so the number of records gathered
        // so far is the next index and any other answer ends the list.
        for (DalStockInfo stock; Call<i32>("DAL_Stock_Enumerate", i32(stocks.size()), &stock, 156u) == 156;) {
            stocks.push_back(stock);
        }
        return stocks;
    }
    // "USER=256, Box=257": the names with their paper ids.
    OString DescribeStocks() const {
        OString text;
        for (const DalStockInfo& stock : GetStocks())
            text += OString(", ") + stock.name + '=' + OString::FromInt(stock.paperId);
        return text.Mid(2);
    }

    void Import(std::string_view content, u32 sections = DAL_ALL_SECTIONS) const {
        Call("DAL_Settings_Import", files.Write("in.tds", content).GetWide(), sections);
    }
    std::string Export(u32 sections = DAL_ALL_SECTIONS) const {
        Call("DAL_Settings_Export", files.PathOf("out.tds").GetWide(), sections);
        return files.Read("out.tds");
    }

private:
    const DriverDirectory& library;
    // Declared after the library, because the call that opens it goes through that reference.
    DAL_HANDLE handle;
    TempDirectory files;
};
