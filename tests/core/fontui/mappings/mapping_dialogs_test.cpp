/*
 * Takes font substitutions and aliases from the dialogs of the fonts page to the Driver's stored
 * list and back. A change moves outward one Ok at a time, from the metrics dialog to the mapping
 * dialog, the page and the list, and leaving a dialog without Ok drops it. RunFonts closes the
 * Driver at its end, so the next run and the checks after it see stored data. The printer's fonts
 * come from rendering, which a test sets up before the page opens. The last two tests call the
 * width and suggestion functions directly.
 */
#include "core/fontui/fonts_fixture.h"
#include "core/fontui/mappings/font_matching.h"
#include "resources/font_style_ids.h"
#include "resources/mapping_dialogs_ids.h"
#include "resources/mapping_metrics_ids.h"

namespace {

class Mappings : public FontsTest {
protected:
    void OpenMetrics(Dialog& dialog, Script script, Here here = Here::current()) {
        // The script is registered first, because the click opens the dialog.
        ui.ExpectDialog(std::move(script), here);
        dialog.Click(IDC_MAPPING_METRICS);
    }

    FontMapping GetOnlyMapping() {
        const FontMappingList& mappings = GetDriver().GetFontMappings();
        EXPECT_EQ(mappings.GetSize(), 1);
        // An empty list fails the check above but still yields a default mapping, so the test goes
        // on without reading mappings[0].
        return mappings.IsEmpty() ? FontMapping() : *mappings[0];
    }
};

TEST_F(Mappings, ASubstitutionIsAddedEditedAndDeleted) {
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_NEW_SUBSTITUTION, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_MAPPING_WINDOWS_FONT), "Arial");
            EXPECT_EQ(dialog.GetItems(IDC_FONT_STYLE), (Texts{"Regular", "Italic", "Bold", "Bold Italic"}));
            EXPECT_EQ(dialog.GetText(IDC_MAPPING_PRINTER_FONT), "Smooth");
            dialog.Select(IDC_FONT_STYLE, "Bold Italic");
            dialog.Ok();
        });
        EXPECT_EQ(page.GetSelectedItems(IDC_FONTS_LIST), Texts{"Arial Bold Italic"});
        page.Ok();
    });
    RunFonts([&](Dialog& page) {
        Edit(page, "Arial Bold Italic", [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_FONT_STYLE), "Bold Italic");
            dialog.Select(IDC_MAPPING_WINDOWS_FONT, "Liberation Serif");
        });
        // The first edit ended without Ok, so nothing has changed.
        EXPECT_FALSE(page.CanApply());
        Edit(page, "Arial Bold Italic", [&](Dialog& dialog) {
            dialog.Select(IDC_MAPPING_WINDOWS_FONT, "Liberation Mono");
            // A new Windows font brings a new suggestion: Liberation Mono has a fixed pitch, so
            // the proportional Smooth gives way. The printer font is therefore picked after it.
            EXPECT_EQ(dialog.GetText(IDC_MAPPING_PRINTER_FONT), "DPL - Font 1");
            dialog.Select(IDC_FONT_STYLE, "Regular");
            dialog.Select(IDC_MAPPING_PRINTER_FONT, "Smooth");
            dialog.Ok();
        });
        page.Ok();
    });
    const FontMapping stored = GetOnlyMapping();
    // Regular adds nothing to the full name, while Bold Italic did.
    EXPECT_EQ(stored.fullName, "Liberation Mono");
    EXPECT_EQ(stored.targetName, "Smooth");
    EXPECT_NEAR(stored.horizontalRatio, 1, 0.01);  // The characters of both are 0.6 em wide.

    RunFonts([&](Dialog& page) {
        Delete(page, "Liberation Mono");
        page.Ok();
    });
    EXPECT_TRUE(GetDriver().GetFontMappings().IsEmpty());
}

