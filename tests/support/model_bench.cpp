/*
 * Packs several small models into one installed printer and switches between them. Install writes
 * each variant as a numbered section, and Use stores that number in the printer's settings and
 * opens a model anew.
 */
#include "support/model_bench.h"

#include "core/model/plug_in.h"
#include "core/settings/printer_info.h"

namespace {

TestPrinterOptions Install(CustomModel& data, const std::vector<std::string>& variants,
                           const std::vector<TestEntry>& moreFiles) {
    std::string sections;
    for (size_t i = 0; i < variants.size(); ++i) {
        const std::string name = std::to_string(i);
        // Variant 0 becomes the section "[0]", and all its links, such as "Font=0", lead back to
        // it.
        sections += '[' + name + "]\n";
        for (const char* link : {"BarCode", "Drawing", "Features", "Font", "Method", "RFID", "~CustomData"}) {
            sections += link + ('=' + name) + '\n';
        }
        sections += "Encodings=Model:" + name + '\n' + variants[i] + '\n';
    }
    data.Put("Model.d", sections).Put("Manufacturer.d", sections);
    for (const auto& [name, content] : moreFiles) data.Put(name, content);
    return data.Install();
}

}  // namespace

std::unique_ptr<DplPrinterModel> OpenModel(const TestPrinter& printer) {
    PrinterModel* model = CreateDplPrinterModel(OPrinterInfo(printer.GetHandle())).release();
    // The same object changes hands under its derived type, so it is released first to have one
    // owner.
    return std::unique_ptr<DplPrinterModel>(&DplPrinterModel::From(*model));
}

ModelBench::ModelBench(const std::vector<std::string>& variants, const std::vector<TestEntry>& moreFiles)
    : printer(Install(data, variants, moreFiles)), key(printer.GetKey()), model(OpenModel(printer)) {}

DplPrinterModel& ModelBench::Use(size_t variant) {
    key.SetString("Settings:Table/Model", OString::FromUnsigned(variant));
    key.SetString("Settings:Table/Manufacturer", OString::FromUnsigned(variant));
    model->InvalidateCache();
    // The new model is opened before the old one is deleted, which ends references from earlier
    // calls.
    model = OpenModel(printer);
    return *model;
}
