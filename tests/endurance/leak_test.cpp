// A host that stays up for months must get back everything that the library takes.
#include "core/ui/pages/tools.h"
#include "endurance/cycles.h"
#include "endurance/library_client.h"
#include "endurance/resource_usage.h"
#include "host/stand_ins/demo.h"
#include "resources/about_ids.h"
#include "resources/fonts_ids.h"
#include "resources/page_setup_ids.h"
#include "resources/tools_ids.h"
#include "support/sample_settings.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"
#include "system/automation_host.h"

namespace {

// Two cycles let SheetsLeaveNothing both accept (cycle 0) and cancel (cycle 1) before the count
// starts, so what either path sets up once is not taken for a leak.
constexpr int kWarmUpCycles = 2;

// How a dialog is reached from a sheet.
struct Way {
    const char* page;
    int button;
    // With 0 the button opens the dialog itself; otherwise it opens a menu, from which this
    // command is picked.
    int menuCommand = 0;
};

constexpr Way kDocumentDialogs[] = {
    {"Page Setup", IDC_SETUP_MANAGE_PRESETS},
    {"Page Setup", IDC_SETUP_ADVANCED},
    {"About", IDC_ABOUT_INFORMATION},
};

constexpr Way kDeviceDialogs[] = {
    {"Fonts", IDC_FONTS_FONT_MENU, IDM_FONTS_NEW_BAR_CODE},
    {"Fonts", IDC_FONTS_FONT_MENU, IDM_FONTS_NEW_RFID},
    {"Fonts", IDC_FONTS_FONT_MENU, IDM_FONTS_NEW_SUBSTITUTION},
    {"Fonts", IDC_FONTS_FONT_MENU, IDM_FONTS_DOWNLOAD},
    {"Fonts", IDC_FONTS_FONT_MENU, IDM_FONTS_ADD_OPTIONAL},
    {"Fonts", IDC_FONTS_FONT_MENU, IDM_FONTS_ADD_USER_DEFINED},
    {"Fonts", IDC_FONTS_TOOLS_MENU, IDM_FONTS_SETTINGS},
    {"Tools", IDC_TOOLS_ACTION_MENU, GetToolCommand(Action::kSendCommand)},
    {"Tools", IDC_TOOLS_CONFIGURE_MENU, GetToolCommand(Action::kInstalledFeatures)},
    {"Tools", IDC_TOOLS_CONFIGURE_MENU, GetToolCommand(Action::kRfidOptions)},
    {"Tools", IDC_TOOLS_DRIVER_SETTINGS},
    {"Tools", IDC_TOOLS_STATUS_MONITORING},
    {"Tools", IDC_TOOLS_LOGGING},
    {"Tools", IDC_TOOLS_CACHE},
};

void Paint(const Dialog& dialog) {
    // RDW_UPDATENOW has the windows painted before the call returns, so the drawing code runs in
    // each cycle and its GDI objects come under the count.
    RedrawWindow(dialog.GetWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void VisitEveryPage(Dialog& dialog) {
    // A dialog without tabs is its own page and has no titles to go through.
    if (dialog.GetPage() == dialog.GetWindow()) return Paint(dialog);
    for (const OString& title : dialog.GetPageTitles()) {
        dialog.OpenPage(title);
        Paint(dialog);
    }
}

void VisitDialogs(UiDriver& ui, Dialog& sheet, std::span<const Way> ways) {
    for (const Way& way : ways) {
        sheet.OpenPage(way.page);
        // The menu and the dialog are announced before the click, because the click is what opens
        // them.
        if (way.menuCommand) ui.ExpectMenu(way.menuCommand);
        ui.ExpectDialog(VisitEveryPage);
        sheet.Click(way.button);
    }
}

// The user accepts or cancels them in turn.
void OpenBothSheets(LibraryClient client, int cycle) {
    const bool accepts = cycle % 2 == 0;
    UiDriver ui;
    for (const auto show : {&LibraryClient::ShowDocumentSheet, &LibraryClient::ShowDeviceSheet}) {
        ui.ExpectDialog([&](Dialog& sheet) {
            VisitEveryPage(sheet);
            // A script that ends without Ok() cancels the sheet, which is why odd cycles expect
            // CPSUI_CANCEL.
            if (accepts) sheet.Ok();
        });
        EXPECT_EQ((client.*show)(), accepts ? CPSUI_OK : CPSUI_CANCEL);
    }
}

void AskAsAnApplication(LibraryClient client) {
    // Without an output buffer DC_PAPERS only gives the number of papers.
    EXPECT_GT(client.GetCapability(DC_PAPERS), 1);
    EXPECT_FALSE(client.GetDriverDefault().empty());
    EXPECT_FALSE(client.Merge({}).empty());
}

// The printer has a stock, a preset and a font of every kind.
class Leaks : public testing::Test {
protected:
    void SetUp() override {
        const AutomationHost host(library, printer);
        host.Import(sample);
        // The host is gone when this method ends, so the sample must be saved for the cycles,
        // which open the printer anew, to find it.
        host.Call("DAL_Settings_Save");
    }

    static Growth MeasureCycles(HMODULE module, int cycles, const std::function<void(int cycle)>& run) {
        const auto repeat = [&](int count) {
            // Numbering starts at 0 in the warm-up and again in the measured part. After a failure
            // no further cycle runs, as up to 1000 repeats of the same message would bury the
            // first.
            for (int cycle = 0; cycle < count && !HasFailure(); ++cycle) run(cycle);
        };
        return MeasureGrowth(
            module, [&] { repeat(kWarmUpCycles); }, [&] { repeat(cycles); });
    }

    // The stand-ins keep logs, so each cycle has its own.
    Growth MeasureWithPrinter(int cycles, const std::function<void(int cycle)>& run) {
        return MeasureCycles(library.GetModule(), cycles, [&](int cycle) {
            StandIns standIns(library.GetModule());
            EXPECT_TRUE(standIns.monitor.InstallIn(library.GetPath()));
            UseDemo(standIns);
            run(cycle);
        });
    }

    const std::string sample = MakeSampleSettingsFile();
    DriverDirectory library;
    TestPrinter printer{MonitoredOptionsFor(kRfidModel)};
};

TEST_F(Leaks, AutomationCyclesLeaveNothing) {
    const auto automate = [&](int) {
        const AutomationHost host(library, printer);
        host.Import(sample);
        EXPECT_TRUE(host.Call<BOOL>("DAL_Stock_Add", L"Box"));
        // Taken out again before the save, so each cycle starts from the same stocks and the
        // stored settings do not grow.
        EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Stock_RemoveName", L"Box"));
        EXPECT_TRUE(host.Call<BOOLEAN>("DAL_Printer_Action", Action::kPrintTestPage));
        host.Call("DAL_Settings_Save");
        host.Call("DAL_Settings_Load");
        EXPECT_NE(host.Export().find("Sample"), std::string::npos);
        AskAsAnApplication({library.GetModule(), printer});
    };
    // An empty Growth is the only pass: one resource that grew by one fails the test, and the
    // message names it. The 40 cycles become 20 in a 32-bit build.
    EXPECT_EQ(MeasureWithPrinter(ChooseCycles(1000, 40), automate), Growth());
}

TEST_F(Leaks, SheetsLeaveNothing) {
    const auto open = [&](int cycle) { OpenBothSheets({library.GetModule(), printer}, cycle); };
    EXPECT_EQ(MeasureWithPrinter(ChooseCycles(100, 4), open), Growth());
}

TEST_F(Leaks, DialogsOfThePagesLeaveNothing) {
    const auto open = [&](int) {
        LibraryClient client(library.GetModule(), printer);
        UiDriver ui;
        // The same UiDriver serves the sheet and the dialogs opened from it. VisitDialogs never
        // presses Ok, so the sheet is cancelled.
        ui.ExpectDialog([&](Dialog& sheet) { VisitDialogs(ui, sheet, kDocumentDialogs); });
        client.ShowDocumentSheet();
        ui.ExpectDialog([&](Dialog& sheet) { VisitDialogs(ui, sheet, kDeviceDialogs); });
        client.ShowDeviceSheet();
    };
    // Half of one cycle would be 0 in a 32-bit build; ChooseCycles raises it to 1, so the dialogs
    // are still opened.
    EXPECT_EQ(MeasureWithPrinter(ChooseCycles(10, 1), open), Growth());
}

TEST_F(Leaks, LoadingAndFreeingLeavesNothing) {
    constexpr int kLoadsPerSheet = 10;
    // The temporary frees the library at the end of this statement. Only the number is kept, since
    // the gauge for window classes needs the address even while nothing is loaded there.
    const HMODULE address = StagedLibrary().Get();
    const auto loadUseAndFree = [&](int cycle) {
        // If anything still held the library, the cycle would only add a reference and not test
        // loading at all. A failed ASSERT leaves just this lambda; the loop then stops on
        // HasFailure.
        ASSERT_FALSE(GetModuleHandleW(GetStagedLibraryPath().GetWide())) << "The library has stayed loaded";
        const StagedLibrary loaded;
        // At another address the window classes would be looked up for the wrong module.
        ASSERT_EQ(loaded.Get(), address);
        // Declared after `loaded` and so destroyed before it, while the library is still in place.
        const RenderingStandIn rendering(address);
        AskAsAnApplication({address, printer});
        loaded.Call("DAL_Printer_Close", loaded.Call<DAL_HANDLE>("DAL_Printer_Open", printer.GetHandle()));
        // Of 20 cycles, 0 and 10 open the sheets. The division turns these into 0 and 1, so one
        // pair is accepted and the other cancelled; passing `cycle` itself would accept both.
        if (cycle % kLoadsPerSheet == 0) OpenBothSheets({address, printer}, cycle / kLoadsPerSheet);
    };
    EXPECT_EQ(MeasureCycles(address, ChooseCycles(200, 20), loadUseAndFree), Growth());
}

}  // namespace
