#include "core/ui/pages/tools.h"

#include "host/stand_ins/stand_ins.h"
#include "resources/tools_ids.h"
#include "support/page_fixture.h"

namespace {

class Tools : public PageTest {
protected:
    ~Tools() override { CloseDriver(); }

    // The actions in order: "-" is a separator, and brackets mark what is disabled.
    OString ReadMenu(Dialog& sheet, int buttonId) {
        StringArray items;
        ui.ExpectMenu([&](Menu& menu) {
            for (int i = 0; i < GetMenuItemCount(menu.GetHandle()); ++i) {
                const int command = GetMenuItemID(menu.GetHandle(), i);
                const OString action = OString::FromInt(command - 0x7000);
                items.Add(command <= 0 ? "-" : menu.IsEnabled(command) ? action : "(" + action + ")");
            }
        });
        sheet.Click(buttonId);
        return items.Join(" ");
    }

    StandIns standIns;
};

TEST_F(Tools, OffersOnlyWhatThePrinterHas) {
    RunPage(GetToolsPage(), [&](Dialog& sheet) {
        EXPECT_EQ(ReadMenu(sheet, IDC_TOOLS_PRINT_MENU), "1 1001 2 - 10");
        EXPECT_EQ(ReadMenu(sheet, IDC_TOOLS_ACTION_MENU), "4 3 - 7 - 16 1015");
        EXPECT_EQ(ReadMenu(sheet, IDC_TOOLS_CONFIGURE_MENU), "1025 1026 - 11");
        EXPECT_TRUE(sheet.IsEnabled(IDC_TOOLS_DRIVER_SETTINGS));
        for (const int id : {IDC_TOOLS_STATUS_MONITORING, IDC_TOOLS_LOGGING, IDC_TOOLS_CACHE}) {
            EXPECT_FALSE(sheet.IsEnabled(id)) << id;
        }
    });
}

TEST_F(Tools, ARestrictedUserCanOnlyPrintAndFeed) {
    UsePrinter(MonitoredOptionsFor(kRfidModel));
    RestrictUser();
    RunPage(GetToolsPage(), [&](Dialog& sheet) {
        EXPECT_EQ(ReadMenu(sheet, IDC_TOOLS_ACTION_MENU), "4 3 - (7) - (16) (1015)");
        EXPECT_EQ(ReadMenu(sheet, IDC_TOOLS_CONFIGURE_MENU), "(1025) (1026) (13) - (11)");
        EXPECT_EQ(sheet.GetEnabledControls(),
                  (std::vector{IDC_TOOLS_PRINT_MENU, IDC_TOOLS_ACTION_MENU, IDC_TOOLS_CONFIGURE_MENU}));
    });
}

TEST_F(Tools, AnItemRunsItsAction) {
    RunPage(GetToolsPage(), [&](Dialog& sheet) {
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_EQ(menu.GetText(GetToolCommand(Action::kSendFile)), "Send File to Printer...");
            EXPECT_EQ(menu.GetText(GetToolCommand(Action::kFormFeed)), "Feed One Label");
            menu.Choose(GetToolCommand(Action::kFormFeed));
        });
        sheet.Click(IDC_TOOLS_ACTION_MENU);
    });
    EXPECT_TRUE(standIns.rendering.GetSentData().starts_with("\002F"));
}

TEST_F(Tools, FollowsThePortEachTimeItIsShown) {
    UsePrinter(MonitoredOptionsFor(kIndustrialModel));
    RunSheet({GetToolsPage(), UserInterface::GetPage(PageId::kRegionalSettings)}, [&](Dialog& sheet) {
        EXPECT_TRUE(sheet.IsEnabled(IDC_TOOLS_STATUS_MONITORING));
        sheet.OpenPage("Regional");
        standIns.monitor.monitoringSupported = false;
        GetDriver().GetMonitor().Invalidate();
        sheet.OpenPage("Tools");
        EXPECT_FALSE(sheet.IsEnabled(IDC_TOOLS_STATUS_MONITORING));
    });
}

}  // namespace
