// The driver settings, logging, the cache and Send File, reached by clicks on the Tools page of the built library.
#include "resources/cache_contents_ids.h"
#include "resources/cache_settings_ids.h"
#include "resources/logging_ids.h"
#include "resources/printer_specifications_ids.h"
#include "resources/regional_settings_ids.h"
#include "system/tools_fixture.h"

namespace {

using ToolsPage = ToolsTest;

TEST_F(ToolsPage, OpensTheDriverSettings) {
    OpenTool(IDC_TOOLS_DRIVER_SETTINGS, [](Dialog& sheet) {
        EXPECT_EQ(sheet.GetPageTitles(), (Texts{"Administration", "Network Settings", "Regional", "Specifications"}));
        sheet.OpenPage("Regional");
        sheet.Select(IDC_REGIONAL_UNITS, "Millimeters");
        sheet.Apply();
        sheet.OpenPage("Specifications");
        sheet.Fill(IDC_SPECS_UNPRINTABLE_WIDTH, "3");
        sheet.Ok();
    });
    EXPECT_EQ(GetSettings().GetDword("Settings:Unprintable Width"), 3000);
}

TEST_F(ToolsPage, OpensLogging) {
    OpenTool(IDC_TOOLS_LOGGING, [](Dialog& dialog) {
        dialog.Check(IDC_LOGGING_KEEP_LOG);
        dialog.Ok();
    });
    EXPECT_TRUE(GetSettings().GetBool("Settings:Logging/Logging", false));
}

TEST_F(ToolsPage, OpensTheCache) {
    OpenTool(IDC_TOOLS_CACHE, [](Dialog& sheet) {
        sheet.Fill(IDC_CACHE_SIZE, "128");
        sheet.Apply();
        sheet.OpenPage("Cache Contents");
        EXPECT_EQ(sheet.GetItems(IDC_CACHE_OBJECTS).size(), 5);
        EXPECT_GE(sheet.GetText(IDC_CACHE_DETAILS).Find("Memory free:\t110 K"), 0);
    });
}

TEST_F(ToolsPage, SendsAFile) {
    SKIP_WITHOUT_THREADS();
    const TempDirectory directory;
    RunDeviceSheet([&](Dialog& sheet) {
        sheet.OpenPage("Tools");
        ui.ExpectMenu(GetToolCommand(Action::kSendFile));
        ui.ExpectFileDialog(directory.Write("label.prn", "\002L\rE\r"));
        sheet.Click(IDC_TOOLS_ACTION_MENU);
    });
    EXPECT_EQ(standIns->rendering.GetSentData(), "\002L\rE\r");
}

}  // namespace