TEST_F(Mappings, SubstitutionMetricsCountOnlyAfterOk) {
    // Liberation Mono is 0.6 em wide and Smooth now 0.3, so Compute finds 0.6 / 0.3 = 200%.
    rendering.deviceFonts[1].advancePercent = 30;
    AddSubstitution("Liberation Mono", "Smooth").verticalRatio = 0.5f;
    RunFonts([&](Dialog& page) {
        Edit(page, "Liberation Mono", [&](Dialog& dialog) {
            OpenMetrics(dialog, [](Dialog& metrics) {
                metrics.Click(IDC_METRICS_COMPUTE);
                EXPECT_NEAR(metrics.GetText(IDC_METRICS_HORIZONTAL).ToInt(), 200, 1);
                EXPECT_EQ(metrics.GetText(IDC_METRICS_VERTICAL), "100%");
                metrics.Cancel();
            });
            OpenMetrics(dialog, [](Dialog& metrics) {
                // Cancel dropped the computed 100%, so the stored 0.5 shows again.
                EXPECT_EQ(metrics.GetText(IDC_METRICS_VERTICAL), "50%");
                // Ratios are held between 2.5% and 4000%, and a space before the sign is accepted.
                // The last entry, 87.5%, is the one that gets stored.
                for (const auto& [typed, shown] : {std::pair{"1", "2.5%"}, {"5000", "4000%"}, {"87.5 %", "87.5%"}}) {
                    metrics.Fill(IDC_METRICS_HORIZONTAL, typed);
                    EXPECT_EQ(metrics.GetText(IDC_METRICS_HORIZONTAL), shown);
                }
                metrics.Ok();
            });
            dialog.Ok();
        });
        page.Ok();
    });
    EXPECT_EQ(GetOnlyMapping().horizontalRatio, 0.875f);
    EXPECT_EQ(GetOnlyMapping().verticalRatio, 0.5f);
}

TEST_F(Mappings, AnAliasIsEditedAndDeleted) {
    // Of these four only Soft is offered for an alias. Wide is ruled out by its multiple, Narrow
    // by its width scale and Bars by its kind.
    rendering.deviceFonts.push_back({.faceName = "Wide", .horizontalMultiple = 2});
    rendering.deviceFonts.push_back({.faceName = "Narrow", .isBitmap = false, .widthScale = 0x8000});
    rendering.deviceFonts.push_back({.faceName = "Bars", .kind = 5});
    rendering.deviceFonts.push_back({.faceName = "Soft", .kind = 2});
    AddAlias("Address", "Smooth").nominalWidth = 2;
    RunFonts([&](Dialog& page) {
        Edit(page, "Address", [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetItems(IDC_MAPPING_PRINTER_FONT), (Texts{"DPL - Font 1", "Smooth", "Soft"}));
            OpenMetrics(dialog, [](Dialog& metrics) {
                EXPECT_EQ(metrics.GetEnabledControls(), std::vector{IDC_METRICS_NOMINAL_WIDTH});
                EXPECT_EQ(metrics.GetText(IDC_METRICS_NOMINAL_WIDTH), "200%");
            });
            dialog.Select(IDC_MAPPING_PRINTER_FONT, "DPL - Font 1");
            OpenMetrics(dialog, [](Dialog& metrics) {
                // Choosing another printer font drops the width of 2 set for Smooth.
                EXPECT_EQ(metrics.GetText(IDC_METRICS_NOMINAL_WIDTH), "100%");
                EXPECT_FALSE(metrics.IsEnabled(IDC_METRICS_NOMINAL_WIDTH));
                metrics.Fill(IDC_METRICS_VERTICAL, "300");
                // This box comes before the width, whose field was disabled until now.
                metrics.Check(IDC_METRICS_SCALABLE);
                metrics.Type(IDC_METRICS_NOMINAL_WIDTH, "75");
                metrics.Ok();
            });
            dialog.Fill(IDC_MAPPING_ALIAS, "");
            ExpectMessage(IDS_MAPPING_INCOMPLETE);
            EXPECT_FALSE(dialog.TryOk());
            dialog.Fill(IDC_MAPPING_ALIAS, "Sender");
            dialog.Ok();
        });
        page.Ok();
    });
    RunFonts([&](Dialog& page) {
        page.Select(IDC_FONTS_LIST, "Sender");
        EXPECT_EQ(GetDetails(page),
                  "Type: Alias|Stands for: DPL - Font 1|Listed as: Scalable|Nominal width: 75%|Horizontal scale: 100%|"
                  "Vertical scale: 300%");
        Delete(page, "Sender");
        page.Ok();
    });
    EXPECT_TRUE(GetDriver().GetFontMappings().IsEmpty());
}

TEST_F(Mappings, ANewAliasStartsWithTheFirstFittingFont) {
    // A vertical multiple of 2 makes the first font unfit for an alias, so Smooth is taken.
    rendering.deviceFonts[0].verticalMultiple = 2;
    RunFonts([&](Dialog& page) {
        // SendMessageW returns only after the dialog has closed, so the rows can be read right
        // after it.
        ui.ExpectDialog([](Dialog& dialog) { dialog.Ok(); });
        // No menu has this command.
        SendMessageW(page.GetPage(), WM_COMMAND, IDM_FONTS_NEW_ALIAS, 0);
        EXPECT_EQ(GetRows(page), (Rows{{"New Alias", "Alias", "Smooth"}}));
    });
}

