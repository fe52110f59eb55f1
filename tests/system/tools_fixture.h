// The Tools page of the built library, on a monitored printer with the demo stand-ins behind it.
#pragma once

#include "core/ui/pages/tools.h"
#include "host/stand_ins/demo.h"
#include "resources/tools_ids.h"
#include "support/sheet_fixture.h"
#include "support/test_driver.h"

class ToolsTest : public SheetTest {
protected:
    void SetUp() override {
        UsePrinter(MonitoredOptionsFor(kIndustrialModel));
        standIns.emplace(GetLibrary().GetModule());
        ASSERT_TRUE(standIns->monitor.InstallIn(GetInstalledDriverDirectory()));
        UseDemoCache(standIns->rendering);
        UseDemoPrinter(*standIns);
        UseDemoMonitor(standIns->monitor, GetPrinter().GetName());
    }

    // Runs the script on the window that a button of the Tools page opens.
    void OpenTool(int buttonId, Script script, std::optional<Action> menuChoice = {}) {
        RunDeviceSheet([&](Dialog& sheet) {
            sheet.OpenPage("Tools");
            if (menuChoice) ui.ExpectMenu(GetToolCommand(*menuChoice));
            ui.ExpectDialog(std::move(script));
            sheet.Click(buttonId);
        });
    }

    std::optional<StandIns> standIns;
};
