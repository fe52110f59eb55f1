#include "support/sheet_fixture.h"

#include "core/printer/resources/length_format.h"

void SheetTest::UsePrinter(const TestPrinterOptions& options) {
    library.reset();
    printer.emplace(Staged(options));
    library.emplace(printer->GetHandle());
    EXPECT_TRUE(library->GetModule()) << "The library does not load: error " << GetLastError();
    GetSettings().SetDword("UserSettings:Measurement System", static_cast<u32>(MeasurementSystem::kInches));
}

TestPrinter& SheetTest::GetPrinter() {
    if (!printer) UsePrinter(kDesktopModel);
    return *printer;
}

ConfigLibrary& SheetTest::GetLibrary() {
    GetPrinter();
    return *library;
}

LONG SheetTest::RunDocumentSheet(ByteBuffer& devMode, Script script, Here here) {
    ByteBuffer in = std::exchange(devMode, ByteBuffer(GetLibrary().GetDevMode().size()));
    ui.ExpectDialog(std::move(script), here);
    return library->ShowDocumentSheet(AsDevMode(in), AsDevMode(devMode), DM_IN_BUFFER | DM_OUT_BUFFER);
}

LONG SheetTest::RunPreferences(Script script, Here here) {
    ConfigLibrary& loaded = GetLibrary();
    ui.ExpectDialog(std::move(script), here);
    return loaded.ShowDocumentSheet(nullptr, nullptr, DM_UPDATE);
}

LONG SheetTest::RunDeviceSheet(Script script, Here here) {
    ConfigLibrary& loaded = GetLibrary();
    ui.ExpectDialog(std::move(script), here);
    return loaded.ShowDeviceSheet();
}
