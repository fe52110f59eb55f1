/*
 * Tests the page that chooses stock, orientation and effects, and the label picture drawn on it.
 * The PageSetup tests run scripts on the page and on the stock dialog opened from it, then check
 * the current settings or reopen the driver to see what was really stored. The LabelPicture tests
 * need no page: they draw the preview for a 100 by 100 window and probe single pixels. Stock sizes
 * are in micrometres and the device settings in tenths of a millimetre, so a width of 50800
 * appears as 508, or as 2.00 in on screen.
 */
#include "core/printer/resources/window_registry.h"
#include "core/ui/controls/color.h"
#include "core/ui/pages/graphics.h"
#include "core/ui/pages/label_preview.h"
#include "core/ui/pages/page_setup_fixture.h"
#include "resources/common_ids.h"
#include "resources/stock_edit_ids.h"
#include "support/control_window.h"

namespace {

class PageSetup : public PageSetupTest {
protected:
    // Accepts the stock dialog but leaves the page open, so the result is still pending until the
    // page's own Ok.
    void NameStock(Dialog& page, int button, const OString& name) {
        Open(page, button, [&](Dialog& dialog) {
            dialog.Fill(IDC_STOCK_NAME, name);
            dialog.Ok();
        });
    }
    // The stock that the applied settings stand for when the printer is next opened.
    OString ReopenAndFindStock() {
        // Taken before CloseDriver, since the snapshot comes from the driver that is about to
        // close. The next GetDriver opens a new one, whose list holds only what was stored.
        const ByteBuffer applied(GetDevModeBytes(GetDriver().GetDevModeSnapshot()));
        CloseDriver();
        return GetDriver().GetStockList().FindForDevMode(AsWholeDevMode<DEVMODEW>(applied))->GetName();
    }
};

TEST_F(PageSetup, StoresStockOrientationAndEffects) {
    UsePrinter(kIndustrialModel);
    AddStock("Shelf");
    Run([&](Dialog& page) {
        EXPECT_FALSE(page.CanApply());
        // The open sheet is registered under the printer's name; the entry has to be gone once the
        // sheet has closed.
        EXPECT_EQ(FindRegisteredWindow(GetPrinter().GetName() + kPreferencesWindow), page.GetWindow());
        EXPECT_TRUE(page.GetText(IDC_SETUP_COPYRIGHT).Matches(L"*\u00A9*Tarnwick"));
        page.Select(IDC_SETUP_STOCK, "Shelf (2.00 in x 1.00 in)");
        page.Check(IDC_SETUP_LANDSCAPE_180);
        page.Check(IDC_SETUP_MIRROR);
        page.Check(IDC_SETUP_NEGATIVE);
        page.Screenshot("Page Setup with effects");
        EXPECT_TRUE(page.CanApply());
        page.Ok();
    });
    EXPECT_EQ(FindRegisteredWindow(GetPrinter().GetName() + kPreferencesWindow), nullptr);
    EXPECT_EQ(GetDevMode().GetOrientation(), 3);
    EXPECT_TRUE(GetDevMode().GetPageFlag1() && GetDevMode().GetPageFlag2());
    EXPECT_EQ(GetDevMode().GetPaperWidth(), 508);
    EXPECT_EQ(ReopenAndFindStock(), "Shelf");
}

TEST_F(PageSetup, KeepsNewAndEditedStocksOnlyOnOk) {
    // The stock dialog was accepted but the sheet was not, so the stock must be missing from the
    // list checked below. CloseDriver makes the next run start from stored data.
    Run([&](Dialog& page) { NameStock(page, IDC_SETUP_NEW_STOCK, "Cancelled with the sheet"); });
    CloseDriver();
    Run([&](Dialog& page) {
        NameStock(page, IDC_SETUP_NEW_STOCK, "Pallet");
        for (const int button : {IDC_SETUP_NEW_STOCK, IDC_SETUP_EDIT_STOCK}) {
            // Both dialogs close without Ok, so neither a new stock nor the new width may show in
            // the list.
            Open(page, button, [](Dialog& dialog) { dialog.Fill(IDC_STOCK_WIDTH, "1"); });
        }
        EXPECT_EQ(page.GetItems(IDC_SETUP_STOCK), (Texts{"USER (4.00 in x 6.00 in)", "Pallet (4.00 in x 6.00 in)"}));
        NameStock(page, IDC_SETUP_EDIT_STOCK, "Crate");
        page.Ok();
    });
    EXPECT_EQ(ReopenAndFindStock(), "Crate");
    // The user form and Crate: the edit renamed Pallet instead of adding a third stock.
    EXPECT_EQ(GetDriver().GetStockList().GetCount(), 2);
}

TEST_F(PageSetup, SelectsTheSurvivorOfTwoStocksOfOneName) {
    AddStock("A");
    AddStock("B", {.width = 25400, .length = 25400});
    // Flags of 0 make a stock that cannot be edited or deleted.
    AddStock("Fixed", {.width = 76200, .length = 25400, .flags = 0});
    Run([&](Dialog& page) {
        page.SelectIndex(IDC_SETUP_STOCK, 1);
        // Renames the 2 inch A to a name already in use. The B that was there survives with its 1
        // inch width, and the selection moves to it.
        NameStock(page, IDC_SETUP_EDIT_STOCK, "B");
        EXPECT_EQ(page.GetText(IDC_SETUP_STOCK), "B (1.00 in x 1.00 in)");
        NameStock(page, IDC_SETUP_NEW_STOCK, "Fixed");
        EXPECT_EQ(page.GetText(IDC_SETUP_STOCK), "Fixed (3.00 in x 1.00 in)");
        EXPECT_FALSE(page.IsEnabled(IDC_SETUP_DELETE_STOCK));
        // USER, B and Fixed: neither clash left a second entry.
        EXPECT_EQ(page.GetItems(IDC_SETUP_STOCK).size(), 3u);
    });
}

TEST_F(PageSetup, DeletingSelectsANeighbourUnderItsNewPaperId) {
    for (const char* name : {"A", "B", "C", "D"}) AddStock(name);
    Run([&](Dialog& page) {
        const auto remove = [&](int row, int answer) {
            page.SelectIndex(IDC_SETUP_STOCK, row);
            ExpectMessage(IDS_DELETE_STOCK, answer);
            page.Click(IDC_SETUP_DELETE_STOCK);
            // The entry starts with the one-letter name, followed by the size.
            return page.GetText(IDC_SETUP_STOCK).Left(1);
        };
        // Row 0 is the user form, so A to D are rows 1 to 4. Refusing keeps D. Deleting the last
        // row selects C above it, and deleting row 1 selects B, which moves up into that row.
        EXPECT_EQ(remove(4, IDNO), "D");
        EXPECT_EQ(remove(4, IDYES), "C");
        EXPECT_EQ(remove(1, IDYES), "B");
        page.Ok();
    });
    // B's paper id changed when A went, so the saved settings must carry the new one to lead back
    // to B.
    EXPECT_EQ(ReopenAndFindStock(), "B");
}

TEST_F(PageSetup, LetsARestrictedUserChangeOnlyTheCustomSize) {
    RestrictUser();
    AddStock("Shelf");
    Run([&](Dialog& page) {
        EXPECT_EQ(page.GetText(IDC_SETUP_EDIT_STOCK), LoadText(IDS_EDIT_COMMAND));
        // Row 0, the user form, is selected at first. Its size may be changed but not its name.
        Open(page, IDC_SETUP_EDIT_STOCK, [](Dialog& dialog) {
            EXPECT_FALSE(dialog.IsEnabled(IDC_STOCK_NAME));
            dialog.Fill(IDC_STOCK_LENGTH, "2");
            dialog.Ok();
        });
        // 2 inches, already in the settings while the page is still open.
        EXPECT_EQ(GetDevMode().GetPaperLength(), 508);

        page.SelectIndex(IDC_SETUP_STOCK, 1);
        EXPECT_EQ(page.GetText(IDC_SETUP_EDIT_STOCK), LoadText(IDS_VIEW_COMMAND));
        for (const int id : {IDC_SETUP_NEW_STOCK, IDC_SETUP_DELETE_STOCK, IDC_SETUP_MANAGE_PRESETS}) {
            EXPECT_FALSE(page.IsEnabled(id)) << id;
        }
        Open(page, IDC_SETUP_EDIT_STOCK, [](Dialog& dialog) {
            for (const int id :
                 {IDC_STOCK_NAME, IDC_STOCK_WIDTH, IDC_STOCK_LENGTH, IDC_STOCK_LEFT_MARGIN, IDC_STOCK_RIGHT_MARGIN}) {
                EXPECT_FALSE(dialog.IsEnabled(id)) << id;
            }
        });
    });
}

TEST_F(PageSetup, AnApplicationsSheetDoesNotManageStocks) {
    // A driver of its own, apart from the fixture's, opened the way an application would. Its
    // sheet is not registered as the preferences window, and its stocks can be viewed but not
    // changed.
    const std::unique_ptr<Driver> application = OpenTestDriver(GetPrinter());
    application->GetStockList().Append(MakeStock("Shelf", {.width = 50800, .length = 25400}));
    application->GetStockList().Normalize();
    ui.ExpectDialog([&](Dialog& page) {
        EXPECT_EQ(FindRegisteredWindow(GetPrinter().GetName() + kPreferencesWindow), nullptr);
        page.SelectIndex(IDC_SETUP_STOCK, 1);
        EXPECT_FALSE(page.IsEnabled(IDC_SETUP_NEW_STOCK) || page.IsEnabled(IDC_SETUP_DELETE_STOCK));
        Open(page, IDC_SETUP_EDIT_STOCK, [](Dialog& dialog) { EXPECT_FALSE(dialog.IsEnabled(IDC_STOCK_WIDTH)); });
    });
    UserInterface::RunSheet(*application, nullptr, "Application", std::array{GetPageSetupPage()});
}

TEST_F(PageSetup, HasAUserFormEvenAfterAnImportOfItsNamesakes) {
    // One namesake claims to be a user form and the other is an ordinary stock. The page must
    // still start on row 0 with a form that cannot be deleted.
    AddStock("USER", {.width = 50800, .length = 25400, .flags = FormData::kUserForm | FormData::kEditable});
    AddStock("USER");
    Run([](Dialog& page) {
        EXPECT_EQ(page.GetSelectedIndexes(IDC_SETUP_STOCK), std::vector{0});
        EXPECT_FALSE(page.IsEnabled(IDC_SETUP_DELETE_STOCK));
    });
}

TEST_F(PageSetup, FollowsTheManufacturersAndTheModelsData) {
    CustomModel model(kDesktopModel);
    model.Set("OEM", "Copyright=\nAbout.Default=true").Set("Drawing", "Transform.Mirror=false");
    UsePrinter(model.Remove("LabelSample.bmp").Remove("DitherSample.bmp").Install());
    RunSheet({GetPageSetupPage(), GetGraphicsPage()}, [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetPageTitle(), "Graphics");
        sheet.OpenPage("Page Setup");
        EXPECT_FALSE(sheet.IsVisible(IDC_SETUP_COPYRIGHT));
        EXPECT_FALSE(sheet.IsEnabled(IDC_SETUP_MIRROR));
    });
}

