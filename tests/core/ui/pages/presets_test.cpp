/*
 * Tests presets, both as chosen on the setup page and as managed in the dialog behind it.
 * AddPreset puts presets straight into the driver's list, scripts then work on the page or the
 * dialog, and GetStoredNames reopens the driver to see what was kept. Changes pass two gates: the
 * dialog's Ok hands them to the page, and the page's Ok completes the sheet. The lists begin with
 * two fixed entries, the current settings and the factory defaults, so real presets start at row
 * 2.
 */
#include "core/ui/pages/page_setup_fixture.h"
#include "resources/presets_ids.h"

namespace {

const OString kCurrent = "<Current Settings>";
const OString kDefaults = "<Factory Defaults>";

class Presets : public PageSetupTest {
protected:
    // With the present settings in another orientation.
    PresetItem& AddPreset(const OString& name, int orientation = 0) {
        auto preset = std::make_unique<PresetItem>();
        preset->SetDevMode(GetDriver().GetDevMode());
        preset->GetDevMode().SetOrientation(orientation);
        preset->SetName(name);
        // The list owns the preset from here on, so the returned reference ends with the driver,
        // at the latest in CloseDriver.
        return *GetDriver().GetPresetList().Append(std::move(preset));
    }
    Texts GetStoredNames() {
        // Forces a reload, so the names come from storage and not from memory. References into the
        // old driver are void afterwards.
        CloseDriver();
        Texts names;
        for (const PresetItem& preset : GetDriver().GetPresetList()) names.push_back(preset.GetName());
        return names;
    }
};

TEST_F(Presets, ThePageFollowsTheSettingsAndCanComeBackToThem) {
    AddPreset("Sideways", 1);
    Run([&](Dialog& page) {
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), kDefaults);
        // Matches no preset, so the page falls back to the entry for the current settings.
        page.Check(IDC_SETUP_PORTRAIT_180);
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), kCurrent);
        page.Select(IDC_SETUP_PRESET, "Sideways");
        EXPECT_TRUE(page.IsChecked(IDC_SETUP_LANDSCAPE));
        // The page remembered the unsaved settings when Sideways was chosen, and brings them back.
        page.Select(IDC_SETUP_PRESET, kCurrent);
        EXPECT_TRUE(page.IsChecked(IDC_SETUP_PORTRAIT_180));
        page.Check(IDC_SETUP_LANDSCAPE);
        // Chosen by comparing settings: landscape is all that sets Sideways apart from the start.
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), "Sideways");

        // Without a choice, a change of the settings makes none.
        SendMessageW(page.GetItem(IDC_SETUP_PRESET), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        page.Check(IDC_SETUP_PORTRAIT);
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), "");
    });
}

TEST_F(Presets, OneWithoutSettingsChangesNothing) {
    AddPreset("Hollow").SetDevMode(nullptr);
    const OString before = ToHex(GetDevMode().GetBytes());
    Run([&](Dialog& page) {
        page.Select(IDC_SETUP_PRESET, "Hollow");
        // The choice springs back to the entry that was shown before.
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), kDefaults);
    });
    EXPECT_EQ(ToHex(GetDevMode().GetBytes()), before);
}

TEST_F(Presets, KeepTheirStockWhenPaperIdsShift) {
    AddStock("Shelf");
    AddPreset("Prices").GetDevMode().SetForm(*GetDriver().GetStockList().FindByName("Shelf"));
    // The new stock shifts the paper ids, so the number saved in Prices no longer leads to Shelf.
    // The page has to recognise the stock by something else.
    AddStock("Box", {.width = 76200, .length = 76200});
    Run([&](Dialog& page) {
        page.Select(IDC_SETUP_PRESET, "Prices");
        EXPECT_EQ(page.GetText(IDC_SETUP_STOCK), "Shelf (2.00 in x 1.00 in)");
    });
}

