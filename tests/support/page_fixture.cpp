/*
 * Prepares the printer and the Driver for page tests on demand and runs windows under a script.
 * GetPrinter installs the desktop model if none was chosen, and GetDriver opens a Driver on it and
 * keeps it until CloseDriver. The Run methods queue the script first and then open the window,
 * which blocks until it is closed.
 */
#include "support/page_fixture.h"

#include "core/library/file.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/framework/page.h"

namespace {

class ProgramResources final : public ResourceProvider {
public:
    Bytes GetResourceData(const wchar_t* type, const wchar_t* name) override {
        return GetModuleResource(GetModuleHandleW(nullptr), type, name);
    }
};

}  // namespace

void PageTest::UsePrinter(const TestPrinterOptions& options) {
    // The Driver has to go before the printer it is open on is replaced.
    CloseDriver();
    printer.emplace(options);
    UseUnits(MeasurementSystem::kInches);
}

void PageTest::UseBilingualPrinter() {
    ByteBuffer library;
    ASSERT_TRUE(OFile::ReadAll(GetModuleDirectory() + "\\german_texts.dll", library));
    UsePrinter(bilingualModel.emplace(kDesktopModel).Put("base-r[deu].dll", ToText(library)).Install());
}

TestPrinter& PageTest::GetPrinter() {
    if (!printer) UsePrinter(kDesktopModel);
    return *printer;
}

void PageTest::RestrictUser() {
    constexpr u32 kAboveAdministrators = 4;
    GetSettings().SetDword("Settings:Local Access Level", kAboveAdministrators);
}

void PageTest::UseUnits(MeasurementSystem system) {
    GetSettings().SetDword("UserSettings:Measurement System", static_cast<u32>(system));
}

Driver& PageTest::GetDriver() {
    if (!driver) {
        driver = OpenTestDriver(GetPrinter(), nullptr, kOpenForPrinterFolder);
        // Lets templates that exist only in the test program be found by name like the shipped
        // ones.
        driver->GetUiResources().AddModule(std::make_unique<ProgramResources>());
    }
    return *driver;
}

int PageTest::RunSheet(const std::vector<PageDefinition>& pages, Script script, Here here) {
    // Opened before the script is queued, so that the script is not yet waiting while the Driver
    // opens.
    Driver& opened = GetDriver();
    ui.ExpectDialog(std::move(script), here);
    return UserInterface::RunSheet(opened, nullptr, opened.GetPrinterName(), pages) ? IDOK : IDCANCEL;
}

int PageTest::RunPage(const PageDefinition& page, Script script, Here here) {
    return RunSheet(std::vector{page}, std::move(script), here);
}

int PageTest::RunDialog(const PageDefinition& dialog, Script script, Here here) {
    Driver& opened = GetDriver();
    ui.ExpectDialog(std::move(script), here);
    return RunModalDialog(opened, nullptr, dialog.templateName, dialog.procedure);
}

void PageTest::ExpectMessage(u32 textId, int answer, Here here) {
    // Loading the text may open the Driver, so this too comes before the expectation is set.
    const OString text = LoadText(textId);
    EXPECT_FALSE(text.IsEmpty()) << "There is no text " << textId;
    ui.ExpectMessage(text, answer, here);
}