// On a 100 by 100 window, with a sample of 32 by 4 whose only ink is in its top left corner.
class LabelPicture : public PageSetupTest {
protected:
    COLORREF Pixel(int x, int y) {
        const UniqueBitmap picture = preview.Draw(area, GetDevMode());
        const UniqueDC dc = CreateMemoryDC();
        // Declared last and so destroyed first: the bitmap has to be out of the device context
        // before either of them is deleted.
        const ScopedSelect selection(dc.Get(), picture.Get());
        return GetPixel(dc.Get(), x, y);
    }

    ControlWindow host;
    // Initialised from `host`, which must therefore stay declared above it. All probed coordinates
    // depend on this size of 100 by 100.
    const HWND area = host.AddItem(1, L"Static", 0, {0, 0, 100, 100});
    const ByteBuffer sample = HexBytes(
        "424D 4E000000 00000000 3E000000 28000000 20000000 04000000 0100 0100 00000000"
        "00000000 00000000 00000000 00000000 00000000 00000000 FFFFFF00 0FFFFFFF 0FFFFFFF FFFFFFFF FFFFFFFF");
    LabelPreview preview;
};

TEST_F(LabelPicture, ShowsProportionsOrientationAndEffects) {
    constexpr COLORREF kArrow = RGB(240, 0, 0);
    preview.LoadSample(sample);
    GetDevMode().Get()->dmPaperWidth = 1016;  // 4 by 6 inches make 61 by 92 pixels.
    // 100 less 61 leaves 19 free columns on the left, so column 18 is still background and 19 is
    // the border. The 92 rows run from 4 to 95.
    EXPECT_EQ(Pixel(18, 50), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(19, 50), UColor::kBlack);
    EXPECT_EQ(Pixel(30, 95), UColor::kBlack);
    // The sample is centred too, in columns 34 to 65 and rows 48 to 51; these two probes lie near
    // its left and right ends.
    EXPECT_EQ(Pixel(34, 49), UColor::kBlack);
    EXPECT_EQ(Pixel(64, 49), UColor::kWhite);

    // A point on the arrow for each orientation, used as the index: top, left, bottom, right.
    const POINT shafts[] = {{50, 10}, {10, 50}, {50, 89}, {89, 50}};
    for (int orientation = 0; orientation < 4; ++orientation) {
        GetDevMode().SetOrientation(orientation);
        EXPECT_EQ(Pixel(shafts[orientation].x, shafts[orientation].y), kArrow) << orientation;
    }
    GetDevMode().SetPageFlag1(true);
    EXPECT_EQ(Pixel(34, 51), UColor::kBlack);
    GetDevMode().SetOrientation(0);
    // The first flag is still set. Mirroring moves the ink to the right end and the negative
    // inverts it, so both pixels look as they did without effects.
    GetDevMode().SetPageFlag2(true);
    EXPECT_EQ(Pixel(64, 49), UColor::kWhite);
    EXPECT_EQ(Pixel(34, 49), UColor::kBlack);
}