TEST_F(Presets, KeepTheSizeOfAStockThatIsGone) {
    AddStock("Shelf");
    StockList& stocks = GetDriver().GetStockList();
    DevModeRef stored = AddPreset("Prices").GetDevMode();
    // Without these bits a device mode does not vouch for its width and length; the test ends by
    // expecting them set again.
    stored.Get()->dmFields &= ~(DM_PAPERWIDTH | DM_PAPERLENGTH);
    stored.SetForm(*stocks.FindByName("Shelf"));
    stocks.Remove(stocks.FindByName("Shelf"));
    // Another stock takes up a paper id after Shelf has gone. Prices must not turn into this 3
    // inch one.
    AddStock("Tray", {.width = 76200, .length = 76200});
    Run([&](Dialog& page) {
        page.Select(IDC_SETUP_PRESET, "Prices");
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), "Prices");
    });

    const DEVMODEW& values = *GetDriver().GetDevMode();
    // The settings fall back to the user form, under its own name, but keep the 2 by 1 inches of
    // the lost stock: 508 by 254.
    EXPECT_EQ(values.dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(OString::FromField(values.dmFormName), stocks.FindByPaperId(DMPAPER_USER)->GetName());
    EXPECT_TRUE((values.dmFields & DM_PAPERWIDTH) && (values.dmFields & DM_PAPERLENGTH));
    EXPECT_EQ(std::pair(values.dmPaperWidth, values.dmPaperLength), (std::pair<short, short>(508, 254)));
}

TEST_F(Presets, OkKeepsPendingChangesAndACopyHoldsThem) {
    Run([&](Dialog& page) {
        page.Check(IDC_SETUP_LANDSCAPE);
        // Accepting the dialog without an edit must not reset the orientation that is still
        // pending on the page.
        Open(page, IDC_SETUP_MANAGE_PRESETS, [](Dialog& dialog) { dialog.Ok(); });
        EXPECT_TRUE(page.IsChecked(IDC_SETUP_LANDSCAPE));

        Open(page, IDC_SETUP_MANAGE_PRESETS, [](Dialog& dialog) {
            EXPECT_EQ(dialog.GetEnabledControls(), (std::vector{IDC_PRESETS_LIST, IDC_PRESETS_COPY}));
            dialog.Click(IDC_PRESETS_COPY);
            dialog.Click(IDC_PRESETS_COPY);
            // The first copy took the name New Preset, so the second gets a number.
            EXPECT_EQ(dialog.GetText(IDC_PRESETS_NAME), "New Preset 2");
            // The blanks around the name are dropped, as the page shows below.
            dialog.Fill(IDC_PRESETS_NAME, " Wide ");
            dialog.Fill(IDC_PRESETS_DESCRIPTION, "For the dock");
            dialog.Screenshot("Presets with two copies");
            dialog.Ok();
        });
        EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), "Wide");
        page.Ok();
    });
    // Stops the test on a mismatch, because the tail of the list is used next.
    ASSERT_EQ(GetStoredNames(), (Texts{"New Preset", "Wide"}));
    const PresetItem& wide = *GetDriver().GetPresetList().GetTail();
    EXPECT_EQ(wide.GetDescription(), "For the dock");
    EXPECT_EQ(wide.GetDevMode().GetOrientation(), 1);
}

TEST_F(Presets, RenamingSortsAndTellsForeignLettersApart) {
    AddPreset("A");
    AddPreset("B");
    RunBehind(IDC_SETUP_MANAGE_PRESETS, [](Dialog& dialog) {
        dialog.Select(IDC_PRESETS_LIST, "B");
        // An empty name is allowed while editing; Ok later turns it into New Preset.
        dialog.Paste(IDC_PRESETS_NAME, "");
        EXPECT_EQ(dialog.GetItems(IDC_PRESETS_LIST), (Texts{kCurrent, kDefaults, "A", ""}));

        dialog.SelectIndexes(IDC_PRESETS_LIST, {2});
        // The focus lies on another row than the selection.
        SendMessageW(dialog.GetItem(IDC_PRESETS_LIST), LB_SETCARETINDEX, 3, 0);
        dialog.Paste(IDC_PRESETS_NAME, L"\u4E00");
        // The first character moved the preset from row 2 to row 3. Many code pages have neither
        // character and would turn both into the same replacement, so comparing converted text
        // would miss this second change.
        dialog.Paste(IDC_PRESETS_NAME, L"\u4E8C");
        EXPECT_EQ(dialog.GetSelectedIndexes(IDC_PRESETS_LIST), std::vector{3});
        dialog.Ok();
    });
    EXPECT_EQ(GetStoredNames(), (Texts{"New Preset", L"\u4E8C"}));
}

