// Model data for tests: the shipped models, variants of them, and archives made on the spot.
//
//   TestPrinter printer(OptionsFor(kIndustrialModel));
//
//   CustomModel model(kDesktopModel);
//   TestPrinter printer(model.Set("Model", "Color=true\nColor.Spot=3").Install());
#pragma once

#include "core/library/platform.h"
#include "core/model/database/zip_format.h"
#include "models/catalog.h"
#include "support/test_printer.h"

inline TestPrinterOptions OptionsFor(const ModelProfile& model) {
    return {.driverName = model.driverName, .dataFile = model.dataFile};
}

// For a printer whose driver is the built library.
inline TestPrinterOptions Staged(TestPrinterOptions options) {
    options.useStagedLibrary = true;
    return options;
}

inline void PrintTo(const ModelProfile& model, std::ostream* out) { *out << model.name; }

struct TestEntry {
    std::string name;
    std::string content;
};

// The bytes of a ZIP file. Every entry is dated 3 February 2001, 04:05:06 local time.
ByteBuffer BuildArchive(const std::vector<TestEntry>& entries, ZipMethod method = ZipMethod::kDeflated);

// A model in an archive of its own. It has a fresh model code and a manufacturer without a base archive, so no entry is
// hidden and no cache knows it.
class CustomModel : NonCopyable {
public:
    // Without any entry.
    CustomModel();
    // With copies of all the entries of a shipped model, those of the base archive included.
    explicit CustomModel(const ModelProfile& original);
    ~CustomModel();

    // Gives "key=value" lines the last word in every section of a file ("Model", "Font", "BarCode", ...).
    CustomModel& Set(const std::string& file, const std::string& lines);
    // Adds or replaces a whole entry.
    CustomModel& Put(const std::string& name, const std::string& content);
    CustomModel& Remove(const std::string& name);
    // Replaces the binary DPL record.
    CustomModel& SetRecord(Bytes record);
    // Both rename the section that goes by the name.
    CustomModel& SetDriverName(const std::string& name);
    CustomModel& SetManufacturerCode(const std::string& code);

    const std::string& GetDriverName() const { return driverName; }
    const std::string& GetModelCode() const { return modelCode; }

    // Writes the archive into a driver directory, where it stays as long as this object. Call it once: the library
    // reads an archive only once.
    [[nodiscard]] TestPrinterOptions Install(const OString& directory = GetModuleDirectory());

private:
    std::string& GetContent(const std::string& name);
    void RenameSection(const std::string& name, const std::string& from, const std::string& to);

    std::string modelCode;
    std::string manufacturerCode = "zz";
    std::string driverName;
    std::vector<TestEntry> entries;
    OString installedPath;
};
