// The fixture of the tests that work on the fonts page.
#pragma once

#include "core/fontui/page/fonts.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/fonts/optional_font.h"
#include "host/stand_ins/rendering_stand_in.h"
#include "resources/font_details_ids.h"
#include "resources/fonts_ids.h"
#include "support/page_fixture.h"

using Rows = std::vector<Texts>;

// The RFID model, which has every kind of font.
class FontsTest : public PageTest {
protected:
    FontsTest() {
        UsePrinter(kRfidModel);
        rendering.deviceFonts = {
            {.faceName = "DPL - Font 1", .advancePercent = 50},
            {.faceName = "Smooth", .pitchAndFamily = VARIABLE_PITCH | FF_SWISS, .isBitmap = false},
        };
    }
    ~FontsTest() override { CloseDriver(); }

    // Opens the page on the present Driver. The next one reads what has been stored.
    void RunFonts(Script script, Here here = Here::current()) {
        RunPage(GetFontsPage(), std::move(script), here);
        CloseDriver();
    }

    // Chooses a command of the Font menu, and works the dialog that it opens.
    void Open(Dialog& page, int command, Script script, Here here = Here::current()) {
        ui.ExpectMenu(command, here);
        ui.ExpectDialog(std::move(script), here);
        page.Click(IDC_FONTS_FONT_MENU);
    }

    void Edit(Dialog& page, const OString& font, Script script, Here here = Here::current()) {
        page.Select(IDC_FONTS_LIST, font);
        Open(page, IDM_FONTS_PROPERTIES, std::move(script), here);
    }

    void Delete(Dialog& page, const OString& font, Here here = Here::current()) {
        page.Select(IDC_FONTS_LIST, font);
        ui.ExpectMenu(IDM_FONTS_DELETE, here);
        ExpectMessage(IDS_DELETE_FONTS, IDOK, here);
        page.Click(IDC_FONTS_FONT_MENU);
    }

    std::vector<int> GetEnabledCommands(Dialog& page, int menuButton) {
        std::vector<int> enabled;
        ui.ExpectMenu([&](Menu& menu) {
            for (const int command : menu.GetCommands()) {
                if (menu.IsEnabled(command)) enabled.push_back(command);
            }
        });
        page.Click(menuButton);
        return enabled;
    }

    static Rows GetRows(const Dialog& page) {
        Rows rows(page.GetItems(IDC_FONTS_LIST).size());
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = page.GetRow(IDC_FONTS_LIST, static_cast<int>(i));
        return rows;
    }

    // The pane in one line: "Type: Alias|Stands for: Smooth".
    static OString GetDetails(const Dialog& dialog) {
        OString text = dialog.GetText(IDC_FONT_DETAILS);
        text.Replace("\r\n", "|");
        text.Replace("\t", " ");
        return text;
    }

    // These put a font into the present Driver's list.
    FontMapping& AddAlias(const OString& name, const OString& target) {
        return *GetDriver().GetFontMappings().Add(
            FontMapping{.sourceName = name, .targetName = target, .kind = FontMapping::Kind::kAlias});
    }
    FontMapping& AddSubstitution(const OString& name, const OString& target) {
        return *GetDriver().GetFontMappings().Add(
            FontMapping{.sourceName = name, .targetName = target, .fullName = name});
    }
    OptionalFont& AddUserFont(const OString& name, const OString& id = "S50") {
        return *GetDriver().GetOptionalFonts().Add(
            OptionalFont{.name = name, .category = OptionalFont::Category::kCustom, .fontId = id});
    }

    RenderingStandIn rendering;
};
