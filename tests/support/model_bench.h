// Printer models for tests of the model layer.
#pragma once

#include "dpl/dpl_printer_model.h"
#include "support/test_models.h"

std::unique_ptr<DplPrinterModel> OpenModel(const TestPrinter& printer);

// One printer with several small models to switch between. Each variant is a text of "key=value" lines that serves as
// all of a model's sections at once: manufacturer, model, drawing, bar codes and so on.
class ModelBench {
public:
    explicit ModelBench(const std::vector<std::string>& variants, const std::vector<TestEntry>& moreFiles = {});

    // A new model of that variant, valid until the next call.
    DplPrinterModel& Use(size_t variant = 0);
    const TestPrinter& GetPrinter() const { return printer; }
    const PrinterSettingsKey& GetKey() const { return key; }

private:
    CustomModel data;
    TestPrinter printer;
    PrinterSettingsKey key;
    std::unique_ptr<DplPrinterModel> model;
};

// Runs check(model, row) for each row of a table, on a model made of the row's `lines`.
template <typename Row, size_t kCount, typename Check>
void ForEachModel(const Row (&rows)[kCount], Check check) {
    std::vector<std::string> variants;
    for (const Row& row : rows) variants.emplace_back(row.lines);
    ModelBench bench(variants);
    for (size_t i = 0; i < kCount; ++i) {
        SCOPED_TRACE(variants[i]);
        check(bench.Use(i), rows[i]);
    }
}
