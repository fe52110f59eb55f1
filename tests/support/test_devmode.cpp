#include "support/test_devmode.h"

#include "core/model/devmode/halftone_block.h"

DevModeRef ModelPrinter::MakeDefault() const {
    DevModeRef devMode;
    devMode.CreateDefault(*model);
    return devMode;
}

void ModelPrinter::AddStock(const OString& name, const FormData& data) const {
    StockList stocks;
    stocks.Load(model.get());
    stocks.Append(MakeStock(name, data));
    stocks.Normalize();
    EXPECT_TRUE(stocks.Save(model.get()));
}

std::unique_ptr<FormItem> MakeStock(const OString& name, const FormData& data) {
    auto stock = std::make_unique<FormItem>();
    stock->SetName(name);
    stock->SetData(data);
    return stock;
}

ByteBuffer WithPublicSize(const DevModeRef& devMode, u16 publicSize) {
    const Bytes privatePart = GetPrivatePart(devMode.Get());
    ByteBuffer bytes(devMode.GetBytes().first(publicSize));
    bytes.Append(privatePart.first(sizeof(HalftoneBlock)));
    bytes.SetSize((bytes.size() + 3) / 4 * 4);
    bytes.Append(privatePart.subspan(sizeof(HalftoneBlock)));
    auto* header = reinterpret_cast<DEVMODEW*>(bytes.data());
    header->dmSize = publicSize;
    header->dmDriverExtra = bytes.size() - publicSize;
    return bytes;
}

ByteBuffer ToAnsiBytes(const DevModeRef& devMode) {
    ByteBuffer bytes(kAnsiPublicSize);
    bytes.Append(devMode.GetBytes().last(GetDplDevModePartSize()));
    auto* ansi = reinterpret_cast<DEVMODEA*>(bytes.data());
    ansi->dmSize = kAnsiPublicSize;
    ansi->dmDriverExtra = GetDplDevModePartSize();
    ExportAnsiDevMode(ansi, devMode.Get());
    return bytes;
}