TEST_F(Presets, AsksUntilNoNameIsBorneTwice) {
    for (const char* name : {"A", "A 2", "B"}) AddPreset(name);
    RunBehind(IDC_SETUP_MANAGE_PRESETS, [&](Dialog& dialog) {
        dialog.Select(IDC_PRESETS_LIST, "B");
        dialog.Fill(IDC_PRESETS_NAME, "A");
        // Moves away from the clash, so that a refused Ok has to bring back both the selection and
        // the focus on the name.
        dialog.Select(IDC_PRESETS_LIST, kCurrent);
        ExpectMessage(IDS_DUPLICATE_PRESET, IDNO);
        EXPECT_FALSE(dialog.TryOk());
        EXPECT_EQ(dialog.GetSelectedIndexes(IDC_PRESETS_LIST), std::vector{3});
        EXPECT_TRUE(dialog.HasFocus(IDC_PRESETS_NAME));

        // The first free-looking name, A 2, belongs to another preset, so the dialog has to ask
        // once more and ends at A 3.
        ui.ExpectMessage("to \"A 2\"", IDYES);
        ui.ExpectMessage("to \"A 3\"", IDYES);
        dialog.Ok();
    });
    EXPECT_EQ(GetStoredNames(), (Texts{"A", "A 2", "A 3"}));
}

TEST_F(Presets, DeletesAndUpdatesOnlyOnOk) {
    for (const char* name : {"A", "B", "C"}) AddPreset(name, 1);
    const auto edit = [&](Dialog& dialog) {
        // The factory defaults and A: one fixed entry in the selection is enough to disable every
        // button.
        dialog.SelectIndexes(IDC_PRESETS_LIST, {1, 2});
        EXPECT_EQ(dialog.GetEnabledControls(), std::vector{IDC_PRESETS_LIST});
        // Rows 2 and 4 are A and C, so B is what remains.
        dialog.SelectIndexes(IDC_PRESETS_LIST, {2, 4});
        dialog.Click(IDC_PRESETS_DELETE);
        EXPECT_EQ(dialog.GetSelectedItems(IDC_PRESETS_LIST), Texts{kCurrent});
        dialog.Select(IDC_PRESETS_LIST, "B");
    };
    Run([&](Dialog& page) {
        page.Check(IDC_SETUP_PORTRAIT_180);
        Open(page, IDC_SETUP_MANAGE_PRESETS, edit);
        // Two fixed entries and three presets, because the dialog was left without Ok.
        EXPECT_EQ(page.GetItems(IDC_SETUP_PRESET).size(), 5u);

        for (const auto& [answer, radio] : {std::pair{IDCANCEL, IDC_SETUP_LANDSCAPE}, {IDOK, IDC_SETUP_PORTRAIT_180}}) {
            // Set again in each round, since the first one ends with B's landscape on the page.
            page.Check(IDC_SETUP_PORTRAIT_180);
            Open(page, IDC_SETUP_MANAGE_PRESETS, [&, reply = answer](Dialog& dialog) {
                // Refusing the update leaves B as it was, and the page turns to its landscape. In
                // the second round B takes over the page's upside-down portrait, so the page keeps
                // it. The deletions are accepted with the first round.
                reply == IDCANCEL ? edit(dialog) : dialog.Select(IDC_PRESETS_LIST, "B");
                ExpectMessage(IDS_UPDATE_PRESET, reply);
                dialog.Click(IDC_PRESETS_UPDATE);
                dialog.Ok();
            });
            EXPECT_TRUE(page.IsChecked(radio));
            EXPECT_EQ(page.GetText(IDC_SETUP_PRESET), "B");
        }
        page.Ok();
    });
    EXPECT_EQ(GetStoredNames(), Texts{"B"});
}

}  // namespace
