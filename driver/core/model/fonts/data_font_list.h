// The printer's bar-code and RFID fonts.
#pragma once

#include "core/model/fonts/data_font.h"
#include "core/model/fonts/record_collection.h"

class OFile;
class OutputStream;
class PrinterModel;

// Names are unique without regard to case.
class DataFontList : public HashedCollection<DataFont> {
public:
    DataFontList() = default;
    DataFontList(const DataFontList& other) : HashedCollection(other) {}
    // The list then counts as changed when the new content differs from the old.
    DataFontList& operator=(const DataFontList& other);

    // A listed font of that name is deleted and gives up its place.
    DataFont* AddOrReplace(std::unique_ptr<DataFont> font);

    void Load(const PrinterModel& model);
    void Save(const PrinterModel& model);

    // Each gives the number of fonts. The readers drop what the model cannot print, and fit the rest to it.
    int WriteBarCodeText(OutputStream& stream) const;
    int WriteRfidText(OutputStream& stream) const;
    int ReadBarCodeText(OFile& file, const PrinterModel& model);
    int ReadRfidText(OFile& file, const PrinterModel& model);
    // A "TBF1" file, from the file's position on.
    int ReadLegacyFile(OFile& file, const PrinterModel& model);
};