TEST_F(LabelPicture, DrawsTheSampleWholeOverANarrowLabel) {
    preview.LoadSample(sample);
    GetDevMode().Get()->dmPaperWidth = 254;  // 1 by 6 inches make 22 by 92 pixels, from 39 to 61 across.
    EXPECT_EQ(Pixel(38, 30), GetSysColor(COLOR_BTNFACE));
    // Columns 34 and 64 lie outside the label, yet show the sample: it is not clipped to the
    // label's edges.
    EXPECT_EQ(Pixel(34, 49), UColor::kBlack);
    EXPECT_EQ(Pixel(64, 49), UColor::kWhite);
}

TEST_F(LabelPicture, CopesWithoutASizeOrASoundSample) {
    // One byte short, so the sample is rejected and the label stays white where its ink would be.
    preview.LoadSample(GuardedBuffer(Bytes(sample).first(sample.size() - 1)));
    GetDevMode().Get()->dmPaperWidth = 0;
    EXPECT_EQ(Pixel(34, 49), UColor::kWhite);
    // A width of 0 gives no usable proportion, but an outline is still drawn.
    EXPECT_EQ(Pixel(3, 50), UColor::kBlack);
    EXPECT_EQ(Pixel(30, 39), UColor::kBlack);
}

}  // namespace
