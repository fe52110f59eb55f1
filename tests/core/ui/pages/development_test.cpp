/*
 * Runs the development options dialog and checks what it leaves in the settings and what its
 * performance tests ask of the rendering part. Each script is queued before the dialog starts,
 * because the dialog keeps control until it closes. Switches are chosen partly from a button's
 * menu and partly on pages, and are stored together on OK. The performance tests act at once and
 * write a line each into a results field.
 */
#include "core/ui/pages/development.h"

#include "core/ui/framework/page.h"
#include "host/stand_ins/stand_ins.h"
#include "resources/development_ids.h"
#include "support/page_fixture.h"

namespace {

class Development : public PageTest {
protected:
    void Run(Script script) {
        ui.ExpectDialog(script);
        RunDevelopmentOptions(UPage(GetDriver(), nullptr));
    }
};

TEST_F(Development, StoresTheSwitchesOnOkOnly) {
    const PrinterSettingsKey settings = GetSettings();
    // An address of 100 letters is more than the dialog keeps: after OK 79 are left.
    settings.SetString("Global:Development/TCP IP", std::string(100, 'a').c_str());
    const auto edit = [&](Dialog& sheet) {
        // The expected menu choice is set first, as the menu opens and waits inside the click.
        ui.ExpectMenu(IDM_DEV_CACHE_FONT_METRICS);
        sheet.Click(IDC_DEV_SWITCHES);
        sheet.OpenPage("Monitor");
        sheet.Check(IDC_DEV_SAVE_READ_DATA);
        sheet.OpenPage("Output");
        sheet.Check(IDC_DEV_SKIP_TEXT_OUT);
        sheet.Type(IDC_DEV_STOP, "17");
    };
    Run(edit);
    EXPECT_FALSE(settings.GetDword("Debug:API Stop"));

    Run([&](Dialog& sheet) {
        edit(sheet);
        sheet.Ok();
    });
    EXPECT_EQ(settings.GetDword("DATA:Development/API Stop"), 17u);
    // No script enters a port, so OK also stores values that were never touched, here 4444.
    EXPECT_EQ(settings.GetDword("Global:Development/TCP Port"), 4444u);
    EXPECT_EQ(settings.GetString("Global:Development/TCP IP").GetLength(), 79);
    // The default of 9 tells a stored value from a missing one. The loop below relies on it:
    // switches that are off must be written as 0, not left out.
    for (const char* key :
         {"Settings:Cache Font Metrics", "Debug:Skip API TextOut", "Global:Development/Monitor Save Read Data"}) {
        EXPECT_EQ(settings.GetByte(key, 9), 1) << key;
    }
    for (const char* key : {"Debug:Reuse Device Info", "Debug:Enumerate PFM Names", "Debug:Skip API Output"}) {
        EXPECT_EQ(settings.GetByte(key, 9), 0) << key;
    }

    Run([&](Dialog& sheet) {
        // Reopening shows that the menu takes its check marks from the stored settings. Nothing is
        // chosen this time.
        ui.ExpectMenu([](Menu& menu) {
            EXPECT_TRUE(menu.IsChecked(IDM_DEV_CACHE_FONT_METRICS));
            EXPECT_FALSE(menu.IsChecked(IDM_DEV_ENUMERATE_PFM_NAMES));
        });
        sheet.Click(IDC_DEV_SWITCHES);
    });
}

TEST_F(Development, PerformanceTestsReachTheRenderingPart) {
    RenderingStandIn rendering;
    rendering.SetResult(EscapeCode::kPerformanceTest, 42);
    Run([&](Dialog& sheet) {
        const auto choose = [&](int button, int command) {
            ui.ExpectMenu(command);
            sheet.Click(button);
        };
        sheet.OpenPage("Performance");
        choose(IDC_DEV_RENDERING_TESTS, IDM_DEV_RENDERING_TEST_3);
        for (const int test : {IDM_DEV_DELETE_CONTEXT, IDM_DEV_EMPTY_JOB, IDM_DEV_TEXT_JOB})
            choose(IDC_DEV_LOCAL_TESTS, test);
        const OString results = sheet.GetText(IDC_DEV_RESULTS);
        EXPECT_TRUE(
            results.Matches("Rendering Test 3\t42 ms\r\nDelete Device Context\t* ms\r\nPrint Empty Page\t* ms\r\n"
                            "Print Text Page\t* ms\r\n"))
            << results;
        sheet.Screenshot("Results");
        choose(IDC_DEV_TOOLS, IDM_DEV_CLEAR_RESULTS);
        EXPECT_EQ(sheet.GetText(IDC_DEV_RESULTS), "");
    });
    CloseDriver();

    // The first number is the chosen test, 3.
    EXPECT_EQ(rendering.GetEscapes(EscapeCode::kPerformanceTest).at(0).input, HexBytes("03000000 0A000000"));
    // Three local tests make only two jobs, since deleting a device context prints nothing. The
    // first job has no text, the second 36 texts on one page.
    ASSERT_EQ(rendering.jobs.size(), 2u);
    EXPECT_EQ(rendering.jobs[0].name, "Performance Test");
    EXPECT_TRUE(rendering.jobs[0].texts.IsEmpty());
    EXPECT_EQ(rendering.jobs[1].texts.GetSize(), 36);
    EXPECT_EQ(rendering.jobs[1].pages, 1);
}

}  // namespace
