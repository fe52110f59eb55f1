#include "core/printer/driver_interface.h"
#include "core/printer/resources/window_registry.h"
#include "host/sheets/common_sheet.h"
#include "host/stand_ins/general_page_stand_in.h"
#include "host/stand_ins/rendering_stand_in.h"
#include "support/test_models.h"
#include "support/ui_driver.h"
#include "system/driver_directory.h"

namespace {

class GeneralPage : public testing::Test {
protected:
    // The printer's properties as Windows shows them: its own page, then the driver's.
    void RunProperties(const TestPrinter& printer, UiDriver::Script script) {
        std::wstring name = printer.GetName().GetWide();
        Header header{
            {.cbSize = sizeof(DEVICEPROPERTYHEADER), .hPrinter = printer.GetHandle(), .pszPrinterName = name.data()},
            this};
        ui.ExpectDialog(std::move(script));
        EXPECT_GE(RunCommonSheet(EntryPoint, &header), 0);
    }

    UiDriver ui;
    DriverDirectory library;
    RenderingStandIn rendering{library.GetModule()};
    GeneralPageStandIn page;

private:
    struct Header : DEVICEPROPERTYHEADER {
        GeneralPage* test;
    };

    static LONG CALLBACK EntryPoint(PROPSHEETUI_INFO* info, LPARAM parameter) {
        GeneralPage& test = *reinterpret_cast<Header*>(info->lParamInit)->test;
        if (info->Reason == PROPSHEETUI_REASON_INIT) {
            INSERTPSUIPAGE_INFO insert{sizeof insert, PSUIPAGEINSERT_HPROPSHEETPAGE, INSPSUIPAGE_MODE_LAST_CHILD,
                                       reinterpret_cast<ULONG_PTR>(test.page.CreatePage())};
            info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&insert));
        }
        return test.library.Call<LONG>("DrvDevicePropertySheets", info, parameter);
    }
};

TEST_F(GeneralPage, ItsButtonPrintsTheDriversTestPageAndItsSheetIsRegistered) {
    const TestPrinter printer(OptionsFor(kDesktopModel));
    RunProperties(printer, [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetPageTitle(), "General");
        EXPECT_EQ(FindRegisteredWindow(printer.GetName() + ":Properties"), sheet.GetWindow());
        sheet.Click(GeneralPageStandIn::kPrintTestPage);
        sheet.Click(GeneralPageStandIn::kPreferences);
    });
    EXPECT_EQ(page.clicks, std::vector{GeneralPageStandIn::kPreferences});
    ASSERT_EQ(rendering.jobs.size(), 1);
    EXPECT_EQ(rendering.jobs[0].name, "Printer Test");
    EXPECT_FALSE(FindRegisteredWindow(printer.GetName() + ":Properties"));
}

TEST_F(GeneralPage, GivesWayToAboutWhenTheModelAsks) {
    CustomModel model(kDesktopModel);
    const TestPrinter printer(model.Set("OEM", "About.Default=true").Install(library.GetPath()));
    RunProperties(printer, [](Dialog& sheet) { EXPECT_EQ(sheet.GetPageTitle(), "About"); });
}

}  // namespace
