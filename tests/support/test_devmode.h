// A test printer together with its model, and DEVMODEs of other shapes.
#pragma once

#include "core/model/devmode/devmode_ref.h"
#include "core/model/media/stock_list.h"
#include "core/model/plug_in.h"
#include "support/model_bench.h"

class ModelPrinter : public TestPrinter {
public:
    explicit ModelPrinter(const TestPrinterOptions& options) : TestPrinter(options), model(OpenModel(*this)) {}
    explicit ModelPrinter(const ModelProfile& profile = kIndustrialModel) : ModelPrinter(OptionsFor(profile)) {}

    DevModeRef MakeDefault() const;
    // Stores one more stock.
    void AddStock(const OString& name, const FormData& data) const;

    const std::unique_ptr<PrinterModel> model;
};

std::unique_ptr<FormItem> MakeStock(const OString& name, const FormData& data);

// The DEVMODE with its public part cut short. Zeros behind the halftone block keep the total a multiple of four, so
// that it can end at a guard page.
ByteBuffer WithPublicSize(const DevModeRef& devMode, u16 publicSize);
// The Windows 9x form: the short ANSI public part and the model part.
ByteBuffer ToAnsiBytes(const DevModeRef& devMode);

// Hexadecimal, for comparisons that show where two DEVMODEs differ.
inline OString ToHex(Bytes bytes) { return OString::FromHex(bytes.data(), static_cast<int>(bytes.size())); }