TEST_F(Mappings, ATakenNameIsReplacedOnlyAfterAsking) {
    // ARIAL and Arial count as the same name, but only within a kind: the new substitution
    // replaces the old one and the alias stays.
    AddSubstitution("ARIAL", "DPL - Font 1");
    AddAlias("Arial", "DPL - Font 1");
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_NEW_SUBSTITUTION, [&](Dialog& dialog) {
            ExpectMessage(IDS_REPLACE_FONT, IDCANCEL);
            EXPECT_FALSE(dialog.TryOk());
            EXPECT_EQ(GetDriver().GetFontMappings().GetSize(), 2);
            ExpectMessage(IDS_REPLACE_FONT);
            dialog.Ok();
        });
        EXPECT_EQ(GetRows(page), (Rows{{"Arial", "Alias", "Font 1"}, {"Arial", "Substitution", "Smooth"}}));
    });
}

TEST_F(Mappings, WithoutAPrinterNothingIsIndexedOrAdded) {
    // No device context means no printer fonts, so a new substitution has no target and is
    // incomplete.
    rendering.failCreateDC = true;
    AddAlias("Address", "Gone");
    RunFonts([&](Dialog& page) {
        Open(page, IDM_FONTS_NEW_SUBSTITUTION, [&](Dialog& dialog) {
            ExpectMessage(IDS_MAPPING_INCOMPLETE);
            EXPECT_FALSE(dialog.TryOk());
        });
        Edit(page, "Address", [&](Dialog& dialog) {
            OpenMetrics(dialog, [](Dialog& metrics) { EXPECT_FALSE(metrics.IsEnabled(IDC_METRICS_SCALABLE)); });
        });
        EXPECT_FALSE(page.CanApply());
    });
}

TEST_F(Mappings, TheScaleFollowsTheWidthsThatCanBeMeasured) {
    rendering.deviceFonts = {{.faceName = "Half", .advancePercent = 50},
                             {.faceName = "Quarter", .advancePercent = 25},
                             {.faceName = "Blank", .advancePercent = 0}};
    const std::tuple<const char*, const char*, float> cases[] = {
        {"Half", "Quarter", 2}, {"Quarter", "Half", 0.5f}, {"Half", "Blank", 1}, {"Blank", "Half", 1}};
    for (const auto& [source, target, ratio] : cases) {
        // The ratio is source width over target width, 50 / 25 = 2. A width of zero on either side
        // gives 1, and starting at 9 proves that this 1 is written.
        FontMapping mapping{.sourceName = source, .targetName = target, .horizontalRatio = 9};
        ComputeSubstitutionScale(GetPrinter().GetName(), mapping);
        EXPECT_EQ(mapping.horizontalRatio, ratio) << source << " to " << target;
    }
}

TEST_F(Mappings, TheSuggestionTakesTheFontWithTheLeastAgainstIt) {
    constexpr u8 kSwiss = VARIABLE_PITCH | FF_SWISS;
    // Zeroed, so lfCharSet is ANSI_CHARSET and the Greek font has its script against it.
    FontFace western{};
    western.font.elfLogFont.lfPitchAndFamily = kSwiss;
    const FontFace* const windowsFaces[] = {&western};

    // From the worst to the best.
    const DeviceFont fonts[] = {
        {.faceName = "Unknown kind", .pitchAndFamily = kSwiss, .kind = 9},
        {.faceName = "Bar code", .pitchAndFamily = kSwiss, .kind = 5},
        {.faceName = "Greek", .charset = GREEK_CHARSET, .pitchAndFamily = kSwiss, .isBitmap = false},
        {.faceName = "Fixed pitch", .isBitmap = false},
        {.faceName = "Wide bitmap", .pitchAndFamily = kSwiss, .horizontalMultiple = 2},
        {.faceName = "Bitmap", .pitchAndFamily = kSwiss},
        {.faceName = "Narrow", .pitchAndFamily = kSwiss, .isBitmap = false, .widthScale = 0x8000},
        {.faceName = "Scalable", .pitchAndFamily = kSwiss, .kind = 2, .isBitmap = false},
    };
    rendering.deviceFonts.clear();
    // The list grows by one font per round and each newcomer beats those before it, so the
    // suggestion has to change every time. Narrow, for one, wins over Bitmap in spite of its width
    // scale.
    for (const DeviceFont& font : fonts) {
        rendering.deviceFonts.push_back(font);
        // A fresh enumerator each round reads the list as it now stands.
        FontEnumerator printerFonts;
        printerFonts.SelectDeviceFonts(GetPrinter().GetName());
        EXPECT_EQ(SuggestTarget(printerFonts, windowsFaces), font.faceName);
    }
}

}  // namespace
