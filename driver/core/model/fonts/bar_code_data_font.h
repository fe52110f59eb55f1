// A data font whose text is printed as a bar code.
#pragma once

#include "core/model/fonts/bar_code_block.h"
#include "core/model/fonts/data_font.h"

class PrinterModel;
struct CapabilitiesData;

// Module widths are given in these.
constexpr u32 kThousandthsPerInch = 1000;

enum class HumanReadable { kNone, kAbove, kBelow };

class BarCodeDataFont final : public DataFont {
public:
    BarCodeDataFont();
    std::unique_ptr<DataFont> Clone() const override { return std::make_unique<BarCodeDataFont>(*this); }
    BarCodeDataFont* AsBarCode() override { return this; }

    bool IsTwoDimensional() const { return kind == DataFontKind::kTwoDimensional; }
    Symbology GetSymbology() const;
    // Keeps common option, module width and human-readable line, and writes the symbology's defaults. Between
    // one-dimensional symbologies the other words stay too.
    void SetSymbology(Symbology symbology);

    // The style, 0 to 3.
    u16 GetCommonOption() const;
    void SetCommonOption(u16 option);

    u16 GetModuleWidthDots() const;
    // In thousandths of an inch. A width above 0 takes at least one dot.
    i32 GetModuleWidth() const;
    void SetModuleWidth(i32 thousandths);
    // Sets the resolution and keeps the module as wide as it was.
    void ConvertToResolution(u32 dpi);

    // Wide to narrow, in hundredths. One-dimensional symbologies only.
    u32 GetRatio() const;
    void SetRatio(u32 hundredths);

    HumanReadable GetHumanReadable() const;
    void SetHumanReadable(HumanReadable mode);

    // Whether the printer draws this symbology with these options.
    bool IsSupportedBy(const CapabilitiesData& capabilities) const;
    bool IsSupportedByModel(const PrinterModel& model) const;

    BarCodeBlock block{};

private:
    bool AcceptsKind(DataFontKind recordKind) const override;
    MutableBytes GetBlockBytes() override { return AsMutableBytes(block); }

    void Reset(Symbology symbology);
    void ApplySymbologyDefaults(Symbology symbology);
};

bool IsTwoDimensionalSymbology(Symbology symbology);
// Whether bars of these widths in dots meet the BarRatio bits of a symbology's options.
bool IsBarRatioAllowed(u32 narrow, u32 wide, u32 options);
// Whether the model prints that choice of digits behind a UPC or EAN code.
bool IsSupplementAllowed(const CapabilitiesData& capabilities, u16 supplement);
// The symbologies that the editors offer, in their order.
std::span<const Symbology> ListBarCodeSymbologies();

// A choice for an option word, with the bit of the symbology's options that the printer needs for it.
struct BarCodeChoice {
    u16 value;
    u32 option;
};
inline constexpr BarCodeChoice kDataMatrixLevels[] = {
    {0, DataMatrixOption::kEcc000},   {10, DataMatrixOption::kEcc010},  {40, DataMatrixOption::kEcc040},
    {50, DataMatrixOption::kEcc050},  {60, DataMatrixOption::kEcc060},  {70, DataMatrixOption::kEcc070},
    {80, DataMatrixOption::kEcc080},  {90, DataMatrixOption::kEcc090},  {100, DataMatrixOption::kEcc100},
    {110, DataMatrixOption::kEcc110}, {120, DataMatrixOption::kEcc120}, {130, DataMatrixOption::kEcc130},
    {140, DataMatrixOption::kEcc140}, {200, DataMatrixOption::kEcc200},
};
